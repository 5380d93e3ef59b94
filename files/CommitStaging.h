#pragma once

#include "CommitRecord.h"
#include "FileSystem.h"
#include "ReplaceableHook.h"

#include <QString>

#include <functional>
#include <optional>

// The staging folder of a folder that commits take turns in, one per folder: the staged files of
// a commit, the files it moves aside (under their own names) and its record. The renames look at
// the folder as it stands, so running them again after a cut-off commit completes it.
class CommitStaging
{
public:
    // What Recover found and did.
    enum class Recovery {
        // Nothing was left, or what was left is cleared away.
        Done,
        // The staging folder holds a link, files set aside without a record, anything its record
        // does not name, or a record that no commit of ours writes: nothing was changed.
        Refused,
        // The record cannot be read: nothing was changed.
        Damaged,
        // The recorded commit could not be completed (a rename failed), and what it had moved was
        // put back: the folder holds the old message whole, and the record and the staged files stay
        // for a later holder to complete the commit.
        PutBack,
        // The recorded commit could neither be completed nor put back: the folder holds part of
        // the old message and part of the new one, and the record stays for a later holder.
        Mixed,
        // The recorded commit could neither be completed nor put back, but no file of it is in: the
        // folder holds the old message but for the files set aside, and the record stays.
        SetAside,
        // Every file of the recorded commit is in, but making that durable or deleting what it set
        // aside failed: the folder holds the new message, and the record stays for a later holder.
        NotFinished,
        // No commit was recorded (or its record is gone once it was complete), so the folder holds
        // one whole message, but the staging folder could not be removed (a read-only drive).
        Uncleared,
    };

    // folder: the folder the commit goes into, ending with '/'.
    explicit CommitStaging(QString folder);

    // The staging folder's name in the folder.
    static const QString& Name();

    // Where the staged files are written, ending with '/'; made by Create.
    const QString& NewFiles() const { return m_newFiles; }
    // Makes an empty staging folder; false when one is left or cannot be made.
    bool Create();
    // Deals with what a commit that died here left: completes a recorded commit and removes the
    // staging folder; when it cannot be completed, puts back what it can and keeps the record and
    // the staged files. Every entry a rename would go through is checked first: a link or a
    // stranger anywhere in it, or a state no commit of ours leaves, changes nothing, on either side.
    // lastFile: the file that stands for the whole folder, which the commit brings in last: the
    // only one a record of ours brings in over its old self.
    Recovery Recover(const QString& lastFile);
    // Removes the staging folder unless it holds the record of a commit or files set aside.
    void DiscardUnrecorded();

    // Makes the staged files durable, then the record; false (and no record) when it cannot.
    bool Record(const CommitRecord& record);
    // Moves the leaving files aside, the staged files in, then the last-leaving files aside;
    // false at the first rename that fails or at a link where a rename would go.
    bool CarryOut(const CommitRecord& record);
    // Puts back what CarryOut did, never over a file that came in: false when a file that came in
    // cannot go back (then no old file goes back either) or an old one cannot, and once the last
    // staged file is in (it replaces its old file in one rename).
    bool Undo(const CommitRecord& record);
    // How far Finish went.
    enum class Finishing {
        // The record is gone: a staging folder left behind is cleared away by the next holder.
        Done,
        // The flush that makes the renames durable failed: the record stays to complete them.
        NotDurable,
        // The renames are durable, but a file set aside or the record could not be removed.
        NotCleared,
    };
    // Once the renames are durable, deletes the files the record set aside, then removes the record
    // and the staging folder while they are still this commit's own.
    Finishing Finish(const CommitRecord& record);
    // Once Undo put everything back: removes the record, so that no holder of the folder completes
    // the commit that was undone; the staging folder goes with DiscardUnrecorded.
    void Abandon();
    // True while the record this commit wrote or recovered stands in the staging folder: the next
    // holder of the folder completes that commit.
    bool HoldsRecord() const;

private:
    QString RecordPath() const;
    // Removes a staging folder that holds no record; Refused when it holds files set aside or
    // anything a commit cut off before its record does not leave, Uncleared when it cannot be removed.
    Recovery RemoveUnrecorded();
    bool HoldsOnlyWhatACommitLeavesBeforeItsRecord() const;
    // True when the staging folder and the folder stand as a commit of the record leaves them at
    // some point: no link where a rename goes, nothing in the staging folder that the record does
    // not name, no file that came in lost, and no staged file that would replace one never set aside.
    bool LeftAsTheRecordSays(const CommitRecord& record, const QString& lastFile) const;
    bool LastIsIn(const CommitRecord& record) const;
    // True when a staged file of the record has come into the folder.
    bool AnyIsIn(const CommitRecord& record) const;
    // Removes the record when it is still the one this commit wrote or recovered; another holder
    // may have written its own meanwhile, on a drive whose lock failed.
    bool RemoveOwnRecord();

    QString m_folder;
    QString m_root;
    QString m_newFiles;
    // Where the leaving files go, under their own names, ending with '/'.
    QString m_aside;
    // The record as this commit wrote or found it.
    std::optional<FileSystem::FileStamp> m_recordStamp;
};

// The steps of a commit that change what stands on the disk.
enum class CommitStep {
    StagedFilesFlushed,
    RecordWritten,
    MovedAside,
    MovedIn,
    RenamesFlushed,
    SetAsideDeleted,
    RecordRemoved,
};
// Called after each step; tests replace it to cut a commit off there.
ReplaceableHook<std::function<void(CommitStep)>>& CommitStepHook();
