#pragma once

#include "PageSelection.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QRadioButton;

// "Selected Pages": all pages or a page list for the selected files. The
// choice stays disabled until the window enables it for a selected row.
class PageSelectionPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PageSelectionPanel(QWidget* parent = nullptr);

    // What the controls say now.
    [[nodiscard]] PageSelection selection() const;

    // Shows a row's selection without reporting it as edited; a page list
    // goes into the edit, "All Pages" leaves the edit's text.
    void showSelection(const PageSelection& selection);
    void setPageListText(const QString& text);
    // A blank edit gets the default page list.
    void fillBlankPageList();

    // Enables the two choices; the edit follows "Page".
    void setChoiceEnabled(bool enabled);

signals:
    // The user (or showSelection) changed what the controls say.
    void selectionEdited(const PageSelection& selection);
    // "Page" was chosen; the window decides whether the row's own list or
    // the edit's text applies.
    void pageListChosen();
    // The edit was left with a list that is not acceptable; it then shows
    // the last acceptable list again.
    void pageListRejected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseAllPages();
    void choosePageList();
    void checkPageListOnExit();
    void updateEditEnabled();

    QRadioButton* m_allPages;
    QRadioButton* m_pageList;
    QLineEdit* m_pageListEdit;
    QLabel* m_samples;
    QString m_lastValidList;
};
