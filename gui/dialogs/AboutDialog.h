#pragma once

#include "ProgramInfo.h"
#include "LocalizedDialog.h"

class QLabel;
class QPushButton;
class LinkLabel;

// Shows the program's name, version, notice and web links.
class AboutDialog : public LocalizedDialog
{
    Q_OBJECT
    Q_CLASSINFO("LanguageSection", "TFormAboutDlg")

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // Fills the dialog from the program data; false when there is none.
    bool initialize(ProgramInfoPtr programInfo);

    QLabel* lbl_programName;
    QLabel* lbl_version;
    QLabel* lbl_copyright;
    QLabel* lbl_homepage;
    LinkLabel* lbl_homepageURL;
    QLabel* lbl_support;
    LinkLabel* lbl_supprotURL;
    LinkLabel* img_program;
    QPushButton* btn_aboutOk;
};

// "Version <versionInfo>(Build <VersionBuild>)".
QString versionLine(const ProgramInfo& info);
