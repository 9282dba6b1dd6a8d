/*
 * Lets a scroll-area view take drops by filtering its viewport: drags that carry URLs are
 * accepted, and a drop hands the local paths from localPathsOfDrop to the handler.
 */
#include "FileDropTarget.h"

#include "DropCandidates.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>

#include <utility>

FileDropTarget::FileDropTarget(QAbstractScrollArea *view, DropHandler onDrop)
    : QObject(view), m_onDrop(std::move(onDrop))
{
    view->setAcceptDrops(true);
    // Drag events reach the viewport, not the view, so the viewport also accepts drops and carries
    // the filter.
    view->viewport()->setAcceptDrops(true);
    view->viewport()->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject * /*watched*/, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // A drag without URLs falls through to the viewport's own handling.
        if (!drag->mimeData()->hasUrls())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData()->hasUrls())
            return false;
        drop->acceptProposedAction();
        // The drop is accepted before the handler runs.
        m_onDrop(localPathsOfDrop(drop->mimeData()->urls()));
        return true;
    }
    default:
        return false;
    }
}
