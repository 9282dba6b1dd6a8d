#include "ConvertButton.h"
#include "FileListView.h"
#include "PdfListModel.h"
#include "TwinPanelLayout.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QtTest>

class TestMainWindowWidgets : public QObject
{
    Q_OBJECT

private slots:
    void twinPanelsSplit_data();
    void twinPanelsSplit();
    void convertImageLooks();
    void columnCaptionsProperty();
};

void TestMainWindowWidgets::twinPanelsSplit_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("half");

    QTest::newRow("design height") << 359 << 175;
    QTest::newRow("even") << 300 << 146;
    QTest::newRow("smaller than the gap") << 5 << 0;
}

void TestMainWindowWidgets::twinPanelsSplit()
{
    QFETCH(int, height);
    QFETCH(int, half);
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
    QCOMPARE(image.look(), ConvertButton::Hover);
    QTest::mousePress(&image, Qt::LeftButton);
    QCOMPARE(image.look(), ConvertButton::Pressed);
    QTest::mouseRelease(&image, Qt::LeftButton);
    QCOMPARE(image.look(), ConvertButton::Pressed);
    QCOMPARE(clicks.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&image, &leave);
    QCOMPARE(image.look(), ConvertButton::Normal);
}

void TestMainWindowWidgets::columnCaptionsProperty()
{
    PdfListModel files;
    FileListView list;
    list.setModel(&files);
    QCOMPARE(list.columnCaptions(), QString("File Name|Size|Total Pages|Selected Pages"));
    QVERIFY(list.setProperty("columnCaptions", QString("A|B|C|D")));
    QCOMPARE(files.headerData(3, Qt::Horizontal).toString(), QString("D"));
    QCOMPARE(list.property("columnCaptions").toString(), QString("A|B|C|D"));
    // A shorter list changes only the columns it names.
    list.setColumnCaptions("X");
    QCOMPARE(list.columnCaptions(), QString("X|B|C|D"));
}

QTEST_MAIN(TestMainWindowWidgets)
#include "tst_mainwindowwidgets.moc"
