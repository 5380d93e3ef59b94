#pragma once

#include "FolderLock.h"
#include "WaitingDisplay.h"

#include "WinTypes.h"

#include <QString>

#include <optional>

class CStatusBar;

// While the editor waits for a message folder that another editor or program holds (Open, Save,
// a copy), the operator sees it: the wait cursor, and in the first pane of the status bar what is
// waited for and why; the windows keep being painted. Everything goes back as the wait ends.
class FolderWaitDisplay
{
public:
    explicit FolderWaitDisplay(CStatusBar& statusBar);
    ~FolderWaitDisplay();
    FolderWaitDisplay(const FolderWaitDisplay&) = delete;
    FolderWaitDisplay& operator=(const FolderWaitDisplay&) = delete;

private:
    void OnWaiting(const QString& folder, bool waiting);

    CStatusBar& m_statusBar;
    std::optional<WaitCursorEverywhere> m_cursor;
    QString m_textBefore;
    struct PaneInfo
    {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
    };
    PaneInfo m_paneBefore;
    FolderLock::Waiting m_replaced;
};
