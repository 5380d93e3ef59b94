#pragma once

#include "WinTypes.h"

#include <Qt>

class QKeyEvent;

// Between the toolkit's key codes and Win32 virtual-key codes.
UINT VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers);
// 0 when the virtual key has no toolkit key.
int QtKeyFromVirtualKey(UINT vk);
// The character Win32 would send as WM_CHAR after this key went down; 0 for none.
UINT CharFromKeyEvent(const QKeyEvent& event);
