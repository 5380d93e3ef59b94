/*
 * Asks the toolkit for the generic, writable per-user configuration location.
 */
#include "UserConfigFolder.h"

#include <QStandardPaths>

QString UserConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
