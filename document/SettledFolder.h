#pragma once

#include "FolderLock.h"

#include <QString>

// A message folder held for one save, copy or read: no other save runs in it meanwhile (a second
// one waits a while for its turn), and a save that died there has been completed or undone first,
// so the folder holds one whole message.
class SettledFolder
{
public:
    enum class State { Ready, Busy, Failed };

    // folder: ends with '/'.
    explicit SettledFolder(const QString& folder);

    // Ready; Busy when another save kept the folder too long; Failed when the folder cannot be
    // held or what a dead save left in it cannot be put right.
    State GetState() const { return m_state; }

private:
    FolderLock m_lock;
    State m_state = State::Failed;
};
