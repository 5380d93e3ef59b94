/*
 * Builds the editor's menus, toolbar button lists and keyboard accelerators as data and registers
 * them under resource ids. Item and Popup make menu templates from Latin-1 placeholder captions.
 * Both toolbars share one picture function. Each button list gives the button order, with
 * ID_SEPARATOR entries between groups.
 */
#include "EditorResources.h"

#include "CommandIds.h"
#include "EditorCommandIds.h"
#include "FrameworkIds.h"
#include "Resources.h"
#include "ToolbarPictures.h"
#include "VirtualKeys.h"

namespace {

// A leaf item carries a command id and no popup list.
MenuTemplateItem Item(UINT id, const char* placeholder)
{
    MenuTemplateItem item;
    item.id = id;
    item.text = QString::fromLatin1(placeholder);
    return item;
}

// A popup sets only a caption and its child items, and no command id.
MenuTemplateItem Popup(const char* placeholder, std::vector<MenuTemplateItem> items)
{
    MenuTemplateItem popup;
    popup.text = QString::fromLatin1(placeholder);
    popup.popup = std::move(items);
    return popup;
}

std::vector<MenuTemplateItem> MainMenu()
{
    return {
        Popup("File",
            { Item(ID_FILE_FIRST_ITEM, "Message"), Item(ID_FILE_NEW, "New"), Item(ID_FILE_OPEN, "Open"),
                Item(ID_FILE_SAVE, "Save"), Item(ID_FILE_SAVE_AS, "Save As"), Item(ID_APP_EXIT, "Exit") }),
        Popup("Edit",
            { Item(ID_EDIT_UNDO, "Delete"), Item(ID_EDIT_CUT, "Cut"), Item(ID_EDIT_COPY, "Copy"),
                Item(ID_EDIT_PASTE, "Paste") }),
        Popup("View", { Item(ID_VIEW_TOOLBAR, "Toolbar"), Item(ID_VIEW_STATUS_BAR, "Status Bar") }),
        Popup("Help", { Item(ID_APP_ABOUT, "About") }),
    };
}

std::vector<MenuTemplateItem> ContextMenu()
{
    // ShowContextMenu takes this single popup as submenu 0 and looks up captions by position.
    // Delete, Movable and Font read "menu01", "menu02" and "menu03".
    return { Popup("Object",
        { Item(ID_DELETE_SELECTED, "Delete"), Item(ID_LOCK_SELECTED, "Movable"), Item(ID_SET_FONT, "Font") }) };
}

const std::vector<UINT> kStandardButtons = {
    ID_SET_WORK_PATH,
    ID_SEPARATOR,
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_SEPARATOR,
    ID_FILE_TRANSFER,
    ID_SEPARATOR,
    ID_BLANK_BUTTON,
    ID_TOOL_SELECT,
    ID_SEPARATOR,
    ID_DELETE_SELECTED,
    ID_SEPARATOR,
    ID_ZOOM_OUT,
    ID_ZOOM_IN,
    ID_SEPARATOR,
    ID_HEIGHT_INCREASE,
    ID_HEIGHT_DECREASE,
    ID_WIDTH_INCREASE,
    ID_WIDTH_DECREASE,
    ID_SEPARATOR,
    ID_MOVE_UP,
    ID_MOVE_DOWN,
    ID_MOVE_LEFT,
    ID_MOVE_RIGHT,
    ID_BLANK_BUTTON,
    ID_SEPARATOR,
    ID_BLANK_BUTTON2,
    ID_SEPARATOR,
    ID_BLANK_BUTTON3,
};

// These are the object tools, grouped by shapes, text, and the other object kinds.
const std::vector<UINT> kObjectButtons = {
    ID_TOOL_LINE,
    ID_TOOL_RECTANGLE,
    ID_TOOL_ELLIPSE,
    ID_SEPARATOR,
    ID_TOOL_TEXT,
    ID_SEPARATOR,
    ID_TOOL_DATETIME,
    ID_TOOL_DAY_OF_YEAR,
    ID_TOOL_COUNTER,
    ID_TOOL_IMAGE,
    ID_TOOL_BARCODE,
};

ACCEL Key(BYTE modifiers, WORD key, UINT command)
{
    // FVIRTKEY is always set, so the key is read as a virtual-key code. Letters are written as
    // uppercase characters because their virtual-key codes match. The command is narrowed to the
    // WORD that ACCEL holds.
    return { static_cast<BYTE>(FVIRTKEY | modifiers), key, static_cast<WORD>(command) };
}

std::vector<ACCEL> Accelerators()
{
    // Several commands have two key combinations: undo takes Ctrl+Z and Alt+Backspace, and copy
    // takes Ctrl+C and Ctrl+Insert. Modifiers 0 leaves plain F6.
    return {
        Key(FCONTROL, 'N', ID_FILE_NEW),
        Key(FCONTROL, 'O', ID_FILE_OPEN),
        Key(FCONTROL, 'S', ID_FILE_SAVE),
        Key(FCONTROL, 'P', ID_FILE_PRINT),
        Key(FCONTROL, 'Z', ID_EDIT_UNDO),
        Key(FALT, VK_BACK, ID_EDIT_UNDO),
        Key(FCONTROL, 'X', ID_EDIT_CUT),
        Key(FSHIFT, VK_DELETE, ID_EDIT_CUT),
        Key(FCONTROL, 'C', ID_EDIT_COPY),
        Key(FCONTROL, VK_INSERT, ID_EDIT_COPY),
        Key(FCONTROL, 'V', ID_EDIT_PASTE),
        Key(FSHIFT, VK_INSERT, ID_EDIT_PASTE),
        Key(0, VK_F6, ID_NEXT_PANE),
        Key(FSHIFT, VK_F6, ID_PREV_PANE),
    };
}

} // namespace

void RegisterEditorResources()
{
    // IDR_MAINFRAME names the main menu, the standard toolbar and the accelerators, each
    // registered as a different kind of resource.
    RegisterMenuResource(IDR_MAINFRAME, MainMenu());
    RegisterMenuResource(IDR_CONTEXTMENU, ContextMenu());
    RegisterToolBarResource(IDR_MAINFRAME, { kStandardButtons, &ToolbarPicture });
    RegisterToolBarResource(IDR_OBJECTBAR, { kObjectButtons, &ToolbarPicture });
    RegisterAcceleratorResource(IDR_MAINFRAME, Accelerators());
}
