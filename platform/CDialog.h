#pragma once

#include "CWnd.h"
#include "Prompts.h"

#include <QString>

#include <memory>
#include <vector>

class QEventLoop;
class QFont;

// One control of a dialog resource; its place and size are in dialog units.
struct DialogControlTemplate
{
    enum Kind
    {
        Static,
        Icon,
        Button,
        DefaultButton,
        Edit,
        ComboBox,
        ListView,
        TreeView,
        GroupBox,
        // A static black frame, drawn around an area the program paints itself.
        BlackFrame,
    };
    Kind kind = Static;
    UINT id = 0xFFFF;
    QString text;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;
    // A control made without WS_VISIBLE stays hidden until the program shows it.
    bool visible = true;
};

struct DialogTemplate
{
    QString caption;
    // In dialog units.
    CSize size;
    std::vector<DialogControlTemplate> controls;
    // Without WS_SYSMENU the caption has no close box.
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // The font of the dialog and its controls; empty keeps the platform's.
    QString fontName;
    int fontPointSize = 0;
};
void RegisterDialogResource(UINT id, DialogTemplate dialog);
const DialogTemplate* FindDialogResource(UINT id);

// The dialog base units of a font, as the platform computes them: across, the average width of
// the 52 letters rounded; down, the font's height. A dialog unit is a quarter of the one
// across and an eighth of the one down.
CSize DialogBaseUnits(const QFont& font);

// Something that exchanges data between a dialog's controls and its members.
class CDataExchange
{
public:
    bool m_bSaveAndValidate = false;
    CWnd* m_pDlgWnd = nullptr;
};

// Binds a control of the dialog to a member, whose handlers serve the control's window from then
// on (once: later exchanges leave the binding as it is).
void DDX_Control(CDataExchange* exchange, UINT id, CWnd& control);

// A window made from a dialog resource: its controls are placed from dialog units (measured from
// the dialog's own font) and owned by the dialog unless the program takes them over with
// SubclassDlgItem. Enter presses the default button (IDOK when there is none) and Esc IDCANCEL,
// unless the control with the focus wants those keys itself. A modal dialog opens centred over
// its owner (the application's main window when it has none) with the focus on its first tab
// stop, unless OnInitDialog set the focus itself and answered false.
class CDialog : public CWnd
{
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // Shows the dialog and runs a message loop until EndDialog; answers EndDialog's result,
    // or -1 when the dialog cannot be made.
    virtual int DoModal();
    // Makes the dialog without waiting for it; one that ends in OnInitDialog is not shown.
    bool Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) { }
    bool UpdateData(bool saveAndValidate = true);
    // Dialog units to pixels, in place.
    void MapDialogRect(CRect* rect) const;
    // The id of the default push button; IDOK when there is none.
    UINT GetDefID() const;

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    using CCmdTarget::OnCommand;
    bool PreTranslateMessage(MSG* msg) override;
    void OnClose() override;

private:
    bool CreateFromTemplate(UINT templateId, CWnd* parent);
    void FocusFirstTabStop();
    void FocusNextTabStop(CWnd* from, bool back);
    static bool IsPushButton(const CWnd* wnd);

    // Of the dialog's font; until the dialog is made, of the platform's default font.
    CSize m_baseUnits;

    UINT m_templateId;
    CWnd* m_parentWnd;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    QEventLoop* m_loop = nullptr;
    int m_result = -1;
    bool m_ended = false;
};
