/*
 * Lets a rule veto key presses on a line edit: the filter is parented to the edit and installed on
 * it, and each key press hands the rule the edit's current text and the first typed character.
 */
#include "CharKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

TCharKeyFilter::TCharKeyFilter(QObject *edit, Rule accept) : QObject(edit), FAccept(std::move(accept))
{
    edit->installEventFilter(this);
}

bool TCharKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *edit = qobject_cast<QLineEdit *>(watched);
    const QString typed = static_cast<QKeyEvent *>(event)->text();
    if (edit == nullptr || typed.isEmpty())
        return false;
    // Returning true eats the key, so a refusing rule stops the character from reaching the edit;
    // presses that type no text always pass.
    return !FAccept(edit->text(), typed.front());
}
