/*
 * Builds the end-of-conversion summary: a summary label, a read-only box of per-file notices, the
 * question about opening the folder, a check box and Yes/No buttons. The caller sets the summary
 * with initialize, adds any notices with setNotices, may switch to the short form with
 * setShortForm, runs the dialog modally and reads alwaysShow afterwards to decide on later
 * summaries.
 */
#include "CompletionDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CompletionDialog::CompletionDialog(QWidget* mainWindow)
    : LocalizedDialog(mainWindow)
    , lbl_info(new QLabel(this))
    , txt_notices(new QPlainTextEdit(this))
    , lbl_tip(new QLabel(QStringLiteral("Do you want to open the folder?"), this))
    , cb_alwysShow(new QCheckBox(QStringLiteral("Don't show when conversion completed"), this))
    , btn_yes(resultButton("btn_yes", QStringLiteral("Yes"), YesResult, ButtonWidth))
    , btn_no(resultButton("btn_no", QStringLiteral("No"), NoResult, ButtonWidth))
{
    setObjectName(QStringLiteral("convertCompletedDlg"));
    lbl_info->setObjectName(QStringLiteral("lbl_info"));
    txt_notices->setObjectName(QStringLiteral("txt_notices"));
    txt_notices->setReadOnly(true);
    txt_notices->setLineWrapMode(QPlainTextEdit::NoWrap);
    txt_notices->setMaximumHeight(NoticesHeight);
    // The notices box starts hidden; only setNotices with at least one line makes it visible.
    txt_notices->hide();
    lbl_tip->setObjectName(QStringLiteral("lbl_tip"));
    cb_alwysShow->setObjectName(QStringLiteral("cb_alwysShow"));
    setWindowTitle(QStringLiteral("Conversion Completed"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The summary label and the notices box get the same minimum width, so the two line up and the
    // dialog never gets narrower than 385 pixels.
    lbl_info->setMinimumWidth(385);
    btn_yes->setDefault(true);
    txt_notices->setMinimumWidth(385);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cb_alwysShow);
    buttons->addStretch(1);
    buttons->addWidget(btn_yes);
    buttons->addWidget(btn_no);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 9, 9);
    layout->addWidget(lbl_info);
    layout->addWidget(txt_notices);
    layout->addWidget(lbl_tip);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // With SetFixedSize the window always takes the layout's size hint, so hiding the notices box,
    // the tip or the Yes button shrinks the dialog instead of leaving a gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CompletionDialog::initialize(const QString& info)
{
    lbl_info->setText(info);
    // The relabelling runs after the summary text is set, so translated captions are applied last.
    sendLanguageChanged(this);
}

void CompletionDialog::setNotices(const QStringList& lines)
{
    // Lines are joined with newlines; with no wrapping, a long line scrolls sideways. An empty
    // list gives empty text and hides the box.
    txt_notices->setPlainText(lines.join(u'\n'));
    txt_notices->setVisible(!lines.isEmpty());
}

void CompletionDialog::setShortForm()
{
    btn_yes->hide();
    // The No button keeps its NoResult result; only its caption and default status change.
    btn_no->setText(QStringLiteral("OK"));
    btn_no->setDefault(true);
    lbl_tip->hide();
}

bool CompletionDialog::alwaysShow() const
{
    // The check box is worded as a refusal, so a checked box means the summary is not to be shown
    // again.
    return !cb_alwysShow->isChecked();
}
