#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QAbstractScrollArea;

// Takes files and folders dropped from the desktop (text/uri-list) on a
// list view and hands their local paths on, in drop order.
class FileDropTarget : public QObject {
    Q_OBJECT

public:
    using DropHandler = std::function<void(const QStringList &paths)>;

    // Owned by view.
    FileDropTarget(QAbstractScrollArea *view, DropHandler onDrop);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DropHandler m_onDrop;
};
