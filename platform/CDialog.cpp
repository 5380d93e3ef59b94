/*
 * Builds dialogs from registered templates and runs them, modal or modeless. A template is looked
 * up by id, its sizes are turned from dialog units into pixels with the base units of its font,
 * and one owned control is made for each entry. OnInitDialog then runs; by default it exchanges
 * data through DoDataExchange. DoModal runs a nested QEventLoop that EndDialog quits, then
 * destroys the window and gives the focus back. PreTranslateMessage turns Enter, Esc and Tab into
 * button commands and focus moves, and OnCommand routes those commands to OnOK and OnCancel.
 */
#include "CDialog.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "CTreeCtrl.h"
#include "CWinApp.h"
#include "ControlStyles.h"
#include "InputState.h"
#include "Prompts.h"
#include "WndBridge.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

#include <map>

namespace {

std::map<UINT, DialogTemplate>& Dialogs()
{
    // Made on first use, so a registration from another file's static initialiser still finds the
    // map ready.
    static std::map<UINT, DialogTemplate> dialogs;
    return dialogs;
}

} // namespace

void RegisterDialogResource(UINT id, DialogTemplate dialog)
{
    // A second registration with the same id replaces the first.
    Dialogs()[id] = std::move(dialog);
}

const DialogTemplate* FindDialogResource(UINT id)
{
    const auto found = Dialogs().find(id);
    // Points into the map, whose entries stay in place when others are added.
    return found == Dialogs().end() ? nullptr : &found->second;
}

void DDX_Control(CDataExchange* exchange, UINT id, CWnd& control)
{
    // Only a control without a window is subclassed, so later exchanges (every UpdateData) keep
    // the first binding; a null exchange does nothing.
    if (exchange && !control.GetSafeHwnd()) control.SubclassDlgItem(id, exchange->m_pDlgWnd);
}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_templateId(templateId)
    , m_parentWnd(parent)
{
}

CDialog::~CDialog()
{
    // A dialog still open when the object goes takes its window with it.
    if (m_hWnd) DestroyWindow();
}

CSize DialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Twice the average letter width, plus one, halved, rounds the average: 52 letters 364 pixels
    // wide give 364/26 = 14, then (14+1)/2 = 7; 390 pixels give 15, then 8.
    return CSize((letters / 26 + 1) / 2, metrics.height());
}

void CDialog::MapDialogRect(CRect* rect) const
{
    if (!rect) return;
    // Until the dialog is made, m_baseUnits is zero across, so the application font is measured
    // instead.
    const CSize units = m_baseUnits.cx > 0 ? m_baseUnits : DialogBaseUnits(QApplication::font());
    // Rounded, as the platform's multiply-and-divide does.
    const auto scale = [](int value, int unit, int parts) {
        return static_cast<int>(std::lround(static_cast<double>(value) * unit / parts));
    };
    // With units of 7 by 16, x 10 becomes 10*7/4 = 17.5, rounded to 18, and y 10 becomes 10*16/8 =
    // 20.
    rect->left = scale(rect->left, units.cx, 4);
    rect->right = scale(rect->right, units.cx, 4);
    rect->top = scale(rect->top, units.cy, 8);
    rect->bottom = scale(rect->bottom, units.cy, 8);
}

UINT CDialog::GetDefID() const
{
    for (CWnd* child : GetChildWindows())
        if (dynamic_cast<CButton*>(child) && (child->GetStyle() & 0xF) == BS_DEFPUSHBUTTON) return child->GetDlgCtrlID();
    return static_cast<UINT>(IDOK);
}

void CDialog::FocusFirstTabStop()
{
    for (CWnd* child : GetChildWindows()) {
        const DWORD style = child->GetStyle();
        // Only a visible, enabled tab stop takes the focus; with none, the focus stays where it
        // was.
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) {
            child->SetFocus();
            return;
        }
    }
}

bool CDialog::IsPushButton(const CWnd* wnd)
{
    const DWORD type = wnd->GetStyle() & BS_TYPEMASK;
    // The cast rejects a window that is not a button even when its style bits match a push
    // button's.
    return dynamic_cast<const CButton*>(wnd) && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

void CDialog::FocusNextTabStop(CWnd* from, bool back)
{
    // Tab and Shift+Tab go round the controls that are tab stops, in the template's order, as
    // the system's dialog manager does.
    std::vector<CWnd*> stops;
    for (CWnd* child : GetChildWindows()) {
        const DWORD style = child->GetStyle();
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) stops.push_back(child);
    }
    if (stops.empty()) return;
    // The keys may be in a part of a control, as in the edit field of a combo box.
    while (from && from->GetParent() != this) from = from->GetParent();
    const auto at = std::find(stops.begin(), stops.end(), from);
    std::size_t next = 0;
    if (at != stops.end()) {
        const std::size_t index = static_cast<std::size_t>(at - stops.begin());
        // Wraps both ways: with 3 stops, Tab from index 2 goes to 0, and Shift+Tab from 0 goes to
        // (0+3-1) % 3 = 2.
        next = back ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
    } else if (back) {
        next = stops.size() - 1;
    }
    stops[next]->SetFocus();
    // The control reached by the keys shows its focus frame.
    if (QWidget* widget = stops[next]->ClientWidget()) widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

bool CDialog::CreateFromTemplate(UINT templateId, CWnd* parent)
{
    const DialogTemplate* resource = FindDialogResource(templateId);
    // An unregistered id makes no window.
    if (!resource) return false;
    // The template's font sets the base units, so the controls are sized to the text they show.
    m_baseUnits = DialogBaseUnits(
        resource->fontName.isEmpty() ? QApplication::font() : QFont(resource->fontName, resource->fontPointSize));
    CRect frame(CPoint(0, 0), resource->size);
    MapDialogRect(&frame);
    SetBackgroundColor(RGB(212, 208, 200));
    if (!CreateEx(0, QStringLiteral("#32770"), resource->caption, resource->style, frame, parent, 0)) return false;
    if (!(resource->style & WS_CHILD)) {
        QWidget* top = ClientWidget()->window();
        // Without a system menu the title bar stays but loses its close box.
        if (!(resource->style & WS_SYSMENU))
            top->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Only a top-level dialog's window gets the template font here.
        if (!resource->fontName.isEmpty()) top->setFont(QFont(resource->fontName, resource->fontPointSize));
    }
    // DoModal calls this on each run, so controls from an earlier run are dropped before the new
    // ones are made.
    m_controls.clear();
    for (const DialogControlTemplate& control : resource->controls) {
        CRect rect(control.x, control.y, control.x + control.cx, control.y + control.cy);
        MapDialogRect(&rect);
        // Push buttons, edits and combo boxes are tab stops unless the template says otherwise.
        const bool tabStop = control.kind == DialogControlTemplate::Button || control.kind == DialogControlTemplate::DefaultButton
            || control.kind == DialogControlTemplate::Edit || control.kind == DialogControlTemplate::ComboBox;
        // Every control is a child; WS_VISIBLE comes from the template's flag and is added to
        // whatever style the template gives.
        const DWORD style = control.style | WS_CHILD | (control.visible ? WS_VISIBLE : 0) | (tabStop ? WS_TABSTOP : 0);
        switch (control.kind) {
        case DialogControlTemplate::Static:
        case DialogControlTemplate::Icon: {
            auto label = std::make_unique<CStatic>();
            label->Create(control.text, style | (control.kind == DialogControlTemplate::Icon ? SS_ICON : 0), rect, this, control.id);
            m_controls.push_back(std::move(label));
            break;
        }
        case DialogControlTemplate::Button:
        case DialogControlTemplate::DefaultButton: {
            auto button = std::make_unique<CButton>();
            button->Create(control.text, style | (control.kind == DialogControlTemplate::DefaultButton ? BS_DEFPUSHBUTTON : 0), rect, this, control.id);
            m_controls.push_back(std::move(button));
            break;
        }
        case DialogControlTemplate::Edit: {
            auto edit = std::make_unique<CEdit>();
            // Edits always get a border, and their text is set once the window exists.
            edit->Create(style | WS_BORDER, rect, this, control.id);
            edit->SetWindowText(control.text);
            m_controls.push_back(std::move(edit));
            break;
        }
        case DialogControlTemplate::ComboBox: {
            auto box = std::make_unique<CComboBox>();
            box->Create(style, rect, this, control.id);
            m_controls.push_back(std::move(box));
            break;
        }
        case DialogControlTemplate::ListView: {
            auto list = std::make_unique<CListCtrl>();
            list->Create(style, rect, this, control.id);
            m_controls.push_back(std::move(list));
            break;
        }
        case DialogControlTemplate::TreeView: {
            auto tree = std::make_unique<CTreeCtrl>();
            tree->Create(style, rect, this, control.id);
            m_controls.push_back(std::move(tree));
            break;
        }
        case DialogControlTemplate::GroupBox: {
            auto box = std::make_unique<CButton>();
            box->Create(control.text, style | BS_GROUPBOX, rect, this, control.id);
            m_controls.push_back(std::move(box));
            break;
        }
        case DialogControlTemplate::BlackFrame: {
            auto frame = std::make_unique<CStatic>();
            frame->Create(control.text, style | SS_BLACKFRAME, rect, this, control.id);
            m_controls.push_back(std::move(frame));
            break;
        }
        }
    }
    return true;
}

bool CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    m_parentWnd = parent;
    m_ended = false;
    if (!CreateFromTemplate(templateId, parent)) return false;
    // A dialog that ended in its initialisation stays hidden, as a modal one does.
    if (!OnInitDialog() || m_ended) return true;
    ShowWindow(SW_SHOW);
    return true;
}

int CDialog::DoModal()
{
    m_ended = false;
    m_result = -1;
    // The window with the keys, then the windows around it out to its top-level window.
    std::vector<CWnd*> keysBefore;
    // Climbs through child windows only, so the chain stops at the first top-level window.
    for (CWnd* w = GetFocus(); w; w = (w->GetStyle() & WS_CHILD) ? w->GetParent() : nullptr)
        keysBefore.push_back(w);
    if (!CreateFromTemplate(m_templateId, m_parentWnd)) return -1;
    // Application-modal, so the rest of the program takes no input while the nested loop runs.
    if (QWidget* top = ClientWidget() ? ClientWidget()->window() : nullptr) top->setWindowModality(Qt::ApplicationModal);
    if (!(GetStyle() & WS_CHILD)) CenterWindow(m_parentWnd ? m_parentWnd : AfxGetMainWnd());
    const bool focusFirst = OnInitDialog();
    // If EndDialog ran inside OnInitDialog, or the window went there, the loop is skipped and the
    // dialog is never shown.
    if (!m_ended && m_hWnd) {
        ShowWindow(SW_SHOW);
        if (focusFirst) FocusFirstTabStop();
        QEventLoop loop;
        m_loop = &loop;
        // Blocks until EndDialog quits the loop; m_loop is how EndDialog finds it.
        loop.exec();
        m_loop = nullptr;
    }
    if (m_hWnd) DestroyWindow();
    // The owned controls go with the window; the next DoModal makes them again.
    m_controls.clear();
    // As the owner's activation would, the keys go back where they were, or to the nearest
    // window around that place that is still there (an editor that closed leaves its grid).
    if (!GetFocus()) {
        // The innermost window that still exists takes the focus.
        const auto kept = std::find_if(keysBefore.begin(), keysBefore.end(), [](CWnd* w) { return IsWindow(w); });
        if (kept != keysBefore.end()) (*kept)->SetFocus();
    }
    return m_result;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    // A modeless top-level dialog is only hidden, and a modeless child is left as it is.
    if (m_loop) m_loop->quit();
    else if (m_hWnd && !(GetStyle() & WS_CHILD)) ShowWindow(SW_HIDE);
}

bool CDialog::OnInitDialog()
{
    // Fills the controls from the members; true asks DoModal to focus the first tab stop.
    UpdateData(false);
    return true;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange;
    exchange.m_bSaveAndValidate = saveAndValidate;
    exchange.m_pDlgWnd = this;
    DoDataExchange(&exchange);
    // No exchange step reports failure here, so OnOK ends the dialog after saving.
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    OnCancel();
}

bool CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Handlers of the dialog come first; only unhandled clicks of IDOK and IDCANCEL fall through
    // to OnOK and OnCancel.
    if (CWnd::OnCommand(wParam, lParam)) return true;
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return false;
    if (id == static_cast<UINT>(IDOK)) {
        OnOK();
        return true;
    }
    if (id == static_cast<UINT>(IDCANCEL)) {
        OnCancel();
        return true;
    }
    return false;
}

bool CDialog::PreTranslateMessage(MSG* msg)
{
    // Only key-downs of Enter, Esc and Tab are looked at; everything else goes on to the focused
    // control.
    if (msg->message != WM_KEYDOWN || (msg->wParam != VK_RETURN && msg->wParam != VK_ESCAPE && msg->wParam != VK_TAB))
        return false;
    CWnd* focus = GetFocus();
    const bool inside = IsWindow(focus) && IsChild(focus);
    // Only a focused control inside the dialog is asked which keys it wants; otherwise no control
    // claims them.
    const UINT code = inside ? static_cast<UINT>(focus->SendMessage(WM_GETDLGCODE)) : 0;
    // DLGC_WANTALLKEYS hands all three keys to the control.
    if (code & DLGC_WANTALLKEYS) return false;
    if (msg->wParam == VK_TAB) {
        // Tab with Ctrl or Alt is not taken as dialog navigation.
        if ((code & DLGC_WANTTAB) || (InputState::Modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
        FocusNextTabStop(inside ? focus : nullptr, InputState::Modifiers() & Qt::ShiftModifier);
        return true;
    }
    // Enter presses the push button that has the keys, else the default one.
    UINT id = msg->wParam == VK_RETURN ? GetDefID() : static_cast<UINT>(IDCANCEL);
    if (msg->wParam == VK_RETURN && inside && IsPushButton(focus)) id = focus->GetDlgCtrlID();
    // Reaches OnCommand as a button click, so OnOK or OnCancel runs unless a handler takes the
    // command first.
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(id), BN_CLICKED), 0);
    return true;
}
