/*
 * Translates keys between the toolkit's key codes and Win32 virtual keys in both directions, and
 * works out the WM_CHAR character a key press would give. Both lookups walk the tables in order
 * and take the first match, so an entry listed earlier wins where codes repeat.
 */
#include "KeyMapping.h"

#include "VirtualKeys.h"

#include <QKeyEvent>

#include <array>

namespace {

struct KeyPair
{
    int qt;
    UINT vk;
};

// Key_Backtab shares VK_TAB with Key_Tab, Key_Enter shares VK_RETURN with Key_Return and Key_Plus
// shares 0xBB with Key_Equal; the reverse lookup answers the one listed first.
constexpr std::array<KeyPair, 36> kKeys { {
    { Qt::Key_Backspace, VK_BACK },
    { Qt::Key_Tab, VK_TAB },
    { Qt::Key_Backtab, VK_TAB },
    { Qt::Key_Return, VK_RETURN },
    { Qt::Key_Enter, VK_RETURN },
    { Qt::Key_Shift, VK_SHIFT },
    { Qt::Key_Control, VK_CONTROL },
    { Qt::Key_Alt, VK_MENU },
    { Qt::Key_Pause, VK_PAUSE },
    { Qt::Key_CapsLock, VK_CAPITAL },
    { Qt::Key_Escape, VK_ESCAPE },
    { Qt::Key_Space, VK_SPACE },
    { Qt::Key_PageUp, VK_PRIOR },
    { Qt::Key_PageDown, VK_NEXT },
    { Qt::Key_End, VK_END },
    { Qt::Key_Home, VK_HOME },
    { Qt::Key_Left, VK_LEFT },
    { Qt::Key_Up, VK_UP },
    { Qt::Key_Right, VK_RIGHT },
    { Qt::Key_Down, VK_DOWN },
    { Qt::Key_Insert, VK_INSERT },
    { Qt::Key_Delete, VK_DELETE },
    { Qt::Key_NumLock, VK_NUMLOCK },
    { Qt::Key_ScrollLock, VK_SCROLL },
    { Qt::Key_Semicolon, 0xBA },
    { Qt::Key_Equal, 0xBB },
    { Qt::Key_Comma, 0xBC },
    { Qt::Key_Minus, 0xBD },
    { Qt::Key_Period, 0xBE },
    { Qt::Key_Slash, 0xBF },
    { Qt::Key_QuoteLeft, 0xC0 },
    { Qt::Key_BracketLeft, 0xDB },
    { Qt::Key_Backslash, 0xDC },
    { Qt::Key_BracketRight, 0xDD },
    { Qt::Key_Apostrophe, 0xDE },
    { Qt::Key_Plus, 0xBB },
} };

// Keys of the numeric pad that have virtual keys of their own.
constexpr std::array<KeyPair, 5> kKeypad { {
    { Qt::Key_Asterisk, VK_MULTIPLY },
    { Qt::Key_Plus, VK_ADD },
    { Qt::Key_Minus, VK_SUBTRACT },
    { Qt::Key_Period, VK_DECIMAL },
    { Qt::Key_Slash, VK_DIVIDE },
} };

} // namespace

UINT VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers)
{
    // Keypad keys are tried first, so keypad 5 gives VK_NUMPAD0 + 5; keypad Enter is not among
    // them and falls through to VK_RETURN.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
        for (const auto& pair : kKeypad)
            if (pair.qt == key) return pair.vk;
    }
    // The toolkit's codes for A to Z and 0 to 9 are their ASCII values, as the virtual keys are.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return static_cast<UINT>(key);
    // The F keys run contiguously in both, so F13 gives VK_F1 + 12.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    for (const auto& pair : kKeys)
        if (pair.qt == key) return pair.vk;
    return 0;
}

int QtKeyFromVirtualKey(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<int>(vk);
    // A numpad key comes back as the plain digit, without the keypad modifier.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return Qt::Key_0 + static_cast<int>(vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk <= VK_F1 + 23) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    // The keypad table is searched first, so VK_ADD answers Key_Plus.
    for (const auto& pair : kKeypad)
        if (pair.vk == vk) return pair.qt;
    for (const auto& pair : kKeys)
        if (pair.vk == vk) return pair.qt;
    return 0;
}

UINT CharFromKeyEvent(const QKeyEvent& event)
{
    const auto modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const int key = event.key();
    // Ctrl with a letter types the control character of that letter; Ctrl+Alt types nothing.
    if (control && !alt && key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return control ? 10 : 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return control ? 0 : 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return control ? 127 : 8;
    default: break;
    }
    // Ctrl with any other key types nothing.
    if (control) return 0;
    const QString text = event.text();
    // Control characters and DEL type nothing, and only the first UTF-16 unit of the text is sent.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) return 0;
    return text.at(0).unicode();
}
