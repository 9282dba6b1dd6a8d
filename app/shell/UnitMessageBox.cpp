/*
 * Builds and runs modal message boxes. RunBox sets the icon, title, plain text, buttons and
 * default, relabels the standard buttons from StdBoxTexts, and returns the button that was
 * clicked. A TPlacedMessageBox asks its placement function for a position when it is shown.
 * ShowMessageBox places a box at fixed coordinates. TNVMessageBox lets OnSetPos compute the
 * position from the box size, takes its title from the message type and picks the default button
 * itself.
 */
#include "UnitMessageBox.h"

#include <QAbstractButton>
#include <QShowEvent>

namespace {

QMessageBox::Icon IconFor(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enumerators.
    return QMessageBox::NoIcon;
}

void LabelButtons(QMessageBox& box)
{
    const TStdBoxTexts& texts = StdBoxTexts();
    const std::pair<QMessageBox::StandardButton, QString> labels[] = {
        {QMessageBox::Yes, texts.yes},
        {QMessageBox::No, texts.no},
        {QMessageBox::Ok, texts.ok},
        {QMessageBox::Cancel, texts.cancel},
    };
    for (const auto& [button, text] : labels) {
        // button() gives null for buttons the box lacks, so only the present ones are relabelled.
        if (QAbstractButton* widget = box.button(button))
            widget->setText(text);
    }
}

// Places itself once its size is known, just before it appears.
class TPlacedMessageBox : public QMessageBox
{
public:
    using Placement = std::function<QPoint(QSize)>;

    TPlacedMessageBox(QWidget* parent, Placement placement)
        : QMessageBox(parent)
        , FPlacement(std::move(placement))
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Placing after the base handling means frameGeometry is taken from the box as it is about
        // to appear.
        QMessageBox::showEvent(event);
        if (FPlacement)
            move(FPlacement(frameGeometry().size()));
    }

private:
    Placement FPlacement;
};

QMessageBox::StandardButton RunBox(QWidget* parent, TPlacedMessageBox::Placement placement,
                                   const QString& title, const QString& text, TMsgDlgType type,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    TPlacedMessageBox box(parent, std::move(placement));
    box.setIcon(IconFor(type));
    box.setWindowTitle(title);
    box.setText(text);
    // Plain text makes any markup-like characters in messages, such as in file names, show
    // literally.
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(buttons);
    box.setDefaultButton(defaultButton);
    LabelButtons(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton DefaultButtonOf(QMessageBox::StandardButtons buttons)
{
    // Ok is tried before Yes: Yes|No gives Yes, Ok|Cancel gives Ok, No|Cancel gives NoButton.
    for (QMessageBox::StandardButton candidate : {QMessageBox::Ok, QMessageBox::Yes}) {
        if (buttons.testFlag(candidate))
            return candidate;
    }
    return QMessageBox::NoButton;
}

} // namespace

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const QString& title, const QString& text,
                                           TMsgDlgType type, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton, int left, int top)
{
    TPlacedMessageBox::Placement placement;
    // Only -1 on both axes keeps the default placement; left 100 with top -1 places the box at
    // (100, -1).
    if (left != -1 || top != -1)
        placement = [left, top](QSize) { return QPoint(left, top); };
    return RunBox(parent, placement, title, text, type, buttons, defaultButton);
}

TNVMessageBox::TNVMessageBox(QWidget* owner)
    : QObject(owner)
    , FOwner(owner)
{
}

QMessageBox::StandardButton TNVMessageBox::MessageDlg(const QString& text, TMsgDlgType type,
                                                      QMessageBox::StandardButtons buttons)
{
    TPlacedMessageBox::Placement placement;
    if (OnSetPos) {
        // The lambda captures this, which stays valid because the modal box finishes inside
        // MessageDlg; x and y start at 0, so an OnSetPos that leaves them places the box at (0,
        // 0).
        placement = [this](QSize size) {
            int x = 0;
            int y = 0;
            OnSetPos(x, y, size.width(), size.height());
            return QPoint(x, y);
        };
    }
    return RunBox(FOwner, placement, StdBoxTexts().Title(type), text, type, buttons,
                  DefaultButtonOf(buttons));
}
