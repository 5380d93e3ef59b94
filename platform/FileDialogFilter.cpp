/*
 * Converts Win32 filter strings and default extensions into what the Qt file dialogs take and give
 * back.
 */
#include "FileDialogFilter.h"

#include <QFileInfo>
#include <QStringList>

QString ToDialogFilter(const QString& win32Filter)
{
    const QStringList parts = win32Filter.split(u'|');
    QStringList filters;
    // "bmp Files (*.bmp)|*.bmp||" splits into the name, "*.bmp" and two empty pieces; the empty
    // name of the second pair ends the list, and an odd last piece is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        if (name.isEmpty()) break;
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString suffix = QStringLiteral("(%1)").arg(patterns);
        // A name that already shows its patterns is kept; "Images" with "*.bmp;*.png" becomes
        // "Images (*.bmp *.png)".
        filters << (name.endsWith(suffix) ? name : QStringLiteral("%1 %2").arg(name, suffix));
    }
    return filters.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString& path, const QString& defaultExtension)
{
    QString extension = defaultExtension;
    if (extension.startsWith(u'.')) extension.remove(0, 1);
    // ".jpeg" becomes "jpe".
    extension.truncate(3);
    // A dot anywhere in the file name, not the folder part, counts as an extension already there.
    if (path.isEmpty() || extension.isEmpty() || QFileInfo(path).fileName().contains(u'.')) return path;
    return path + u'.' + extension;
}
