/*
 * Reads text out of a drop's or the clipboard's MIME data.
 */
#include "COleDataObject.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool COleDataObject::AttachClipboard()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    m_data = clipboard ? clipboard->mimeData() : nullptr;
    return m_data != nullptr;
}

bool COleDataObject::IsDataAvailable(UINT format) const
{
    // Every format other than CF_TEXT is answered false, as is any format with no data attached.
    return format == CF_TEXT && m_data && m_data->hasText();
}

std::optional<QString> COleDataObject::GetText() const
{
    if (!IsDataAvailable(CF_TEXT)) return std::nullopt;
    return m_data->text();
}
