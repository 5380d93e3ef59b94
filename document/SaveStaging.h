#pragma once

#include "CommitRecord.h"
#include "ReplaceableHook.h"

#include <QString>

#include <functional>

// The staging folder of a message folder, one per folder: the staged files of a save or copy, the
// files its commit moves aside (under their own names and sub-folders) and the record of the
// commit. The renames of a commit look at the folder as it stands, so running them again after a
// cut-off commit completes it.
class SaveStaging
{
public:
    // folder: the message folder, ending with '/'.
    explicit SaveStaging(QString folder);

    // The staging folder's name in the message folder.
    static const QString& Name();

    // Where the staged files are written, ending with '/'; made by Create.
    QString NewFiles() const;
    // Makes an empty staging folder; false when one is left or cannot be made.
    bool Create();
    // Deals with what a save or copy that died here left: completes a recorded commit (or, when
    // that cannot be done, undoes it) and removes the staging folder. False when a commit stays
    // half done or what stands at the staging folder's name cannot be removed.
    bool Settle();
    // Removes the staging folder unless it holds the record of a commit.
    void DiscardUnrecorded();

    // Makes the staged files durable, then the record; false (and no record) when it cannot.
    bool Record(const CommitRecord& record);
    // Moves every leaving file aside, then every staged file in; false at the first rename that fails.
    bool CarryOut(const CommitRecord& record);
    // Puts back what CarryOut did; false when a file cannot be put back, and once the last staged
    // file is in (it replaces its old file in one rename).
    bool Undo(const CommitRecord& record);
    // Once the renames are durable, removes the record and then the staging folder; false when
    // something of it stays.
    bool Finish();

private:
    QString RecordPath() const;
    QString Aside() const;

    QString m_folder;
    QString m_root;
};

// The steps of a commit that change what stands on the disk.
enum class CommitStep { StagedFilesFlushed, RecordWritten, MovedAside, MovedIn, RenamesFlushed, RecordRemoved };
// Called after each step; tests replace it to cut a commit off there.
ReplaceableHook<std::function<void(CommitStep)>>& CommitStepHook();
