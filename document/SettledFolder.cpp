#include "SettledFolder.h"

#include "SaveStaging.h"

namespace {

// Far longer than a save of the largest message takes.
constexpr std::chrono::seconds kPatience { 10 };

} // namespace

SettledFolder::SettledFolder(const QString& folder) : m_lock(folder, kPatience)
{
    switch (m_lock.GetState()) {
    case FolderLock::State::Held:
        m_state = SaveStaging(folder).Settle() ? State::Ready : State::Failed;
        break;
    case FolderLock::State::Busy:
        m_state = State::Busy;
        break;
    case FolderLock::State::Failed:
        break;
    }
}
