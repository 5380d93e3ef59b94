#include "WaitingDisplay.h"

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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
