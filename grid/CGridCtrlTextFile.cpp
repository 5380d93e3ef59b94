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

void CGridCtrl::AppendHeadingColumns(const QStringList& headings, UINT nFormat)
{
    // The columns InsertColumn would append one by one, made in one step.
    if (headings.isEmpty()) return;
    if (m_nRows < 1) SetRowCount(1);
    const int first = m_nCols;
    SetColumnCount(first + static_cast<int>(headings.size()));
    for (int col = first; col < m_nCols; col++) {
        const QString& heading = headings[col - first];
        SetItemText(0, col, heading);
        for (int row = 0; row < m_nRows; row++)
            SetItemFormat(row, col, nFormat);
        m_arColWidths[static_cast<size_t>(m_arColOrder[static_cast<size_t>(col)])]
            = GetTextExtent(0, col, heading).cx;
    }
    ResetScrollBars();
}

void CGridCtrl::AppendTextRows(const std::vector<QStringList>& rows)
{
    // The rows InsertRow would append one by one, made in one step: each row's heading is its
    // first field, and sets its height as InsertRow does.
    if (rows.empty()) return;
    if (m_nCols < 1) SetColumnCount(1);
    const int first = m_nRows;
    SetRowCount(first + static_cast<int>(rows.size()));
    for (int row = first; row < m_nRows; row++) {
        const QStringList& fields = rows[static_cast<size_t>(row - first)];
        const QString heading = fields.value(0);
        for (int col = 0; col < std::max<int>(1, static_cast<int>(fields.size())); col++)
            SetItemText(row, col, fields.value(col));
        m_arRowHeights[static_cast<size_t>(row)]
            = heading.isEmpty() ? m_cellFixedRowDef.GetHeight() : GetTextExtent(row, 0, heading).cy;
    }
    ResetScrollBars();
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

    // Lines of any length: the whole file is read, so a long line comes back as one row. Columns
    // and rows are made in one step each, so a damaged file of very many separators or lines is
    // read in time proportional to its length.
    QStringList lines = FromAnsi(*bytes).split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    std::vector<QStringList> table;
    table.reserve(static_cast<size_t>(lines.size()));
    for (QString& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
        table.push_back(SplitFields(line, separator));
    }

    DeleteAllItems();
    if (!table.empty()) {
        AppendHeadingColumns(table.front(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        table.erase(table.begin());
        AppendTextRows(table);
    }
    AutoSizeColumns(static_cast<UINT>(m_nAutoSizeColumnStyle));
    return true;
}
