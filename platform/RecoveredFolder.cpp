/*
 * Locks a folder, waiting up to ten seconds for it, and while the lock is held runs the commit
 * staging's recovery on it. The lock's outcome and the recovery's outcome combine into the one
 * folder state.
 */
#include "RecoveredFolder.h"

namespace {

// Far longer than a save of the largest message takes.
constexpr std::chrono::seconds kPatience { 10 };

} // namespace

RecoveredFolder::RecoveredFolder(QString folder) : m_folder(std::move(folder)), m_lock(m_folder, kPatience)
{
    switch (m_lock.GetState()) {
    case FolderLock::State::Held:
        switch (CommitStaging(m_folder).Recover()) {
        case CommitStaging::Recovery::Done:
            m_state = State::Ready;
            break;
        case CommitStaging::Recovery::Refused:
        case CommitStaging::Recovery::Damaged:
            m_state = State::Blocked;
            break;
        case CommitStaging::Recovery::Failed:
            m_state = State::Unfinished;
            break;
        }
        break;
    case FolderLock::State::Busy:
        m_state = State::Busy;
        break;
    // A lock that failed sets no state here.
    case FolderLock::State::Failed:
        break;
    }
}
