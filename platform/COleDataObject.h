#pragma once

#include "OleDataTransfer.h"

#include <QString>

#include <optional>

class QMimeData;

// Data received: from a drop or from the clipboard.
class COleDataObject
{
public:
    // The data of a drop; not owned, valid while the drop is handled.
    void Attach(const QMimeData* data) { m_data = data; }
    // The clipboard's data; false when there is no clipboard.
    bool AttachClipboard();
    void Release() { m_data = nullptr; }

    bool IsDataAvailable(UINT format) const;
    // The text offered, when there is any.
    std::optional<QString> GetText() const;

private:
    const QMimeData* m_data = nullptr;
};
