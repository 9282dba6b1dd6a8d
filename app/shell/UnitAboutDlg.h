#pragma once

#include "UnitDataRecord.h"
#include "UnitLocalizedDialog.h"

class QLabel;
class QPushButton;
class TLinkLabel;

// Shows the program's name, version, notice and web links.
class TFormAboutDlg : public TLocalizedDialog
{
    Q_OBJECT

public:
    explicit TFormAboutDlg(QWidget* parent = nullptr);

    // Fills the dialog from the program data; false when there is none.
    bool Initialize(PProgramInfo programInfo);

    QLabel* lbl_programName;
    QLabel* lbl_version;
    QLabel* lbl_copyright;
    QLabel* lbl_homepage;
    TLinkLabel* lbl_homepageURL;
    QLabel* lbl_support;
    TLinkLabel* lbl_supprotURL;
    TLinkLabel* img_program;
    QPushButton* btn_aboutOk;
};

// "Version <versionInfo>(Build <VersionBuild>)".
QString VersionLine(const TProgramInfo& info);
