#pragma once

#include "CDialog.h"
#include "CImageList.h"
#include "CListCtrl.h"
#include "DiskListDlg.h"
#include "FolderNotice.h"
#include "MessageFolderCopy.h"
#include "MessagePreview.h"
#include "PreviewSurface.h"

#include <QDateTime>
#include <QString>

#include <memory>

class CDravixDoc;
class CMainFrame;

constexpr UINT IDD_FILE_TRANSFER = 154;
constexpr UINT IDI_MESSAGE_LARGE = 155;
constexpr UINT IDI_MESSAGE_SMALL = 156;

constexpr UINT IDC_SLOT_LIST = 1000;
constexpr UINT IDC_HIDDEN_LIST = 1002;
constexpr UINT IDC_WORK_LIST = 1003;
// A command id that no control of the dialog carries.
constexpr UINT IDC_NO_CONTROL = 1004;
constexpr UINT IDC_WORK_PATH = 1006;
constexpr UINT IDC_WORK_INFO = 1007;
constexpr UINT IDC_SLOT_PATH = 1008;
constexpr UINT IDC_SLOT_INFO = 1009;
constexpr UINT IDC_WORK_PREVIEW = 1010;
constexpr UINT IDC_SLOT_PREVIEW = 1011;
constexpr UINT IDC_WORK_PREVIEW_BOX = 1012;
constexpr UINT IDC_SLOT_PREVIEW_BOX = 1013;
constexpr UINT IDC_SLOT_PATH_LABEL = 1014;
constexpr UINT IDC_WORK_PATH_LABEL = 1015;
constexpr UINT IDC_WORK_INFO_LABEL = 1016;
constexpr UINT IDC_SLOT_INFO_LABEL = 1017;

// "File Transfer": the message folders of the work folder above, the 400 slots "100" to "499"
// of the "MSG1" folder of a drive picked when the dialog opens below. Clicking an entry shows
// its message file's path, its message name and a preview; dragging an entry onto an entry of
// the other list copies the message folder there, and both sides then show the message copied.
// Cancelling the drive picker closes the dialog before it shows.
class CFileManageDlg : public CDialog
{
public:
    static constexpr UINT_PTR kClockTimer = 10000;
    static constexpr int kFirstSlot = 100;
    static constexpr int kSlotCount = 400;

    explicit CFileManageDlg(CWnd* parent = nullptr);
    ~CFileManageDlg() override;

    void DoDataExchange(CDataExchange* exchange) override;
    bool OnInitDialog() override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnTimer(UINT_PTR idEvent) override;

    void OnNMClickList3(NMHDR* header, LRESULT* result);
    void OnNMClickList1(NMHDR* header, LRESULT* result);
    void OnLvnBegindragList3(NMHDR* header, LRESULT* result);
    void OnLvnBegindragList1(NMHDR* header, LRESULT* result);
    // Does nothing: no control gives the command.
    void OnCommand1004();

    // Lists the work folder's message folders: every sub-folder but the hidden ones.
    void FillLocalList();

    void SetLocalDirText(const QString& text);
    void SetDiskDirText(const QString& text);
    void ShowLocalInfo(const QString& messageFile);
    void ShowDiskInfo(const QString& messageFile);
    void LoadLocalPreview(const QString& messageFile);
    void LoadDiskPreview(const QString& messageFile);

    // True when the path names a folder (a link to one is no folder).
    static bool FolderExists(const QString& path);
    // Deletes every file and link directly in the folder; its sub-folders and what they hold
    // stay. False when the folder cannot be read or a file stays.
    static bool EmptyFolder(const QString& folder);
    // Copies a file over another, whole or not at all; false when nothing was copied.
    static bool CopyOneFile(const QString& source, const QString& destination);
    // Adds the names of the folder's files to the hidden list, leaving out sub-folders and the
    // hidden files (names beginning with '.').
    void ListFolderFiles(const QString& folder);
    // Offers each removable drive in turn, with the texts of [Item20] of "Language.ini"; the
    // first one accepted with OK becomes the dialog's drive, its root ending with '/'. False
    // when none was accepted, or when there is no document to read the texts through.
    bool AskRemovableDisk();

    // The work folder: the main frame's, or the current folder when there is no main frame.
    QString WorkFolder() const;
    QString WorkEntryFolder(int item) const;
    // The slot folder of an entry of the slot list, under the drive's "MSG1" folder.
    QString SlotFolder(int item) const;

    const QString& Drive() const { return m_strDrive; }
    DiskListDlg& DrivePicker() { return *m_pDiskDlg; }
    CListCtrl& WorkList() { return m_listLocal; }
    CListCtrl& SlotList() { return m_listDisk; }
    CListCtrl& HiddenList() { return m_listHidden; }
    const MessagePreview& UpperPreview() const { return m_upperPreview; }
    const MessagePreview& LowerPreview() const { return m_lowerPreview; }
    bool IsDragging() const { return m_bDragging; }
    int DropItem() const { return m_nDropIndex; }
    // The time and day of the year the previews show, renewed by the 100 ms timer.
    CanvasClock PreviewClock() const { return { m_now, m_nDayOfYear }; }

    // Registers dialog templates 154 and 157 and icons 155 and 156.
    static void RegisterResources();

private:
    // Shows the text in a message box that bears the dialog's title and the icon.
    void Tell(const QString& text, UINT icon);
    void Tell(const FolderNotice& notice);
    // The document whose "Language.ini" gives the dialog's texts: the canvas view's.
    static const CDravixDoc* LanguageDocument(const CMainFrame* frame);
    void SetTexts();
    void ShowClickedEntry(CListCtrl& list, int item, bool workSide);
    // The path, name and preview of the folder's message file on one side; a folder without one
    // leaves that side as it is.
    void ShowFolder(const QString& folder, bool workSide);
    void BeginDrag(CListCtrl& source, CListCtrl& target, const NMHDR* header);
    void ClearDropHighlight();
    // Highlights the entry of the target list under the screen point as the drop place, and
    // shows the cursor that says whether the point takes a drop.
    void TrackDropItem(CPoint screen);
    void EndDragging();
    void Drop();
    // Looks at the drop's destination, as listed for the question, and asks the operator what the
    // copy may do there: to copy into a folder holding no message at all, and to remove the files
    // beside a message that are no part of one (kept unless the operator says otherwise). False
    // when nothing is to be copied. offered gets the files whose removal the question offered.
    bool AskAboutDestination(
        const ListedFolder& destination, CopyDestination kind, QStringList& removable, QStringList& offered);
    void RepaintPreview(UINT surfaceId);
    void PaintPreview(CWnd* surface, CDC& dc);

    QString m_strDrive;
    QString m_destinationFolder;
    QString m_sourceFolder;
    CMainFrame* m_pMainWnd = nullptr;
    CImageList m_smallImages;
    CImageList m_largeImages;
    std::unique_ptr<CImageList> m_pDragImage;
    bool m_bDragging = false;
    int m_nDragIndex = -1;
    int m_nDropIndex = -1;
    CListCtrl* m_pDropList = nullptr;
    CListCtrl* m_pDragList = nullptr;
    CWnd* m_pDropWnd = nullptr;
    std::unique_ptr<DiskListDlg> m_pDiskDlg;
    CListCtrl m_listDisk;
    CListCtrl m_listLocal;
    CListCtrl m_listHidden;
    PreviewSurface m_upperSurface;
    PreviewSurface m_lowerSurface;
    MessagePreview m_upperPreview;
    MessagePreview m_lowerPreview;
    QDateTime m_now;
    int m_nDayOfYear = 0;
};
