/*
 * Runs modal QMessageBoxes with an icon by kind, plain text, and standard buttons relabelled from
 * stdBoxTexts. Both showMessageBox and MessageBox::messageDlg go through runBox and
 * PlacedMessageBox, which moves itself in showEvent. showMessageBox places the box at fixed
 * coordinates, while a MessageBox object asks its onSetPos callback for the corner.
 */
#include "MessageBox.h"

#include <QAbstractButton>
#include <QShowEvent>

namespace {

QMessageBox::Icon iconFor(MessageKind type)
{
    switch (type) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the four kinds.
    return QMessageBox::NoIcon;
}

void labelButtons(QMessageBox& box)
{
    const StdBoxTexts& texts = stdBoxTexts();
    const std::pair<QMessageBox::StandardButton, QString> labels[] = {
        {QMessageBox::Yes, texts.yes},
        {QMessageBox::No, texts.no},
        {QMessageBox::Ok, texts.ok},
        {QMessageBox::Cancel, texts.cancel},
    };
    for (const auto& [button, text] : labels) {
        // Only buttons present in the box are relabelled.
        if (QAbstractButton* widget = box.button(button))
            widget->setText(text);
    }
}

// Places itself once its size is known, just before it appears.
class PlacedMessageBox : public QMessageBox
{
public:
    using Placement = std::function<QPoint(QSize)>;

    PlacedMessageBox(QWidget* parent, Placement placement)
        : QMessageBox(parent)
        , m_placement(std::move(placement))
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // The base showEvent runs first; the placement then gets the size of the frame geometry,
        // which includes the window frame.
        QMessageBox::showEvent(event);
        if (m_placement)
            move(m_placement(frameGeometry().size()));
    }

private:
    Placement m_placement;
};

QMessageBox::StandardButton runBox(QWidget* parent, PlacedMessageBox::Placement placement,
                                   const QString& title, const QString& text, MessageKind type,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    PlacedMessageBox box(parent, std::move(placement));
    box.setIcon(iconFor(type));
    box.setWindowTitle(title);
    box.setText(text);
    // Plain text keeps markup in a message from being interpreted.
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(buttons);
    box.setDefaultButton(defaultButton);
    labelButtons(box);
    // exec returns the value of the clicked standard button.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton defaultButtonOf(QMessageBox::StandardButtons buttons)
{
    // Ok wins over Yes; with neither, as in No|Cancel, there is no default button.
    for (QMessageBox::StandardButton candidate : {QMessageBox::Ok, QMessageBox::Yes}) {
        if (buttons.testFlag(candidate))
            return candidate;
    }
    return QMessageBox::NoButton;
}

} // namespace

QMessageBox::StandardButton showMessageBox(QWidget* parent, const QString& title, const QString& text,
                                           MessageKind type, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton, int left, int top)
{
    PlacedMessageBox::Placement placement;
    // Either coordinate other than -1 fixes both; left 100 with top -1 puts the box at (100, -1).
    // Without a placement, Qt places the box itself.
    if (left != -1 || top != -1)
        placement = [left, top](QSize) { return QPoint(left, top); };
    return runBox(parent, placement, title, text, type, buttons, defaultButton);
}

MessageBox::MessageBox(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
{
}

QMessageBox::StandardButton MessageBox::messageDlg(const QString& text, MessageKind type,
                                                      QMessageBox::StandardButtons buttons)
{
    PlacedMessageBox::Placement placement;
    if (onSetPos) {
        // onSetPos gets x and y starting at 0 with the box's width and height, and writes the
        // top-left corner into x and y.
        placement = [this](QSize size) {
            int x = 0;
            int y = 0;
            onSetPos(x, y, size.width(), size.height());
            return QPoint(x, y);
        };
    }
    // The title is the standard text for the kind, and the default button is Ok or Yes if offered.
    return runBox(m_owner, placement, stdBoxTexts().Title(type), text, type, buttons,
                  defaultButtonOf(buttons));
}
