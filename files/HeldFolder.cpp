#include "HeldFolder.h"

#include "FileSystem.h"

namespace {

// Far longer than a save of the largest message takes.
constexpr std::chrono::seconds kPatience { 10 };

// The lock, with the last error cleared first: a folder that cannot be held or put right leaves
// its own reason there, and no earlier one.
FolderLock HoldAfresh(const QString& folder)
{
    FileSystem::SetLastError(0);
    return FolderLock(folder, kPatience);
}

} // namespace

HeldFolder::HeldFolder(QString folder, const QString& lastFile, Use use)
    : m_folder(std::move(folder))
    , m_lock(HoldAfresh(m_folder))
{
    switch (m_lock.GetState()) {
    case FolderLock::State::Held:
        switch (CommitStaging(m_folder).Recover(lastFile)) {
        case CommitStaging::Recovery::Done:
            m_state = State::Ready;
            break;
        case CommitStaging::Recovery::Refused:
        case CommitStaging::Recovery::Damaged:
            m_state = State::Blocked;
            break;
        case CommitStaging::Recovery::Uncleared:
            m_state = use == Use::Read ? State::Ready : State::Unfinished;
            break;
        case CommitStaging::Recovery::PutBack:
            m_state = State::UncompletedOldWhole;
            break;
        case CommitStaging::Recovery::Mixed:
            m_state = State::UncompletedMixed;
            break;
        case CommitStaging::Recovery::SetAside:
            m_state = State::UncompletedOldSetAside;
            break;
        case CommitStaging::Recovery::NotFinished:
            m_state = State::UncompletedNewWhole;
            break;
        }
        break;
    case FolderLock::State::Busy:
        m_state = State::Busy;
        break;
    case FolderLock::State::Link:
        m_state = State::Link;
        break;
    case FolderLock::State::Failed:
        break;
    }
}
