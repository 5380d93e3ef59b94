#include "CGridCtrl.h"

#include "AnsiCodePage.h"
#include "AtomicFile.h"
#include "FileSystem.h"
#include "GdiConstants.h"
#include "Prompts.h"

#include <QStringList>

namespace {
// Text files of a grid beyond this size are not read: no grid of cells holds that much.
constexpr std::size_t kMaxGridFileBytes = 64 * 1024 * 1024;

// The fields of one line: the text split at each separator, an empty last field dropped.
QStringList SplitFields(const QString& line, QChar separator)
{
    QStringList fields = line.split(separator);
    if (fields.last().isEmpty()) fields.removeLast();
    return fields;
}
}

bool CGridCtrl::Save(const QString& fileName, QChar separator)
{
    // Lines end as the runtime's text mode ends them on the system the files are made for.
    QString text;
    for (int row = 0; row < m_nRows; row++) {
        for (int col = 0; col < m_nCols; col++) {
            text += GetItemText(row, col);
            if (col < m_nCols - 1) text += separator;
        }
        text += QStringLiteral("\r\n");
    }
    const std::string bytes = ToAnsi(text);
    if (!WriteFileAtomically(fileName, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
        AfxMessageBox(QStringLiteral("Unable to save grid list"), MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

bool CGridCtrl::Load(const QString& fileName, QChar separator)
{
    if (m_bVirtualMode) return false;
    if (FileSystem::KindOf(fileName) != FileSystem::EntryKind::File) {
        AfxMessageBox(QStringLiteral("Cannot open \"%1\".").arg(fileName), MB_OK | MB_ICONERROR);
        return false;
    }
    const std::optional<std::string> bytes = FileSystem::ReadFile(fileName, kMaxGridFileBytes);
    if (!bytes) {
        AfxMessageBox(QStringLiteral("Unable to load grid data"), MB_OK | MB_ICONERROR);
        return false;
    }

    DeleteAllItems();
    // Lines of any length: the whole file is read, so a long line comes back as one row.
    QStringList lines = FromAnsi(*bytes).split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    for (int n = 0; n < lines.size(); n++) {
        QString line = lines[n];
        if (line.endsWith('\r')) line.chop(1);
        const QStringList fields = SplitFields(line, separator);
        if (n == 0) {
            for (const QString& heading : fields)
                InsertColumn(heading, DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1);
            continue;
        }
        const int row = InsertRow(fields.isEmpty() ? QString() : fields.first(), -1);
        for (int col = 1; col < fields.size(); col++)
            SetItemText(row, col, fields[col]);
    }
    AutoSizeColumns(static_cast<UINT>(m_nAutoSizeColumnStyle));
    return true;
}
