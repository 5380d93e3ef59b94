/*
 * File-system helpers of the transfer dialog and the question that picks its drive. EmptyFolder
 * and ListFolderFiles both walk the names FolderFileNames gives, and AskRemovableDisk stores the
 * chosen root in m_strDrive, which SlotFolder builds on.
 */
#include "CFileManageDlg.h"

#include "AtomicFile.h"
#include "CDravixDoc.h"
#include "CMainFrame.h"
#include "CWinApp.h"
#include "Drives.h"
#include "FileSystem.h"
#include "MessageFolderCopy.h"

bool CFileManageDlg::FolderExists(const QString& path)
{
    return FileSystem::IsRealFolder(path);
}

bool CFileManageDlg::EmptyFolder(const QString& folder)
{
    const auto files = FolderFileNames(folder);
    // A folder that cannot be read removes nothing and reports failure.
    if (!files) return false;
    bool emptied = true;
    for (const QString& name : *files)
        emptied = FileSystem::RemoveFile(FileSystem::PathInFolder(folder, name)) && emptied;
    return emptied;
}

bool CFileManageDlg::CopyOneFile(const QString& source, const QString& destination)
{
    return CopyFileAtomically(source, destination);
}

void CFileManageDlg::ListFolderFiles(const QString& folder)
{
    // A folder that cannot be read adds no entries.
    for (const QString& name : FolderFileNames(folder).value_or(QStringList()))
        if (!name.startsWith(u'.')) m_listHidden.InsertItem(m_listHidden.GetItemCount(), name);
}

bool CFileManageDlg::AskRemovableDisk()
{
    const CDravixDoc* doc = LanguageDocument(dynamic_cast<CMainFrame*>(AfxGetMainWnd()));
    if (!doc) return false;
    const QString section = QStringLiteral("Item20");
    const QString caption = doc->Ini().GetString(section, QStringLiteral("FileTransDlgTitle"));
    const QString question = doc->Ini().GetString(section, QStringLiteral("InfoMSG"));
    for (const QString& root : Drives::RemovableDrives()) {
        // A root such as "E:" becomes "E:/", while "E:/" is kept as it is.
        const QString drive = root.endsWith(u'/') ? root : root + u'/';
        // Cancel passes over this drive to the next one; with no removable drive, or Cancel on
        // every drive, the loop ends and the method returns false.
        if (MessageBox(question + u' ' + drive, caption, MB_OKCANCEL) == IDOK) {
            m_strDrive = drive;
            return true;
        }
    }
    return false;
}
