/*
 * Builds a temporary tree for each test and drives the file transfer dialog the way an operator
 * would. The work folder holds message folders "alpha" (1.VRX) and "beta" (Beta.VRX), plus a plain
 * folder, a hidden folder and a loose file. The drive's "MSG1" holds slots 101 and 102. SetUp also
 * hands the drive picker a fixed list of volumes and makes the work folder current; TearDown
 * undoes both. Tests call Open first, then find list entries by their text and click, drag or drop
 * on them through simulated mouse messages.
 */
#pragma once

#include "CFileManageDlg.h"
#include "Drives.h"
#include "FileSystem.h"
#include "MessageFolders.h"
#include "MsgObjectType.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

// A work folder of message folders and a drive whose slotList 101 and 102 hold messages.
class FileTransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFileManageDlg::RegisterResources();
        work = root.filePath("work");
        drive = root.filePath("drive");
        WriteMessageFile(work + "/alpha", "1.VRX", { RootLine(1, "Alpha"), CounterLine(2, CRect(0, 0, 155, 150), 5, 7) });
        WriteMessageFile(work + "/beta", "Beta.VRX", { RootLine(1, "Beta"), CounterLine(2, CRect(0, 0, 155, 150), 5, 8) });
        ASSERT_TRUE(QDir().mkpath(work + "/plain folder"));
        ASSERT_TRUE(QDir().mkpath(work + "/.hidden"));
        WriteTextFile(work + "/notes.txt", "not a folder");
        WriteMessageFile(drive + "/MSG1/101", "1.VRX", { RootLine(1, "Slot"), ShapeLine(2, OBJ_LINE, CRect(0, 0, 40, 150), 0) });
        WriteMessageFile(drive + "/MSG1/102", "1.VRX", { RootLine(1, "Other"), CounterLine(2, CRect(0, 0, 155, 150), 5, 9) });
        // Volume 0 is the drive and volume 1 is "second drive", which is not made here; Open(pick)
        // walks the picker's tree in this same order.
        Drives::SetVolumeSource([this] {
            return std::vector<Drives::Volume> { { drive, false }, { root.filePath("second drive"), false } };
        });
        // Kept before the change so TearDown can put it back and later tests do not start inside
        // this temporary tree.
        previousFolder = FileSystem::CurrentFolder();
        // Without a main frame the work folder is the current folder.
        ASSERT_TRUE(FileSystem::SetCurrentFolder(work));
    }

    void TearDown() override
    {
        // Only a dialog that Open created has a window to destroy.
        if (dialog.GetSafeHwnd()) dialog.DestroyWindow();
        FileSystem::SetCurrentFolder(previousFolder);
        // Cleared so no later test lists volumes under a temporary root that no longer exists.
        Drives::SetVolumeSource(nullptr);
    }

    // Opens the dialog; in the drive picker the operator selects drive number pick and presses
    // Enter.
    void Open(int pick)
    {
        // Queued before Create, so it fires only once messages are pumped, while the picker is up
        // waiting for an answer.
        QTimer::singleShot(0, [this, pick] {
            DiskListDlg& picker = dialog.DrivePicker();
            HTREEITEM item = picker.DriveTree().GetRootItem();
            // With pick 1 the loop steps once, from the root item to the second volume.
            for (int i = 0; i < pick; ++i)
                item = picker.DriveTree().GetNextSiblingItem(item);
            picker.DriveTree().SelectItem(item);
            SimulateKey(VK_RETURN);
        });
        ASSERT_TRUE(dialog.Create(IDD_FILE_TRANSFER));
        PumpMessages();
    }

    // Returns -1 when no entry's text matches, so Centre's check names the missing text.
    int Index(CListCtrl& list, const QString& text)
    {
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItemText(i) == text) return i;
        return -1;
    }

    CPoint Centre(CListCtrl& list, const QString& text)
    {
        CRect rect;
        EXPECT_TRUE(list.GetItemRect(Index(list, text), &rect)) << text.toStdString();
        return rect.CenterPoint();
    }

    void Click(CListCtrl& list, CPoint point)
    {
        SimulateMouse(&list, WM_LBUTTONDOWN, point);
        SimulateMouse(&list, WM_LBUTTONUP, point);
    }

    // Presses on an entry and moves the mouse until the drag begins.
    void StartDrag(CListCtrl& list, const QString& text)
    {
        const CPoint from = Centre(list, text);
        SimulateMouse(&list, WM_LBUTTONDOWN, from);
        // A 12-pixel move with the button held is what starts the drag; the assert stops the test
        // if it did not.
        SimulateMouse(&list, WM_MOUSEMOVE, from + CPoint(12, 0));
        ASSERT_TRUE(dialog.IsDragging());
    }

    // Drags the entry onto an entry of the other list and releases it there.
    void Drop(CListCtrl& from, const QString& item, CListCtrl& to, const QString& onto)
    {
        StartDrag(from, item);
        SimulateMouse(&to, WM_MOUSEMOVE, Centre(to, onto));
        SimulateMouse(&to, WM_LBUTTONUP, Centre(to, onto));
    }

    // Reads the text of the dialog's control with this id.
    QString Line(UINT id) { return dialog.GetDlgItem(id)->GetWindowText(); }

    QTemporaryDir root;
    QString work;
    QString drive;
    QString previousFolder;
    CFileManageDlg dialog;
};
