/*
 * Packs the cached text into MIME data for the clipboard or a drag. Drags go through a replaceable
 * runner whose default is a toolkit drag, and effects are translated both ways between DROPEFFECT
 * bits and toolkit actions.
 */
#include "COleDataSource.h"

#include "CWnd.h"
#include "ReplaceableHook.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

namespace {

Qt::DropActions ToActions(DROPEFFECT effects)
{
    Qt::DropActions actions;
    // Each allowed effect bit adds its action; no bits give an empty set.
    if (effects & DROPEFFECT_COPY) actions |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK) actions |= Qt::LinkAction;
    return actions;
}

DROPEFFECT FromAction(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return DROPEFFECT_COPY;
    case Qt::MoveAction:
    // A move carried out by the target is reported to the source as DROPEFFECT_MOVE as well.
    case Qt::TargetMoveAction:
        return DROPEFFECT_MOVE;
    case Qt::LinkAction:
        return DROPEFFECT_LINK;
    default:
        return DROPEFFECT_NONE;
    }
}

DROPEFFECT ToolkitDrag(CWnd* source, const COleDataSource& data, DROPEFFECT allowed)
{
    QWidget* widget = source ? source->ClientWidget() : nullptr;
    // A source with no window or client widget has nothing to drag from, so there is no drop.
    if (!widget) return DROPEFFECT_NONE;
    auto* drag = new QDrag(widget);
    // A fresh QMimeData is made, and the drag takes it over, hence the release.
    drag->setMimeData(data.MimeData().release());
    // exec runs until the data is dropped or the drag is given up.
    return FromAction(drag->exec(ToActions(allowed)));
}

ReplaceableHook<DragRunner>& Runner()
{
    // The hook is made on first use with the toolkit drag as its runner.
    static ReplaceableHook<DragRunner> runner(ToolkitDrag);
    return runner;
}

} // namespace

DragRunner SetDragRunner(DragRunner runner)
{
    return Runner().Replace(std::move(runner));
}

COleDataSource::COleDataSource() = default;

COleDataSource::~COleDataSource() = default;

void COleDataSource::CacheText(const QString& text)
{
    m_text = text;
}

std::unique_ptr<QMimeData> COleDataSource::MimeData() const
{
    auto mime = std::make_unique<QMimeData>();
    if (m_text) mime->setText(*m_text);
    return mime;
}

void COleDataSource::SetClipboard()
{
    // The clipboard takes over a fresh QMimeData; with no clipboard nothing happens.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setMimeData(MimeData().release());
}

DROPEFFECT COleDataSource::DoDragDrop(CWnd* source, DROPEFFECT allowed)
{
    return Runner().Active()(source, *this, allowed);
}
