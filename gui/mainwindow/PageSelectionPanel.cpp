/*
 * Builds the "Selected Pages" group: a radio button for all pages, one for a typed page list with
 * its edit, and a hint label, all disabled at first. Clicks and typing report the current choice
 * through selectionEdited, while showSelection blocks the panel's own signals as it puts a row's
 * choice on screen. Typed characters pass through a key rule, and leaving the edit by a real focus
 * change checks the whole text. m_lastValidList starts as the default list and is the text the
 * edit falls back to when a list is rejected.
 */
#include "PageSelectionPanel.h"

#include "CharKeyFilter.h"
#include "FileListRules.h"
#include "NamedObject.h"
#include "PageList.h"
#include "PageListInput.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

PageSelectionPanel::PageSelectionPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Selected Pages"), parent)
    , m_allPages(named(new QRadioButton(QStringLiteral("All Pages"), this), "cb_allPages"))
    , m_pageList(named(new QRadioButton(QStringLiteral("Page"), this), "cb_partPages"))
    , m_pageListEdit(named(new QLineEdit(defaultPageList(), this), "edt_partPages"))
    , m_samples(
          named(new QLabel(QStringLiteral("List pages (e.g. 3, 5, 7)\nor a range (e.g. 2-7)"), this),
                "lbl_samples"))
    , m_lastValidList(defaultPageList()) {
    setObjectName(QStringLiteral("xpnl_SelectPages"));
    m_samples->setWordWrap(true);
    m_allPages->setChecked(true);
    // Everything starts disabled; setChoiceEnabled later enables the radio buttons, and
    // updateEditEnabled decides the edit and the label.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_allPages, m_pageList, m_pageListEdit, m_samples})
        control->setEnabled(false);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(m_pageList);
    pageRow->addWidget(m_pageListEdit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_allPages);
    layout->addLayout(pageRow);
    layout->addWidget(m_samples);
    layout->addStretch(1);

    // The filter is parented to the edit, so the edit owns it; it drops typed characters that
    // acceptPageListKey refuses. The panel also filters the edit itself, to catch focus-out.
    new CharKeyFilter(m_pageListEdit, acceptPageListKey);
    m_pageListEdit->installEventFilter(this);
    connect(m_allPages, &QRadioButton::clicked, this, &PageSelectionPanel::chooseAllPages);
    connect(m_pageList, &QRadioButton::clicked, this, &PageSelectionPanel::choosePageList);
    // Every text change emits selectionEdited, including the setText calls in setPageListText,
    // fillBlankPageList and the exit check, unless the panel's signals are blocked, as they are in
    // showSelection.
    connect(m_pageListEdit, &QLineEdit::textChanged, this, [this] { emit selectionEdited(selection()); });
}

PageSelection PageSelectionPanel::selection() const
{
    return m_allPages->isChecked() ? PageSelection::allPages()
                                   : PageSelection::pageList(m_pageListEdit->text());
}

void PageSelectionPanel::showSelection(const PageSelection& selection)
{
    // Showing a row is no edit: nothing may be written back to the rows.
    const QSignalBlocker quiet(this);
    (selection.isAllPages() ? m_allPages : m_pageList)->setChecked(true);
    // Runs after the check, so the edit's enabled state follows the newly shown choice.
    updateEditEnabled();
    if (selection.isAllPages()) {
        fillBlankPageList();
        return;
    }
    setPageListText(selection.pageListText());
    // Only a list that passes isPageList becomes the fallback for the exit check; an invalid list
    // is shown but not remembered.
    if (isPageList(selection.pageListText()))
        m_lastValidList = selection.pageListText();
}

void PageSelectionPanel::setPageListText(const QString& text)
{
    m_pageListEdit->setText(text);
}

void PageSelectionPanel::fillBlankPageList()
{
    if (m_pageListEdit->text().isEmpty())
        m_pageListEdit->setText(defaultPageList());
}

void PageSelectionPanel::setChoiceEnabled(bool enabled)
{
    m_allPages->setEnabled(enabled);
    m_pageList->setEnabled(enabled);
    updateEditEnabled();
}

void PageSelectionPanel::chooseAllPages()
{
    updateEditEnabled();
    // Emits before filling a blank edit, so the report says all pages; the later setText may emit
    // again, still with all pages because m_allPages stays checked.
    emit selectionEdited(selection());
    fillBlankPageList();
}

void PageSelectionPanel::choosePageList()
{
    updateEditEnabled();
    // No selectionEdited here; the window answers pageListChosen itself.
    emit pageListChosen();
}

void PageSelectionPanel::checkPageListOnExit()
{
    // pageListOnExit returns the text to keep and whether the typed text was rejected; the
    // rejection is announced before the edit is reset to that text.
    const PageListExit checked = pageListOnExit(m_pageListEdit->text(), m_lastValidList);
    if (checked.rejected)
        emit pageListRejected();
    m_lastValidList = checked.text;
    m_pageListEdit->setText(checked.text);
}

void PageSelectionPanel::updateEditEnabled()
{
    // pageListEditEnabled takes whether "All Pages" is checked and whether "Page" is enabled at
    // all.
    const bool enabled = pageListEditEnabled(m_allPages->isChecked(), m_pageList->isEnabled());
    m_pageListEdit->setEnabled(enabled);
    m_samples->setEnabled(enabled);
}

bool PageSelectionPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pageListEdit && event->type() == QEvent::FocusOut) {
        // Switching to another window or a menu is no exit from the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other focus-out reason, such as Tab or a click elsewhere in the window, runs the
        // check.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkPageListOnExit();
    }
    return QGroupBox::eventFilter(watched, event);
}
