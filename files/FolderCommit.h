#pragma once

#include "CommitStaging.h"
#include "HeldFolder.h"
#include "ListedFolder.h"

#include <QString>
#include <QStringList>

// Puts the files of one save or copy into a folder all together or not at all. The files are
// written into the folder's staging folder (same file system, so moving them is a rename), each
// without a flush of its own. Commit makes all of them durable with one flush, writes down what it
// is about to do, moves aside every file that a new one replaces or that the clean-up removes,
// moves the new files in, and only then deletes what was moved aside; a failure on the way puts
// everything back, and a commit cut off by a killed program or a power cut is completed from what
// it wrote down by the next holder of the folder (HeldFolder).
class FolderCommit
{
public:
    enum class Result {
        Done,
        // Nothing was changed and no record stays: the folder holds what it held.
        Unchanged,
        // The commit was recorded, but neither done nor undone (a flush, a rename or the removal
        // of its record failed): the record stays, and the next holder of the folder completes the
        // commit. Until then the folder may hold some of the files that leave and some that come.
        Interrupted,
        // Every file is in place, but the flush that makes that durable failed: the record stays,
        // and the next holder finishes the commit, which moves nothing.
        NotDurable,
        // Every file is in place, durably, but a file set aside or the record could not be removed:
        // the record stays, and the next holder clears away what is left.
        NotCleared,
    };

    // held: a folder held and Ready for the whole commit. lastFile: the file that stands for the
    // whole folder; it comes in last, in one rename over its old self, and its other spellings
    // (in any case) leave only after it is in, so the folder never lacks one.
    FolderCommit(const HeldFolder& held, QString lastFile);
    ~FolderCommit();
    FolderCommit(const FolderCommit&) = delete;
    FolderCommit& operator=(const FolderCommit&) = delete;

    // Names a commit keeps for itself directly in a folder: its staging folder (in any case, for a
    // drive that ignores case) and the temporary names it clears away as leftovers. A file of the
    // operator's under one of them would stop the commit or be deleted by it.
    static bool IsOwnName(const QString& name);

    // Makes the staging folder; false when it cannot be made.
    bool Begin();
    // Where the files of the commit are written, ending with '/'.
    const QString& StagingFolder() const { return m_newFiles; }
    // The file of the name, directly in the folder, goes at Commit; a link there stops the commit.
    void Remove(const QString& name);

    // A file that replaces another keeps its permissions; a new file gets the usual ones.
    // Temporary files that a write killed midway left at the top of the folder go too.
    Result Commit();
    // The same, with the folder as the caller listed it while holding it.
    Result Commit(const ListedFolder& present);
    // The entry (a folder, a link, a pipe...) that stood where a new file must go, when Commit left
    // the folder unchanged for that; empty otherwise.
    const QString& Obstacle() const { return m_obstacle; }

private:
    // What a commit that failed once it began left: Interrupted while its record stays, else Unchanged.
    Result Failed() const;

    QString m_folder;
    QString m_lastFile;
    CommitStaging m_staging;
    QString m_newFiles;
    QString m_obstacle;
    // Names of entries directly in the folder.
    QStringList m_removals;
};
