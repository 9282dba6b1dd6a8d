/*
 * Swallows key presses whose printable character the rule refuses, given the edit's current text.
 */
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
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString typed = key->text();
    // Shortcuts, editing and navigation keys are the edit's own business.
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Objects other than a QLineEdit, keys with no text, non-printable characters and Ctrl, Alt or
    // Meta combinations pass untouched.
    if (edit == nullptr || typed.isEmpty() || !typed.front().isPrint() || shortcut)
        return false;
    // Returning true drops the key; only the first character of the typed text is checked.
    return !m_accept(edit->text(), typed.front());
}
