#pragma once

#include "OleDataTransfer.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CWnd;
class QMimeData;

// Data offered to other programs, on the clipboard or by dragging. Text is offered as Unicode
// text, which every program reads whole whatever its code page.
class COleDataSource
{
public:
    COleDataSource();
    ~COleDataSource();
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    void CacheText(const QString& text);
    std::optional<QString> CachedText() const { return m_text; }

    // Hands the data to the clipboard.
    void SetClipboard();
    // Runs a drag of the data from the window until it is dropped or given up; the effect the
    // drop target chose, DROPEFFECT_NONE when there was no drop.
    DROPEFFECT DoDragDrop(CWnd* source, DROPEFFECT allowed);
    // The data in the toolkit's form, for the clipboard or a drag.
    std::unique_ptr<QMimeData> MimeData() const;

private:
    std::optional<QString> m_text;
};

// How a drag runs: the toolkit's drag by default; tests put a scripted one in place, since a
// real drag waits for the mouse. Answers the runner it replaces.
using DragRunner = std::function<DROPEFFECT(CWnd* source, const COleDataSource& data, DROPEFFECT allowed)>;
DragRunner SetDragRunner(DragRunner runner);
