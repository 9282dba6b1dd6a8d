/*
 * Builds the About dialog in code. The constructor makes the labels, link labels and OK button as
 * named children of the dialog, sets their fonts and places them in nested layouts. initialize
 * then fills them from a ProgramInfo and calls sendLanguageChanged, so the language file's texts
 * for these controls replace the defaults. It returns false and fills nothing when no ProgramInfo
 * is given.
 */
#include "AboutDialog.h"

#include "LinkLabel.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a child widget owned by parent and gives it an object name; the text is set only when one
// is given, so an empty text leaves the widget's default.
template <typename T>
T* Named(QWidget* parent, const char* name, const QString& text = {})
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    if (!text.isEmpty())
        widget->setText(text);
    return widget;
}

// Changes a copy of the label's font and sets it back, since QWidget::font returns a copy.
void Underline(QLabel* label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

} // namespace

// Joins the version text, "(Build ", the build text and ")" as they stand, with no separator added
// between them.
QString versionLine(const ProgramInfo& info)
{
    return QStringLiteral("Version ") + info.versionInfo + QStringLiteral("(Build ") + info.versionBuild
           + QLatin1Char(')');
}

AboutDialog::AboutDialog(QWidget* parent)
    : LocalizedDialog(parent)
    , lbl_programName(Named<QLabel>(this, "lbl_programName"))
    , lbl_version(Named<QLabel>(this, "lbl_version"))
    , lbl_copyright(Named<QLabel>(this, "lbl_copyright"))
    , lbl_homepage(Named<QLabel>(this, "lbl_homepage", QStringLiteral("Homepage:")))
    , lbl_homepageURL(Named<LinkLabel>(this, "lbl_homepageURL"))
    , lbl_support(Named<QLabel>(this, "lbl_support", QStringLiteral("Support:")))
    , lbl_supprotURL(Named<LinkLabel>(this, "lbl_supprotURL"))
    , img_program(Named<LinkLabel>(this, "img_program"))
    , btn_aboutOk(Named<QPushButton>(this, "btn_aboutOk", QStringLiteral("OK")))
{
    setObjectName(QStringLiteral("FormAboutDlg"));
    // A fixed frame with a title and no system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setMinimumSize(452, 184);

    QFont bold = lbl_programName->font();
    bold.setBold(true);
    // The name is bold and 1.2 times its size; for example, 9 pt becomes 10.8 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lbl_programName->setFont(bold);
    Underline(lbl_homepageURL);
    Underline(lbl_supprotURL);
    // The application's window icon at 32 by 32, in a label two pixels taller than the image.
    img_program->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    img_program->setFixedSize(32, 34);

    auto* details = new QGridLayout;
    // The left margin of 15 indents the details under the program name.
    details->setContentsMargins(15, 0, 0, 0);
    details->addWidget(lbl_version, 0, 0, 1, 2);
    details->addWidget(lbl_copyright, 1, 0, 1, 2);
    details->addWidget(lbl_homepage, 2, 0);
    details->addWidget(lbl_homepageURL, 2, 1);
    details->addWidget(lbl_support, 3, 0);
    details->addWidget(lbl_supprotURL, 3, 1);
    details->setColumnStretch(1, 1);

    auto* body = new QHBoxLayout;
    // The details take the spare width, so the icon keeps its size at the right and sits at the
    // top.
    body->addLayout(details, 1);
    body->addWidget(img_program, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn_aboutOk);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 12, 9);
    layout->addWidget(lbl_programName);
    layout->addLayout(body);
    // The stretch keeps the OK button at the bottom when the dialog is taller than its contents.
    layout->addStretch(1);
    layout->addLayout(buttons);

    // As the default button, OK is pressed by Enter, and it accepts the dialog.
    btn_aboutOk->setDefault(true);
    connect(btn_aboutOk, &QPushButton::clicked, this, &QDialog::accept);
}

bool AboutDialog::initialize(ProgramInfoPtr programInfo)
{
    if (programInfo == nullptr)
        return false;
    setWindowTitle(QStringLiteral("About ") + programInfo->appName);
    // The icon and the homepage link both lead to the publisher URL.
    img_program->setLinkAddress(programInfo->appPublisherURL);
    lbl_programName->setText(programInfo->appName);
    lbl_version->setText(versionLine(*programInfo));
    lbl_copyright->setText(programInfo->appCopyright);
    lbl_homepageURL->setText(programInfo->appPublisherURL);
    lbl_homepageURL->setLinkAddress(programInfo->appPublisherURL);
    lbl_supprotURL->setText(programInfo->appSupportURL);
    lbl_supprotURL->setLinkAddress(programInfo->appSupportURL);
    // The language file's texts for these controls take precedence.
    sendLanguageChanged(this);
    return true;
}
