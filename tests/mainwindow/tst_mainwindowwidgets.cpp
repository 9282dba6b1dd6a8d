/*
 * Checks three main-window widgets on their own: how SplitTwinPanels divides a rectangle into two
 * stacked halves with a gap, which look TConvertImage takes through hover, press, release and
 * leave, and the columnCaptions property of TNVFileListView.
 */
#include "UnitConvertImage.h"
#include "UnitFileListView.h"
#include "UnitTwinPanelLayout.h"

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

    // Each half is (height - 8) / 2 rounded down: 359 gives 175 and 300 gives 146. A height of 5
    // gives 0 rather than a negative height.
    QTest::newRow("design height") << 359 << 175;
    QTest::newRow("even") << 300 << 146;
    QTest::newRow("smaller than the gap") << 5 << 0;
}

void TestMainWindowWidgets::twinPanelsSplit()
{
    QFETCH(int, height);
    QFETCH(int, half);
    const auto [upper, lower] = SplitTwinPanels(QRect(454, 72, 269, height));
    QCOMPARE(upper, QRect(454, 72, 269, half));
    // The lower panel starts 8 pixels below the upper one's end.
    QCOMPARE(lower, QRect(454, 72 + half + 8, 269, half));
}

void TestMainWindowWidgets::convertImageLooks()
{
    TConvertImage image;
    image.show();
    QSignalSpy clicks(&image, &TConvertImage::clicked);
    QCOMPARE(image.Look(), TConvertImage::Normal);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&image, &enter);
    QCOMPARE(image.Look(), TConvertImage::Hover);
    QTest::mousePress(&image, Qt::LeftButton);
    QCOMPARE(image.Look(), TConvertImage::Pressed);
    QTest::mouseRelease(&image, Qt::LeftButton);
    // Release keeps the Pressed look while the pointer is still inside, and emits clicked exactly
    // once.
    QCOMPARE(image.Look(), TConvertImage::Pressed);
    QCOMPARE(clicks.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&image, &leave);
    QCOMPARE(image.Look(), TConvertImage::Normal);
}

void TestMainWindowWidgets::columnCaptionsProperty()
{
    TNVFileListView list;
    // setProperty returns true only for a declared Q_PROPERTY, so this proves the property is
    // registered.
    QVERIFY(list.setProperty("columnCaptions", QString("A|B|C|D")));
    QCOMPARE(list.headerItem()->text(3), QString("D"));
    QCOMPARE(list.property("columnCaptions").toString(), QString("A|B|C|D"));
    // A shorter list changes only the columns it names.
    list.SetColumnCaptions("X");
    QCOMPARE(list.ColumnCaptions(), QString("X|B|C|D"));
}

QTEST_MAIN(TestMainWindowWidgets)
#include "tst_mainwindowwidgets.moc"
