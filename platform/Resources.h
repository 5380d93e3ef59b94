#pragma once

#include "CBitmap.h"
#include "WinTypes.h"

#include <QString>

#include <functional>
#include <vector>

// The program's resources (menus, toolbars, accelerator tables) are registered in code under
// their resource ids, and the framework's loaders find them there.

struct MenuTemplateItem
{
    UINT id = 0;
    QString text;
    // A popup's items; a separator has neither id nor text nor items.
    std::vector<MenuTemplateItem> popup;
    bool separator = false;
};
void RegisterMenuResource(UINT id, std::vector<MenuTemplateItem> items);
const std::vector<MenuTemplateItem>* FindMenuResource(UINT id);

// A toolbar: the command of each button from the left, 0 for a separator, and the picture of
// each command.
struct ToolBarResource
{
    std::vector<UINT> buttons;
    std::function<CBitmap(UINT)> picture;
};
void RegisterToolBarResource(UINT id, ToolBarResource toolbar);
const ToolBarResource* FindToolBarResource(UINT id);

// Accelerator flags, as Win32 numbers them.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL
{
    BYTE fVirt = FVIRTKEY;
    WORD key = 0;
    WORD cmd = 0;
};
void RegisterAcceleratorResource(UINT id, std::vector<ACCEL> table);
const std::vector<ACCEL>* FindAcceleratorResource(UINT id);

// The string table: texts loaded by their id.
void RegisterStringResource(UINT id, QString text);
const QString* FindStringResource(UINT id);
