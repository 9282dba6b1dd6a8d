/*
 * Label that passes its link address to opener on a left click released inside it.
 */
#include "LinkLabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::setLinkAddress(const QString& address)
{
    m_linkAddress = address;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing outside the label cancels the click, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && !m_linkAddress.isEmpty()) {
        opener(m_linkAddress);
    }
}
