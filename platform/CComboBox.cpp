#include "CComboBox.h"

#include "EditFieldState.h"
#include "WndBridge.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The edit field of an editable box; it types the keys the window hands it, and nothing it
// leaves unhandled travels on to the box.
class ComboLineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    void Key(QKeyEvent* event)
    {
        if (event->type() == QEvent::KeyPress)
            keyPressEvent(event);
        else
            keyReleaseEvent(event);
    }
};

class ComboClient : public WndClient<QComboBox>
{
public:
    ComboClient(QWidget* parent, DWORD style)
        : WndClient<QComboBox>(parent, true)
    {
        setFocusPolicy(Qt::StrongFocus);
        setInsertPolicy(QComboBox::NoInsert);
        const bool editable = (style & 0x3) == CBS_DROPDOWN;
        setEditable(editable);
        if (editable) {
            setLineEdit(new ComboLineEdit(this));
            // The field keeps exactly what was typed: no completion, and no swapping the text
            // for an option that matches it but for case when the edit ends.
            lineEdit()->setCompleter(nullptr);
            lineEdit()->installEventFilter(this);
            connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { FollowTypedText(text); });
            // An item picked in the list stands selected in the field, as Win32 leaves it.
            connect(this, &QComboBox::activated, lineEdit(), &QLineEdit::selectAll);
        }
        // While the list is dropped it holds the keyboard; its keys still reach the window.
        view()->installEventFilter(this);
    }
    void showPopup() override
    {
        // As in Win32, the parent hears of the drop-down before the list shows.
        CWnd* owner = Owner();
        if (owner && IsWindow(owner->GetParent()))
            owner->GetParent()->SendMessage(WM_COMMAND,
                MAKEWPARAM(static_cast<int>(owner->GetDlgCtrlID()), static_cast<int>(CBN_DROPDOWN)),
                reinterpret_cast<LPARAM>(owner));
        WndClient<QComboBox>::showPopup();
        ShowListSelection(currentIndex());
    }
    QString NativeText() const override { return currentText(); }
    void SetNativeText(const QString& value) override
    {
        if (isEditable())
            setEditText(value);
        else
            setCurrentIndex(findText(value, Qt::MatchFixedString));
    }
    void NativeKey(QKeyEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && !event->modifiers().testFlag(Qt::AltModifier)
            && MoveSelection(event->key())) {
            event->accept();
            return;
        }
        // Typing belongs to the edit field; the box itself moves its selection.
        if (auto* edit = dynamic_cast<ComboLineEdit*>(lineEdit())) {
            event->setAccepted(false);
            edit->Key(event);
            if (event->isAccepted()) return;
        }
        WndClient<QComboBox>::NativeKey(event);
    }

protected:
    bool event(QEvent* event) override
    {
        // The list rolling up hands the toolkit's focus back to the box; in Win32 the focus
        // never left it, and may have moved on meanwhile.
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            return NativeEvent(event);
        return WndClient<QComboBox>::event(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Keys typed into the edit field or the dropped list go through the window's handlers;
        // neither the toolkit's shortcuts nor the list's own key handling see them.
        const QEvent::Type type = event->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
        if (key && (watched == lineEdit() || watched == view())) return Forward(event);
        return WndClient<QComboBox>::eventFilter(watched, event);
    }

private:
    // As in Win32, while the list is dropped its selection follows the typed text to the first
    // item that begins with it, and shows no item when none does; the text stays as typed.
    void FollowTypedText(const QString& text)
    {
        const int row = view()->isVisible() && !text.isEmpty() ? findText(text, Qt::MatchStartsWith) : -1;
        QLineEdit* edit = lineEdit();
        const int caret = edit->cursorPosition();
        setCurrentIndex(row);
        if (edit->text() != text) {
            edit->setText(text);
            edit->setCursorPosition(caret);
        }
        ShowListSelection(row);
    }
    // Up, Down, Page Up and Page Down pick the item that many rows on: it becomes the text,
    // selected in the edit field. Nothing selected counts as just above the first item.
    bool MoveSelection(int key)
    {
        const int page = std::max(1, view()->isVisible() ? VisibleRows() - 1 : maxVisibleItems() - 1);
        int step = 0;
        switch (key) {
        case Qt::Key_Up: step = -1; break;
        case Qt::Key_Down: step = 1; break;
        case Qt::Key_PageUp: step = -page; break;
        case Qt::Key_PageDown: step = page; break;
        default: return false;
        }
        if (count() == 0) return true;
        const int row = std::clamp(currentIndex() + step, 0, count() - 1);
        setCurrentIndex(row);
        if (lineEdit()) lineEdit()->selectAll();
        ShowListSelection(row);
        return true;
    }
    int VisibleRows() const
    {
        const int rowHeight = std::max(1, view()->sizeHintForRow(0));
        return std::max(1, view()->viewport()->height() / rowHeight);
    }
    // The dropped list highlights the selected item, or none.
    void ShowListSelection(int row)
    {
        QItemSelectionModel* selection = view()->selectionModel();
        if (row < 0) {
            selection->clear();
            return;
        }
        const QModelIndex index = model()->index(row, modelColumn(), rootModelIndex());
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        view()->scrollTo(index);
    }
};

QComboBox* Combo(const CWnd* wnd)
{
    return qobject_cast<QComboBox*>(wnd->ClientWidget());
}

} // namespace

bool CComboBox::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    m_createRect = rect;
    // WS_VSCROLL belongs to the dropped list, not to the box's window.
    return CWnd::Create("COMBOBOX", QString(), dwStyle & ~(WS_VSCROLL | WS_HSCROLL), rect, pParentWnd, nID);
}

void CComboBox::GetDroppedControlRect(CRect* rect) const
{
    if (!rect) return;
    *rect = m_createRect;
    if (CWnd* parent = GetParent()) parent->ClientToScreen(rect);
}

WndClientHost* CComboBox::CreateClient(QWidget* parent)
{
    return new ComboClient(parent, GetStyle());
}

int CComboBox::AddString(const QString& text)
{
    QComboBox* combo = Combo(this);
    if (!combo) return CB_ERR;
    // Adding must not pick an item or change the edit field.
    const QString edit = combo->isEditable() ? combo->currentText() : QString();
    const int current = combo->currentIndex();
    combo->addItem(text);
    combo->setCurrentIndex(current);
    if (combo->isEditable()) combo->setEditText(edit);
    return combo->count() - 1;
}

int CComboBox::GetCount() const
{
    const QComboBox* combo = Combo(this);
    return combo ? combo->count() : 0;
}

QString CComboBox::GetLBText(int nIndex) const
{
    const QComboBox* combo = Combo(this);
    return combo ? combo->itemText(nIndex) : QString();
}

int CComboBox::GetCurSel() const
{
    const QComboBox* combo = Combo(this);
    return combo ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect)
{
    QComboBox* combo = Combo(this);
    if (!combo || nSelect < -1 || nSelect >= combo->count()) return CB_ERR;
    combo->setCurrentIndex(nSelect);
    return nSelect;
}

int CComboBox::FindString(int nStartAfter, const QString& text) const
{
    const int count = GetCount();
    for (int i = std::max(nStartAfter + 1, 0); i < count; i++) {
        if (GetLBText(i).startsWith(text, Qt::CaseInsensitive)) return i;
    }
    return CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, const QString& text) const
{
    const int count = GetCount();
    for (int i = std::max(nIndexStart + 1, 0); i < count; i++) {
        if (GetLBText(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, const QString& text)
{
    const int found = FindString(nStartAfter, text);
    if (found != CB_ERR) SetCurSel(found);
    return found;
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    QComboBox* combo = Combo(this);
    if (!combo) return CB_ERR;
    // The selection field's height is the box's own height; list items keep theirs.
    if (nIndex == -1) {
        const int border = (GetStyle() & WS_BORDER) ? 2 * GetSystemMetrics(SM_CYBORDER) : 0;
        MoveWindow(m_createRect.left, m_createRect.top, m_createRect.Width(), static_cast<int>(cyItemHeight) + border);
    }
    return 0;
}

int CComboBox::SetDroppedWidth(UINT nWidth)
{
    m_droppedWidth = static_cast<int>(nWidth);
    if (QComboBox* combo = Combo(this)) combo->view()->setMinimumWidth(m_droppedWidth);
    return GetDroppedWidth();
}

int CComboBox::GetDroppedWidth() const
{
    CRect rect;
    GetWindowRect(&rect);
    return std::max(m_droppedWidth, rect.Width());
}

void CComboBox::ShowDropDown(bool bShowIt)
{
    QComboBox* combo = Combo(this);
    if (!combo) return;
    if (bShowIt)
        combo->showPopup();
    else
        combo->hidePopup();
}

bool CComboBox::GetDroppedState() const
{
    const QComboBox* combo = Combo(this);
    return combo && combo->view()->isVisible();
}

void CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    const QComboBox* combo = Combo(this);
    SetEditFieldSel(combo ? combo->lineEdit() : nullptr, nStartChar, nEndChar);
}

void CComboBox::GetEditSel(int& nStartChar, int& nEndChar) const
{
    const QComboBox* combo = Combo(this);
    GetEditFieldSel(combo ? combo->lineEdit() : nullptr, nStartChar, nEndChar);
}

bool CComboBox::ControlDefault(UINT message, WPARAM, LPARAM)
{
    // A box that loses the focus rolls its list up.
    if (message == WM_KILLFOCUS) ShowDropDown(false);
    return false;
}

LRESULT CComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleControlFontMessage(this, m_font, message, wParam, &result)) return result;
    if (message == WM_UNDO) {
        const QComboBox* combo = Combo(this);
        return UndoEditField(combo ? combo->lineEdit() : nullptr);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
