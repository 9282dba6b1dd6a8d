/*
 * Tests main-window building blocks on their own, without starting the whole window.
 * splitTwinPanels gets a panel rectangle and both halves are checked. ConvertButton is driven by
 * synthetic enter, press, release, leave and key events. FileListView's captions are read and
 * written through the Qt property system. PageSelectionPanel is checked for which changes emit its
 * signals and how it reacts to losing focus. Every test builds its own widgets, so no state passes
 * between tests.
 */
#include "ConvertButton.h"
#include "FileListView.h"
#include "PageSelectionPanel.h"
#include "PdfListModel.h"
#include "TwinPanelLayout.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

class TestMainWindowWidgets : public QObject
{
    Q_OBJECT

private slots:
    void twinPanelsSplit_data();
    void twinPanelsSplit();
    void convertImageLooks();
    void convertImageIsAButton();
    void columnCaptionsProperty();
    void pageSelectionPanelShowsARowsSelection();
    void pageSelectionPanelChecksTheListOnExit();
};

void TestMainWindowWidgets::twinPanelsSplit_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("half");

    // Rows give the total height and the expected height of each half, with an 8 px gap between
    // the halves. (359 - 8) / 2 = 175 after truncation and (300 - 8) / 2 = 146. A height of 5 is
    // below the gap, and its halves come out as 0 rather than negative.
    QTest::newRow("design height") << 359 << 175;
    QTest::newRow("even") << 300 << 146;
    QTest::newRow("smaller than the gap") << 5 << 0;
}

void TestMainWindowWidgets::twinPanelsSplit()
{
    QFETCH(int, height);
    QFETCH(int, half);
    // Only the height is split. Both halves keep the input's left and width, the upper half starts
    // at the input top, and the lower half starts half + 8 below it.
    const auto [upper, lower] = splitTwinPanels(QRect(454, 72, 269, height));
    QCOMPARE(upper, QRect(454, 72, 269, half));
    QCOMPARE(lower, QRect(454, 72 + half + 8, 269, half));
}

void TestMainWindowWidgets::convertImageLooks()
{
    ConvertButton image;
    image.show();
    QSignalSpy clicks(&image, &ConvertButton::clicked);
    QCOMPARE(image.look(), ConvertButton::Normal);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&image, &enter);
    // An enter event alone moves the look to Hover, with no mouse move needed.
    QCOMPARE(image.look(), ConvertButton::Hover);
    QTest::mousePress(&image, Qt::LeftButton);
    QCOMPARE(image.look(), ConvertButton::Pressed);
    QTest::mouseRelease(&image, Qt::LeftButton);
    // After release the look stays Pressed while the pointer is still inside, and exactly one
    // click has been emitted. Only the leave event brings back Normal.
    QCOMPARE(image.look(), ConvertButton::Pressed);
    QCOMPARE(clicks.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&image, &leave);
    QCOMPARE(image.look(), ConvertButton::Normal);
}

// The keyboard reaches the picture, and a screen reader can name it.
void TestMainWindowWidgets::convertImageIsAButton()
{
    QWidget window;
    // The line edit is created first, so it comes before the button in the default tab order.
    auto* before = new QLineEdit(&window);
    auto* image = new ConvertButton(&window);
    window.show();
    // Focus only moves inside an active window, so key presses are sent only after activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(image, &ConvertButton::clicked);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(image->hasFocus());
    // Space on the focused button emits clicked once, the same as a mouse click.
    QTest::keyClick(image, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!image->accessibleName().isEmpty());
    QVERIFY(!image->toolTip().isEmpty());
}

void TestMainWindowWidgets::columnCaptionsProperty()
{
    PdfListModel files;
    FileListView list;
    list.setModel(&files);
    // With no captions set, the view reports the model's own five header texts joined by |.
    QCOMPARE(list.columnCaptions(), QString("File Name|Size|Total Pages|Selected Pages|Status"));
    // setProperty returns true only for a declared property, so this also checks that
    // columnCaptions is a Q_PROPERTY rather than a new dynamic property.
    QVERIFY(list.setProperty("columnCaptions", QString("A|B|C|D|E")));
    // The captions are split on | and written into the model's headers, so column 3 takes the
    // fourth caption, D.
    QCOMPARE(files.headerData(3, Qt::Horizontal).toString(), QString("D"));
    QCOMPARE(list.property("columnCaptions").toString(), QString("A|B|C|D|E"));
    // A shorter list changes only the columns it names.
    list.setColumnCaptions("X");
    QCOMPARE(list.columnCaptions(), QString("X|B|C|D|E"));
}

void TestMainWindowWidgets::pageSelectionPanelShowsARowsSelection()
{
    PageSelectionPanel panel;
    auto* edit = panel.findChild<QLineEdit*>("edt_partPages");
    auto* allPages = panel.findChild<QRadioButton*>("cb_allPages");
    QSignalSpy edited(&panel, &PageSelectionPanel::selectionEdited);
    QSignalSpy listChosen(&panel, &PageSelectionPanel::pageListChosen);

    panel.setChoiceEnabled(true);
    // With the choice enabled but no page list shown yet, the page-list edit stays disabled.
    QVERIFY(!edit->isEnabled());
    // Showing a page list both selects it and enables the edit.
    panel.showSelection(PageSelection::pageList("3,5"));
    QCOMPARE(panel.selection(), PageSelection::pageList("3,5"));
    QVERIFY(edit->isEnabled());

    // All pages leaves the list in the edit for a later "Page".
    panel.showSelection(PageSelection::allPages());
    QVERIFY(allPages->isChecked());
    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->text(), QStringLiteral("3,5"));
    // Showing a row is no edit: nothing goes back to the rows.
    QCOMPARE(edited.size(), 0);
    QCOMPARE(listChosen.size(), 0);

    // The user's choices are edits.
    panel.findChild<QRadioButton*>("cb_partPages")->click();
    QCOMPARE(listChosen.size(), 1);
    edit->setText("4");
    QCOMPARE(edited.last().first().value<PageSelection>(), PageSelection::pageList("4"));
}

void TestMainWindowWidgets::pageSelectionPanelChecksTheListOnExit()
{
    PageSelectionPanel panel;
    panel.setChoiceEnabled(true);
    panel.showSelection(PageSelection::pageList("2-"));
    QSignalSpy rejected(&panel, &PageSelectionPanel::pageListRejected);
    auto* edit = panel.findChild<QLineEdit*>("edt_partPages");

    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    // Losing focus to a popup, such as the edit's context menu, leaves the text as typed.
    QApplication::sendEvent(edit, &toMenu);
    QCOMPARE(edit->text(), QStringLiteral("2-"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    // Any other focus loss tidies the text, and the open range 2- comes back as 2 with no
    // rejection.
    QApplication::sendEvent(edit, &leave);
    QCOMPARE(edit->text(), QStringLiteral("2"));
    QCOMPARE(rejected.size(), 0);

    // A refused list gives way to the last acceptable one, not the default.
    edit->setText("1--3,");
    QApplication::sendEvent(edit, &leave);
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(panel.selection(), PageSelection::pageList("2"));
    // showSelection also sets the last acceptable list, so the refused 0 falls back to 7-9 rather
    // than to the earlier 2.
    panel.showSelection(PageSelection::pageList("7-9"));
    edit->setText("0");
    QApplication::sendEvent(edit, &leave);
    QCOMPARE(rejected.size(), 2);
    QCOMPARE(panel.selection(), PageSelection::pageList("7-9"));
}

QTEST_MAIN(TestMainWindowWidgets)
#include "tst_mainwindowwidgets.moc"
