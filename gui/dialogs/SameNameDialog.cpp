/*
 * Asks how to handle an output name that is already taken, with four buttons that each end the
 * modal loop with their own SameName result. For each collision the caller calls initialize for
 * the tip and whether Apply to all is offered, then setFileName for the path, then showModal;
 * getApplyToALL tells afterwards whether the answer is to be reused.
 */
#include "SameNameDialog.h"

#include "OutputNaming.h"
#include "FileNameFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The file name label's size is what the fitting is measured against.
constexpr int FileNameWidth = 422;
constexpr int FileNameHeight = 32;

} // namespace

SameNameDialog::SameNameDialog(QWidget* mainWindow)
    : LocalizedDialog(mainWindow)
    , lbl_tip(new QLabel(QStringLiteral("The file already exists"), this))
    , lbl_fileName(new QLabel(this))
    , cb_applytoall(new QCheckBox(QStringLiteral("Apply to all"), this))
    , btn_Rename(resultButton("btn_Rename", QStringLiteral("Rename"), SameNameRename, ButtonWidth))
    , btn_Overwrite(resultButton("btn_Overwrite", QStringLiteral("Overwrite"), SameNameOverwrite, ButtonWidth))
    , btn_Skip(resultButton("btn_Skip", QStringLiteral("Skip"), SameNameSkip, ButtonWidth))
    , btn_Cancel(resultButton("btn_Cancel", QStringLiteral("Cancel"), SameNameCancel, ButtonWidth))
{
    setObjectName(QStringLiteral("SameNameMsgDlg"));
    lbl_tip->setObjectName(QStringLiteral("lbl_tip"));
    lbl_fileName->setObjectName(QStringLiteral("lbl_fileName"));
    cb_applytoall->setObjectName(QStringLiteral("cb_applytoall"));
    setWindowTitle(QStringLiteral("Such A File Already Exists"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // A fixed size means width() is already known when setFileName fits the path into the label.
    lbl_fileName->setFixedSize(FileNameWidth, FileNameHeight);
    lbl_fileName->setWordWrap(true);
    lbl_fileName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btn_Rename->setDefault(true);

    auto* answers = new QHBoxLayout;
    answers->addWidget(cb_applytoall);
    answers->addStretch(1);
    for (QPushButton* button : {btn_Rename, btn_Overwrite, btn_Skip, btn_Cancel})
        answers->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 8, 11);
    layout->addWidget(lbl_tip);
    layout->addWidget(lbl_fileName);
    layout->addLayout(answers);
    // The window always takes the layout's size hint, so hiding the check box leaves no gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}


void SameNameDialog::initialize(const QString& tip, bool applyToAll)
{
    lbl_tip->setText(tip);
    cb_applytoall->setVisible(applyToAll);
    // The box is unchecked on each call, so an earlier choice never carries over to the next
    // question.
    cb_applytoall->setChecked(false);
}

void SameNameDialog::setFileName(const QString& fileName)
{
    lbl_fileName->setWordWrap(true);
    const QFontMetrics metrics(lbl_fileName->font());
    // The fitting gets the label's width and a measure based on the label's own font, so the
    // shortened text is measured as it will be drawn.
    lbl_fileName->setText(fitFileNameToLabel(fileName, lbl_fileName->width(), [&metrics](const QString& text) {
        return metrics.horizontalAdvance(text);
    }));
    sendLanguageChanged(this);
}

int SameNameDialog::showModal()
{
    if (QWidget* main = parentWidget()) {
        // adjustSize comes first so width() and height() are right for centring: a main window
        // centred at (640, 400) and a dialog of 540 by 120 put the dialog at (370, 340).
        adjustSize();
        move(main->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    return exec();
}

bool SameNameDialog::getApplyToALL() const
{
    return cb_applytoall->isChecked();
}

void SameNameDialog::reject()
{
    // Escape gives the same SameNameCancel code as the Cancel button instead of QDialog::Rejected.
    done(SameNameCancel);
}
