#include "CharKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

CharKeyFilter::CharKeyFilter(QObject *edit, Rule accept) : QObject(edit), m_accept(std::move(accept))
{
    edit->installEventFilter(this);
}

bool CharKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *edit = qobject_cast<QLineEdit *>(watched);
    const QString typed = static_cast<QKeyEvent *>(event)->text();
    if (edit == nullptr || typed.isEmpty())
        return false;
    return !m_accept(edit->text(), typed.front());
}
