#pragma once

#include "CommitStaging.h"
#include "FolderLock.h"

#include <QString>

// A folder held for one commit or read: no other commit runs in it meanwhile (a second one waits
// a while for its turn), and a commit that died there has been completed or undone first, so the
// folder holds one whole message.
class HeldFolder
{
public:
    enum class State {
        Ready,
        // Another holder kept the folder past the wait.
        Busy,
        // The folder cannot be opened or held.
        Failed,
        // What a dead commit left without a record could not be cleared away (a removal failed, as
        // on a read-only drive or in another user's leftovers): the folder holds one whole message.
        Unfinished,
        // A dead commit could not be completed (a rename failed): what it had moved was put back,
        // so the folder holds the old message whole; its record and the new files stay for a later
        // holder, which completes it.
        UncompletedOldWhole,
        // A dead commit could neither be completed nor put back: the folder holds part of the old
        // message and part of the new one; its record stays for a later holder, which completes it.
        UncompletedMixed,
        // A dead commit could neither be completed nor put back, but none of its files came in: the
        // folder holds the old message but for the files it set aside; its record stays for a later
        // holder, which completes it.
        UncompletedOldSetAside,
        // Every file of a dead commit is in, but making that durable or deleting what it set aside
        // failed: the folder holds the new message; its record stays for a later holder to finish.
        UncompletedNewWhole,
        // What a dead commit left is not as a commit of ours leaves it (a link, a damaged record):
        // nothing was changed, and no commit can run until that is cleared away.
        Blocked,
        // The folder is a link, or one was put on the way to it while it was awaited: nothing was
        // changed, and the link is not followed.
        Link,
    };

    // What the holder does in the folder. A reader needs only a whole message: a staging folder
    // left without a record that cannot be removed (a read-only drive) keeps it from nothing.
    enum class Use { Write, Read };

    // folder: ends with '/'. lastFile: the file that stands for the whole folder, as commits into
    // it name it (FolderCommit). When the folder is Failed, Unfinished or one of the Uncompleted
    // states, the file layer's last error says why.
    HeldFolder(QString folder, const QString& lastFile, Use use = Use::Write);

    State GetState() const { return m_state; }
    // The folder, ending with '/'.
    const QString& Path() const { return m_folder; }
    // The link that made the state Link.
    const QString& LinkFound() const { return m_lock.LinkFound(); }

private:
    QString m_folder;
    FolderLock m_lock;
    State m_state = State::Failed;
};
