/*
 * Shows a scoped wait cursor and lets painting run while the program is busy.
 */
#include "WaitingDisplay.h"

#include "PostedMessageQueue.h"
#include "X11CloseRequests.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>

WaitCursorEverywhere::WaitCursorEverywhere()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursorEverywhere::~WaitCursorEverywhere()
{
    QApplication::restoreOverrideCursor();
}

void PaintWhileWaiting()
{
    KeepX11CloseRequestsWhileHeld();
    const PostedMessageQueue::Wait wait;
    // Excluding user input keeps clicks and keys queued until the waiting command ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
