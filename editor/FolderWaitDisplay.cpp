/*
 * Shows the operator a folder wait for as long as this object lives, by replacing FolderLock's
 * waiting handler. A wait start brings a wait cursor and a status message in the first pane. Its
 * end restores that pane's text and layout. The destructor puts back the handler that the
 * constructor replaced.
 */
#include "FolderWaitDisplay.h"

#include "CStatusBar.h"
#include "FolderNotice.h"

namespace {

constexpr int kMessagePane = 0;

} // namespace

FolderWaitDisplay::FolderWaitDisplay(CStatusBar& statusBar)
    : m_statusBar(statusBar)
{
    // The handler captures this, and the destructor restores the previous handler so it is not
    // called after destruction.
    m_replaced = FolderLock::SetWaiting([this](const QString& folder, bool waiting) { OnWaiting(folder, waiting); });
}

FolderWaitDisplay::~FolderWaitDisplay()
{
    FolderLock::SetWaiting(std::move(m_replaced));
}

void FolderWaitDisplay::OnWaiting(const QString& folder, bool waiting)
{
    if (!waiting) {
        // An end with no wait in progress is ignored; m_cursor marks whether a wait is shown.
        if (!m_cursor) return;
        m_cursor.reset();
        m_statusBar.SetPaneInfo(kMessagePane, m_paneBefore.id, m_paneBefore.style, m_paneBefore.width);
        m_statusBar.SetPaneText(kMessagePane, m_textBefore);
        return;
    }
    // Pane state is saved only on the first notice, so a repeated notice cannot save the waiting
    // text as the text to restore.
    if (!m_cursor) {
        m_cursor.emplace();
        m_textBefore = m_statusBar.GetPaneText(kMessagePane);
        // The pane takes the room of the bar while the wait lasts, so the folder's name shows whole.
        PaneInfo& before = m_paneBefore;
        m_statusBar.GetPaneInfo(kMessagePane, before.id, before.style, before.width);
        m_statusBar.SetPaneInfo(kMessagePane, before.id, SBPS_NOBORDERS | SBPS_STRETCH, before.width);
        m_statusBar.SetPaneText(kMessagePane,
            QStringLiteral("Waiting for \"%1\": another program holds it to save, copy or open a message.")
                .arg(ShownFolder(folder)));
    }
    // Every notice of an ongoing wait repaints, including repeats.
    PaintWhileWaiting();
}
