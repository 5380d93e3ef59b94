/*
 * Dialog that copies a message folder between the work folder and a drive's slots when an entry of
 * one list is dragged onto an entry of the other. After a drive is picked, the upper list shows
 * the work folder's sub-folders and the lower one the drive's slot folders. Clicking either shows
 * the folder's message file path, its text and a drawn preview. A drag captures the mouse and
 * highlights the entry under the cursor in the other list. On release over an entry, Drop checks,
 * asks, calls CopyMessageFolder and tells the outcome in a message box.
 */
#include "CFileManageDlg.h"

#include "CDravixDoc.h"
#include "CDravixView.h"
#include "CMainFrame.h"
#include "CWinApp.h"
#include "Clock.h"
#include "FileSystem.h"
#include "Icons.h"
#include "MessageFileReader.h"
#include "MessageFolder.h"
#include "MessageFolderCopy.h"
#include "WindowPlacement.h"

#include <algorithm>

namespace {

// Each slot is a sub-folder of this folder at the drive's path, named by its three-digit number.
const QString kSlotsFolder = QStringLiteral("MSG1");
// So many names of a folder's files a message lists; the rest it counts.
constexpr qsizetype kListedNames = 12;
// Where the drag image's hot spot lies: the image hangs below and right of the cursor.
constexpr CPoint kDragHotSpot(-10, -14);

// The caption, labels and buttons from section [Item17] of "Language.ini".
struct DialogText
{
    const char* key;
    std::initializer_list<UINT> controls;
};
// Each key's text goes onto every control listed with it, so the two previews, the two path labels
// and the two info labels share one text each.
const DialogText kTexts[] = {
    { "PreViewText", { IDC_WORK_PREVIEW_BOX, IDC_SLOT_PREVIEW_BOX } },
    { "Directory", { IDC_WORK_PATH_LABEL, IDC_SLOT_PATH_LABEL } },
    { "InfoName", { IDC_WORK_INFO_LABEL, IDC_SLOT_INFO_LABEL } },
    { "Btn_OK", { static_cast<UINT>(IDOK) } },
    { "Btn_CANCLE", { static_cast<UINT>(IDCANCEL) } },
};

// The names, one a line, the first few of a long list and how many more there are.
QString NameList(const QStringList& names)
{
    QStringList lines;
    // Fifteen names give twelve indented lines and a last one reading "    and 3 more"; twelve or
    // fewer names are all listed.
    for (qsizetype i = 0; i < names.size() && i < kListedNames; ++i)
        lines.append(QStringLiteral("    ") + names[i]);
    if (names.size() > kListedNames) lines.append(QStringLiteral("    and %1 more").arg(names.size() - kListedNames));
    return lines.join(u'\n');
}

// The entry's name, and what it is when it is no file: a copy removes no folder, link or pipe.
QString NameAndKind(const QString& folder, const QString& name)
{
    // Files and missing entries give back the bare name. Drop relies on this: it compares the
    // described list with the raw one to learn whether every entry was a plain file.
    switch (FileSystem::KindOf(FileSystem::PathInFolder(folder, name))) {
    case FileSystem::EntryKind::Folder:
        return QStringLiteral("%1 (a folder)").arg(name);
    case FileSystem::EntryKind::Link:
        return QStringLiteral("%1 (a link)").arg(name);
    case FileSystem::EntryKind::Other:
        return QStringLiteral("%1 (a pipe, socket or device, no file)").arg(name);
    case FileSystem::EntryKind::File:
    case FileSystem::EntryKind::Missing:
        break;
    }
    return name;
}

const NMHDR* Header(LPARAM lParam)
{
    // A null lParam gives a null header, which OnNotify hands on to the base class.
    return reinterpret_cast<const NMHDR*>(lParam);
}

int NotifiedItem(const NMHDR* header)
{
    // Only valid for notifications whose block is an NMITEMACTIVATE, such as a list view's
    // NM_CLICK; iItem is -1 when the click hits no item.
    return reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
}

} // namespace

CFileManageDlg::CFileManageDlg(CWnd* parent)
    : CDialog(IDD_FILE_TRANSFER, parent)
    , m_pDiskDlg(std::make_unique<DiskListDlg>())
{
    // One painter serves both surfaces; PaintPreview picks the preview by which surface asks.
    const auto paint = [this](CWnd* surface, CDC& dc) { PaintPreview(surface, dc); };
    m_upperSurface.SetPainter(paint);
    m_lowerSurface.SetPainter(paint);
    OnCommand(IDC_NO_CONTROL, [this] { OnCommand1004(); });
}

CFileManageDlg::~CFileManageDlg()
{
    // Ends the drag image if the dialog goes away while a drag is under way.
    if (m_bDragging) EndDragging();
}

void CFileManageDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_SLOT_LIST, m_listDisk);
    DDX_Control(exchange, IDC_WORK_LIST, m_listLocal);
    DDX_Control(exchange, IDC_HIDDEN_LIST, m_listHidden);
    DDX_Control(exchange, IDC_WORK_PREVIEW, m_upperSurface);
    DDX_Control(exchange, IDC_SLOT_PREVIEW, m_lowerSurface);
}

bool CFileManageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Null when the main window is no CMainFrame; WorkFolder and LanguageDocument both handle that
    // case.
    m_pMainWnd = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    // The operator who cancels the picker wants no transfer: the dialog closes before it shows.
    if (m_pDiskDlg->DoModal() != IDOK) {
        EndDialog(IDCANCEL);
        return false;
    }
    m_pDiskDlg->GetPath(m_strDrive);

    // Index 0 of each image list is the message icon, which every inserted item uses. The hidden
    // list gets the small icon and the visible lists the large one.
    m_smallImages.Create(16, 16, ILC_MASK, 1, 1);
    m_smallImages.Add(LoadIconResource(IDI_MESSAGE_SMALL));
    m_listHidden.SetImageList(&m_smallImages, LVSIL_SMALL);
    m_largeImages.Create(32, 32, ILC_MASK, 1, 1);
    m_largeImages.Add(LoadIconResource(IDI_MESSAGE_LARGE));
    m_listLocal.SetImageList(&m_largeImages, LVSIL_NORMAL);
    m_listDisk.SetImageList(&m_largeImages, LVSIL_NORMAL);

    // With no drive path no slot is listed, so nothing can be dropped onto or dragged from the
    // lower list.
    if (!m_strDrive.isEmpty()) {
        const QString slotsFolder = FileSystem::PathInFolder(m_strDrive, kSlotsFolder);
        if (!FolderExists(slotsFolder)) FileSystem::CreateFolder(slotsFolder);
        // Item i is named kFirstSlot + i in three digits, so 7 is listed as "007".
        for (int i = 0; i < kSlotCount; ++i)
            m_listDisk.InsertItem(i, QString::asprintf("%03d", kFirstSlot + i), 0);
    }
    FillLocalList();

    // Drag state starts empty, with -1 marking no dragged and no highlighted item.
    m_bDragging = false;
    m_nDragIndex = -1;
    m_nDropIndex = -1;
    m_pDragImage.reset();
    m_sourceFolder.clear();
    m_destinationFolder.clear();
    SetTexts();

    // The previews read the clock from the start, not only from the first tick on.
    OnTimer(kClockTimer);
    SetTimer(kClockTimer, 100);
    return true;
}

const CDravixDoc* CFileManageDlg::LanguageDocument(const CMainFrame* frame)
{
    const CDravixView* canvas = frame ? frame->CanvasView() : nullptr;
    return canvas ? canvas->GetDocument() : nullptr;
}

void CFileManageDlg::SetTexts()
{
    const CDravixDoc* doc = LanguageDocument(m_pMainWnd);
    // Without a document the controls keep the texts the dialog resource gave them.
    if (!doc) return;
    const QString section = QStringLiteral("Item17");
    SetWindowText(doc->Ini().GetString(section, QStringLiteral("DialogText")));
    for (const DialogText& text : kTexts) {
        const QString value = doc->Ini().GetString(section, QString::fromLatin1(text.key));
        for (const UINT id : text.controls)
            if (CWnd* control = GetDlgItem(id)) control->SetWindowText(value);
    }
}

QString CFileManageDlg::WorkFolder() const
{
    // Without a main frame, the process's current folder is used as the work folder.
    return m_pMainWnd ? m_pMainWnd->WorkFolder() : FileSystem::CurrentFolder();
}

QString CFileManageDlg::WorkEntryFolder(int item) const
{
    // The entry's folder is the work folder joined with the item's text. SlotFolder does the same
    // under the drive's slots folder.
    return FileSystem::PathInFolder(WorkFolder(), m_listLocal.GetItemText(item));
}

QString CFileManageDlg::SlotFolder(int item) const
{
    return FileSystem::PathInFolder(FileSystem::PathInFolder(m_strDrive, kSlotsFolder), m_listDisk.GetItemText(item));
}

void CFileManageDlg::FillLocalList()
{
    if (m_listLocal.GetItemCount() > 0) m_listLocal.DeleteAllItems();
    // A folder that cannot be listed gives an empty list, and so no entries.
    QStringList names = FileSystem::ListFolder(WorkFolder()).value_or(QStringList());
    names.sort();
    for (const QString& name : names) {
        // Hidden entries start with '.', as the staging folders of a save or copy do.
        if (name.startsWith(u'.') || !FolderExists(FileSystem::PathInFolder(WorkFolder(), name))) continue;
        m_listLocal.InsertItem(m_listLocal.GetItemCount(), name, 0);
    }
}

void CFileManageDlg::OnTimer(UINT_PTR)
{
    // Each tick stores the current time and its day of the year for the painting that follows.
    m_now = Clock::Now();
    m_nDayOfYear = DayOfYearOf(m_now);
}

bool CFileManageDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = Header(lParam);
    if (!header) return CDialog::OnNotify(wParam, lParam, result);
    NMHDR* block = const_cast<NMHDR*>(header);
    // Clicks and drag starts of the two visible lists are handled here and reported as handled.
    // Every other notification goes to the base class.
    if (header->idFrom == IDC_WORK_LIST && header->code == NM_CLICK) OnNMClickList3(block, result);
    else if (header->idFrom == IDC_SLOT_LIST && header->code == NM_CLICK) OnNMClickList1(block, result);
    else if (header->idFrom == IDC_WORK_LIST && header->code == LVN_BEGINDRAG) OnLvnBegindragList3(block, result);
    else if (header->idFrom == IDC_SLOT_LIST && header->code == LVN_BEGINDRAG) OnLvnBegindragList1(block, result);
    else return CDialog::OnNotify(wParam, lParam, result);
    return true;
}

void CFileManageDlg::OnNMClickList3(NMHDR* header, LRESULT* result)
{
    ShowClickedEntry(m_listLocal, NotifiedItem(header), true);
    if (result) *result = 0;
}

void CFileManageDlg::OnNMClickList1(NMHDR* header, LRESULT* result)
{
    ShowClickedEntry(m_listDisk, NotifiedItem(header), false);
    if (result) *result = 0;
}

void CFileManageDlg::ShowClickedEntry(CListCtrl& list, int item, bool workSide)
{
    MessagePreview& preview = workSide ? m_upperPreview : m_lowerPreview;
    // The preview is cleared first, so a click on empty space, or on a folder with no message
    // file, leaves it blank.
    preview.Clear();
    // Item -1 applies the state change to every item, so any drop highlight left by a drag goes
    // before the new entry shows.
    list.SetItemState(-1, 0, LVIS_DROPHILITED);
    list.RedrawItems(0, list.GetItemCount() - 1);
    list.UpdateWindow();
    if (item != -1) {
        if (m_listHidden.GetItemCount() > 0) m_listHidden.DeleteAllItems();
        ShowFolder(workSide ? WorkEntryFolder(item) : SlotFolder(item), workSide);
    }
    // Repainted in every case, so a cleared preview also shows as blank.
    RepaintPreview(workSide ? IDC_WORK_PREVIEW : IDC_SLOT_PREVIEW);
}

void CFileManageDlg::ShowFolder(const QString& folder, bool workSide)
{
    const QString messageFile = FindMessageFile(folder);
    // With no message file, the path and info lines keep their previous text while the preview
    // stays cleared.
    if (messageFile.isEmpty()) return;
    if (workSide) {
        SetLocalDirText(messageFile);
        ShowLocalInfo(messageFile);
        LoadLocalPreview(messageFile);
    } else {
        SetDiskDirText(messageFile);
        ShowDiskInfo(messageFile);
        LoadDiskPreview(messageFile);
    }
}

void CFileManageDlg::SetLocalDirText(const QString& text)
{
    if (CWnd* line = GetDlgItem(IDC_WORK_PATH)) line->SetWindowText(text);
}

void CFileManageDlg::SetDiskDirText(const QString& text)
{
    if (CWnd* line = GetDlgItem(IDC_SLOT_PATH)) line->SetWindowText(text);
}

void CFileManageDlg::ShowLocalInfo(const QString& messageFile)
{
    QString name;
    PeekMessageFileText(messageFile, name);
    if (CWnd* line = GetDlgItem(IDC_WORK_INFO)) line->SetWindowText(name);
}

void CFileManageDlg::ShowDiskInfo(const QString& messageFile)
{
    QString name;
    PeekMessageFileText(messageFile, name);
    if (CWnd* line = GetDlgItem(IDC_SLOT_INFO)) line->SetWindowText(name);
}

void CFileManageDlg::LoadLocalPreview(const QString& messageFile)
{
    m_upperPreview.ReadMessageFile(messageFile);
}

void CFileManageDlg::LoadDiskPreview(const QString& messageFile)
{
    m_lowerPreview.ReadMessageFile(messageFile);
}

void CFileManageDlg::RepaintPreview(UINT surfaceId)
{
    // Invalidate(true) erases the background as well, so a preview with no objects still wipes the
    // last drawing.
    if (CWnd* surface = GetDlgItem(surfaceId)) surface->Invalidate(true);
}

void CFileManageDlg::PaintPreview(CWnd* surface, CDC& dc)
{
    // Any surface other than the upper one draws the lower preview.
    const MessagePreview& preview = surface == &m_upperSurface ? m_upperPreview : m_lowerPreview;
    CRect client;
    surface->GetClientRect(&client);
    // The preview is drawn across the surface's whole client width.
    preview.DrawPreview(dc, client.Width(), PreviewClock());
}

void CFileManageDlg::OnCommand1004() { }

void CFileManageDlg::OnLvnBegindragList3(NMHDR* header, LRESULT* result)
{
    BeginDrag(m_listLocal, m_listDisk, header);
    if (result) *result = 0;
}

void CFileManageDlg::OnLvnBegindragList1(NMHDR* header, LRESULT* result)
{
    BeginDrag(m_listDisk, m_listLocal, header);
    if (result) *result = 0;
}

void CFileManageDlg::BeginDrag(CListCtrl& source, CListCtrl& target, const NMHDR* header)
{
    const auto* notify = reinterpret_cast<const NMLISTVIEW*>(header);
    // The dragged item's index comes from the begin-drag notification. If no drag image can be
    // made the drag does not start, though the index stays set.
    m_nDragIndex = notify->iItem;
    CPoint upperLeft(-10, -10);
    m_pDragImage = source.CreateDragImage(m_nDragIndex, &upperLeft);
    if (!m_pDragImage) return;
    // Every drag shows the message icon, whatever the list shows.
    m_pDragImage->Replace(0, LoadIconResource(IDI_MESSAGE_LARGE));
    m_pDragImage->BeginDrag(0, kDragHotSpot);
    CPoint start = notify->ptAction;
    source.ClientToScreen(&start);
    // A null window locks the desktop, so the position is given in screen coordinates, as
    // OnMouseMove does later.
    CImageList::DragEnter(nullptr, start);

    m_bDragging = true;
    m_nDropIndex = -1;
    // The drop target is always the other list. The hidden list and the source list can show the
    // arrow cursor but never take a drop.
    m_pDragList = &source;
    m_pDropList = &target;
    m_pDropWnd = &target;
    // The source folder is fixed now, from the dragged item, and Drop uses it as it stands.
    m_sourceFolder = &source == &m_listLocal ? WorkEntryFolder(m_nDragIndex) : SlotFolder(m_nDragIndex);
    // Capture sends every mouse move and the release to this dialog, even over the lists or
    // outside the dialog.
    SetCapture();
}

void CFileManageDlg::ClearDropHighlight()
{
    if (m_nDropIndex == -1 || !m_pDropList) return;
    m_pDropList->SetItemState(m_nDropIndex, 0, LVIS_DROPHILITED);
    m_pDropList->RedrawItems(m_nDropIndex, m_nDropIndex);
    m_pDropList->UpdateWindow();
}

void CFileManageDlg::OnMouseMove(UINT flags, CPoint point)
{
    if (m_bDragging) {
        CPoint screen = point;
        ClientToScreen(&screen);
        CImageList::DragMove(screen);
        // The drag image is hidden while items are redrawn, so the redraw does not paint over it
        // or leave traces of it.
        CImageList::DragShowNolock(false);
        TrackDropItem(screen);
        CImageList::DragShowNolock(true);
    }
    CDialog::OnMouseMove(flags, point);
}

void CFileManageDlg::TrackDropItem(CPoint screen)
{
    CWnd* under = WindowFromPoint(screen);
    // Moving off the drop list removes the highlight left there.
    if (under != m_pDropWnd && m_nDropIndex != -1) {
        ClearDropHighlight();
        m_nDropIndex = -1;
    }
    // Over none of the three lists, the cursor shows the no-entry sign.
    if (under != &m_listLocal && under != &m_listDisk && under != &m_listHidden) {
        SetCursor(LoadStandardCursor(IDC_NO));
        return;
    }
    SetCursor(LoadStandardCursor(IDC_ARROW));
    // Over a list that is not the drop target the arrow shows, but nothing is highlighted.
    if (under != m_pDropWnd) return;
    ClearDropHighlight();
    CPoint local = screen;
    m_pDropList->ScreenToClient(&local);
    // HitTest gives -1 between or below items, and then nothing is highlighted.
    m_nDropIndex = m_pDropList->HitTest(local);
    if (m_nDropIndex != -1) {
        m_pDropList->SetItemState(m_nDropIndex, LVIS_DROPHILITED, LVIS_DROPHILITED);
        m_pDropList->RedrawItems(m_nDropIndex, m_nDropIndex);
        m_pDropList->UpdateWindow();
    }
}

void CFileManageDlg::EndDragging()
{
    m_bDragging = false;
    // The image leaves the screen before the drag ends, and the image list is released with it.
    CImageList::DragLeave(nullptr);
    CImageList::EndDrag();
    m_pDragImage.reset();
}

void CFileManageDlg::OnCaptureChanged(CWnd* wnd)
{
    // Losing the mouse to another window ends the drag without a drop.
    if (m_bDragging && wnd != this) EndDragging();
    CDialog::OnCaptureChanged(wnd);
}

void CFileManageDlg::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_bDragging) {
        CPoint screen = point;
        ClientToScreen(&screen);
        // A release that follows the start of the drag with no move between still finds its entry.
        TrackDropItem(screen);
        // The drag ends before ReleaseCapture, so OnCaptureChanged finds m_bDragging false and
        // does not end it a second time.
        EndDragging();
        ReleaseCapture();
        // A drop needs the release to land over the target list and on one of its entries;
        // anywhere else the drag ends with no copy.
        if (WindowFromPoint(screen) == m_pDropWnd && m_nDropIndex != -1) Drop();
    }
    CDialog::OnLButtonUp(flags, point);
}

void CFileManageDlg::Tell(const QString& text, UINT icon)
{
    // Every notice carries the dialog's caption.
    MessageBox(text, GetWindowText(), MB_OK | icon);
}

void CFileManageDlg::Tell(const FolderNotice& notice)
{
    Tell(notice.text, notice.icon);
}

void CFileManageDlg::Drop()
{
    // A drop on the slot list means a copy into a slot; otherwise the copy goes into a work folder
    // entry.
    const bool toSlot = m_pDropWnd == &m_listDisk;
    m_destinationFolder = toSlot ? SlotFolder(m_nDropIndex) : WorkEntryFolder(m_nDropIndex);
    // Each folder is listed once for what the operator is told and asked; the copy lists them again
    // once it holds them, as they stand after the answer.
    const ListedFolder source(m_sourceFolder);
    const ListedFolder destination(m_destinationFolder);
    // LinkLeavingSlots is asked about the slot side: the destination when copying to a slot, the
    // source otherwise. A non-empty answer names the link and stops the copy.
    const QString link
        = LinkLeavingSlots(FileSystem::PathInFolder(m_strDrive, kSlotsFolder), toSlot ? destination : source);
    if (!link.isEmpty()) {
        Tell(QStringLiteral("\"%1\" is a link. A copy stays inside the drive's \"%2\" folder, so nothing was "
                            "copied. Move the link out of the way, then copy again.")
                 .arg(link, kSlotsFolder),
            MB_ICONWARNING);
        return;
    }
    // A slot's files were looked at with its way; a work folder's are looked at here.
    if (const QString sourceLink = toSlot ? LinkAmong(source) : QString(); !sourceLink.isEmpty()) {
        Tell(QStringLiteral("\"%1\" is a link. A copy brings only the message folder's own files, never what a "
                            "link leads to, so nothing was copied. Put a copy of the file in its place, then copy "
                            "again.")
                 .arg(sourceLink),
            MB_ICONWARNING);
        return;
    }
    if (MessageFileIn(source).isEmpty()) {
        Tell(QStringLiteral("\"%1\" holds no message file (\"%2\", or another name ending in \"%3\" in any "
                            "case), so there is nothing to copy.")
                 .arg(m_sourceFolder, MessageFileName(), kMessageFileExtension),
            MB_ICONWARNING);
        return;
    }
    const auto tellSameFolder = [this] {
        Tell(QStringLiteral("\"%1\" is the folder the message comes from; it was not copied onto itself. Drop it "
                            "on another folder to copy it.")
                 .arg(m_destinationFolder),
            MB_ICONWARNING);
    };
    // Refused before the operator is asked about the files there: they would not be touched.
    if (FileSystem::IsSameEntry(m_sourceFolder, m_destinationFolder)) {
        tellSameFolder();
        return;
    }
    const CopyDestination kind = toSlot ? CopyDestination::Slot : CopyDestination::WorkFolder;
    QStringList removable;
    QStringList offered;
    // Returns false when the destination could not be surveyed or the operator said No. removable
    // is filled only when the operator agreed to remove the other files.
    if (!AskAboutDestination(destination, kind, removable, offered)) return;
    // The last error is cleared so that LastErrorClause in the notices below speaks of this copy
    // only.
    FileSystem::SetLastError(0);
    QStringList inTheWay;
    NotReadyFolder notReady;
    QString notRead;
    QStringList sameName;
    QStringList notRemoved;
    // Whether the destination stood before the copy is taken now, since a failed copy may leave a
    // folder made for it or none.
    const bool destinationStood = FileSystem::KindOf(m_destinationFolder) != FileSystem::EntryKind::Missing;
    // The copy fills the lists and fields passed by pointer for the notices below.
    const CopyResult result = CopyMessageFolder(
        m_sourceFolder, m_destinationFolder, kind, removable, &inTheWay, &notReady, &notRead, &sameName,
        &notRemoved);
    switch (result) {
    case CopyResult::Copied:
        // The message was copied, yet some files the operator let go could not be removed; the
        // copy stands and those files are named.
        if (!notRemoved.isEmpty())
            Tell(QStringLiteral("The message was copied into \"%1\", but these files there, which were let go, "
                                "could not be deleted%2. They stay; delete them by hand if they must go:\n%3")
                     .arg(m_destinationFolder, FileSystem::LastErrorClause(), NameList(notRemoved)),
                MB_ICONWARNING);
        break;
    case CopyResult::NoMessage:
        Tell(QStringLiteral("\"%1\" no longer holds a message file, so nothing was copied.").arg(m_sourceFolder),
            MB_ICONWARNING);
        break;
    case CopyResult::SameFolder:
        tellSameFolder();
        break;
    case CopyResult::NameTaken:
        Tell(QStringLiteral("Two files of \"%1\", \"%2\" and \"%3\", would arrive in \"%4\" under one name (the "
                            "name of the message's printer file, or names that differ only in case on a drive that "
                            "ignores case), and one would be lost. Nothing was copied. Remove or rename one of them, "
                            "then copy again.")
                 .arg(m_sourceFolder, sameName.value(0), sameName.value(1), m_destinationFolder),
            MB_ICONERROR);
        break;
    case CopyResult::KeptFileInTheWay: {
        // The copy offers to remove only what the question offered: files beside a message, no link.
        const bool removalOffered = std::all_of(
            inTheWay.begin(), inTheWay.end(), [&](const QString& name) { return offered.contains(name); });
        QStringList described;
        for (const QString& name : inTheWay)
            described.append(NameAndKind(m_destinationFolder, name));
        // Only plain files are said to be no part of a message: a folder standing at "1.bin" is
        // told as the folder it is.
        const bool onlyFiles = described == inTheWay;
        const QString stay = onlyFiles ? QStringLiteral("These files of \"%1\" are no part of a message and stay")
                                       : QStringLiteral("These entries of \"%1\" stay");
        Tell(QStringLiteral("%1, but the copy brings files of the same names:\n%2\nNothing was copied. %3")
                 .arg(stay.arg(m_destinationFolder), NameList(described),
                     removalOffered ? QStringLiteral("Move them elsewhere, or let the copy remove them, and copy again.")
                                    : QStringLiteral("Move them elsewhere or rename them, and copy again.")),
            MB_ICONWARNING);
        break;
    }
    case CopyResult::Failed:
        // A folder made for the copy comes in only whole, so one that did not stand still does not.
        Tell(CopyFailedNotice(m_destinationFolder,
            destinationStood || FileSystem::KindOf(m_destinationFolder) != FileSystem::EntryKind::Missing, notRead));
        break;
    case CopyResult::Interrupted:
        Tell(CommitNotice(FolderCommit::Result::Interrupted, m_destinationFolder, FolderWork::Copy));
        break;
    case CopyResult::NotDurable:
        Tell(CommitNotice(FolderCommit::Result::NotDurable, m_destinationFolder, FolderWork::Copy));
        break;
    case CopyResult::NotCleared:
        Tell(CommitNotice(FolderCommit::Result::NotCleared, m_destinationFolder, FolderWork::Copy));
        break;
    case CopyResult::NewFolderNotDurable:
        Tell(NewFolderNotice(m_destinationFolder));
        break;
    case CopyResult::NotReady:
        Tell(NotReadyNotice(notReady.state, notReady.path, FolderWork::Copy));
        break;
    }
    // Both sides show the message just copied: the work entry and the slot of the copy. Only once the
    // operator was told: showing them reads the folders, and the reason told must be the copy's.
    if (result == CopyResult::Copied || result == CopyResult::NotDurable || result == CopyResult::NotCleared
        || result == CopyResult::NewFolderNotDurable) {
        ShowFolder(toSlot ? m_sourceFolder : m_destinationFolder, true);
        ShowFolder(toSlot ? m_destinationFolder : m_sourceFolder, false);
        RepaintPreview(IDC_WORK_PREVIEW);
        RepaintPreview(IDC_SLOT_PREVIEW);
    }
}

bool CFileManageDlg::AskAboutDestination(
    const ListedFolder& destination, CopyDestination kind, QStringList& removable, QStringList& offered)
{
    FileSystem::SetLastError(0);
    // SurveyDestination gives nothing when the destination cannot be read. Otherwise it tells
    // whether the folder holds a message and which other files it holds.
    const auto found = SurveyDestination(destination, kind);
    if (!found) {
        // A folder on its way that may not be searched hides what stands there: it may hold a message.
        Tell(QStringLiteral("\"%1\" could not be reached or read%2, so nothing was copied and what it holds was "
                            "left as it was. Make sure this user may open the folders on its way, then copy again.")
                 .arg(m_destinationFolder, FileSystem::LastErrorClause()),
            MB_ICONERROR);
        return false;
    }
    // A copy replaces a message without asking, and nothing else.
    if (!found->holdsMessage) {
        // No is the default button, so pressing Enter does not copy into a folder that holds no
        // message.
        return MessageBox(QStringLiteral("\"%1\" holds no message. Copy the message into it anyway? The files it holds "
                                         "stay where they are.")
                              .arg(m_destinationFolder),
                   GetWindowText(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
            == IDYES;
    }
    // A message with no other files beside it is replaced without a question.
    if (found->others.isEmpty()) return true;
    // offered records what the question named, for Drop's notice if files turn out to be in the
    // way.
    offered = found->others;
    // A slot is copied into without asking whether it holds a message, but the operator is not told
    // of one that is not there.
    const QString copy = MessageFileIn(destination).isEmpty()
        ? QStringLiteral("The copy puts the message into \"%1\".")
        : QStringLiteral("The copy replaces the message in \"%1\".");
    // Answering No leaves removable empty yet still returns true: the copy goes on and keeps those
    // files.
    if (MessageBox(QStringLiteral("%1 The folder also holds these files, which are no part of a message:\n%2\nRemove "
                                  "them as well? No keeps them.")
                       .arg(copy.arg(m_destinationFolder), NameList(found->others)),
            GetWindowText(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
        == IDYES)
        removable = found->others;
    return true;
}
