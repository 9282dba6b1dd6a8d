/*
 * Tests how skin files are recognised and applied as the application's style sheet. skinStyleSheet
 * judges raw bytes, readSkinFile does the same for a file on disk, and SkinData::loadFromFile
 * applies a recognised file to qApp. The last test writes one real skin and one plain-text file
 * into a temporary folder. It then checks that a failed or missing load keeps the style sheet
 * already applied.
 */
#include "SkinData.h"
#include "SkinFile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSkin : public QObject
{
    Q_OBJECT

private slots:
    void holdsSkin_data();
    void holdsSkin();
    void shippedSkinsHoldSkins_data();
    void shippedSkinsHoldSkins();
    void fileWithoutSkinLeavesTheLook();
};

void TestSkin::holdsSkin_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("isSkin");

    // The rows expect at least one selector with a braced block outside comments. Braces inside a
    // comment do not count, and bytes that are not valid UTF-8 or that contain a NUL are refused.
    QTest::newRow("one rule") << QByteArray("QWidget { color: red; }") << true;
    QTest::newRow("rule after comment") << QByteArray("/* a { b } */\nQLabel#x { color: red; }") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("blank") << QByteArray(" \n\t") << false;
    QTest::newRow("only a comment") << QByteArray("/* QWidget { color: red; } */") << false;
    QTest::newRow("plain text") << QByteArray("hello world") << false;
    QTest::newRow("invalid UTF-8") << QByteArray("QWidget { color: \xff\xfe; }") << false;
    // The explicit length 10 keeps the bytes after the first NUL, which the C-string constructor
    // would otherwise cut off.
    QTest::newRow("binary with NUL") << QByteArray("PK\x03\x04\0\0{x}", 10) << false;
}

void TestSkin::holdsSkin()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, isSkin);
    QCOMPARE(skinStyleSheet(contents).has_value(), isSkin);
}

void TestSkin::shippedSkinsHoldSkins_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("default") << "2010Silver_Aero.skn";
    QTest::newRow("dark") << "Midnight.skn";
}

void TestSkin::shippedSkinsHoldSkins()
{
    QFETCH(QString, file);
    // NV_SOURCE_DIR is a string literal joined to the path by literal adjacency, so the shipped
    // files are read straight from the source tree.
    QVERIFY(readSkinFile(QStringLiteral(NV_SOURCE_DIR "/skin/") + file).has_value());
}

void TestSkin::fileWithoutSkinLeavesTheLook()
{
    QTemporaryDir dir;
    const QString skinPath = dir.filePath("good.skn");
    const QString textPath = dir.filePath("notes.skn");
    for (const auto& [path, text] : {std::pair{skinPath, QByteArray("QLabel { color: red; }")},
                                    std::pair{textPath, QByteArray("just some notes")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    SkinData skin;
    QCOMPARE(skin.objectName(), QString("skin"));
    QVERIFY(skin.loadFromFile(skinPath));
    QCOMPARE(qApp->styleSheet(), QString("QLabel { color: red; }"));
    // Neither a file without a skin nor a missing file replaces the style sheet set by the first
    // load.
    QVERIFY(!skin.loadFromFile(textPath));
    QVERIFY(!skin.loadFromFile(dir.filePath("missing.skn")));
    QCOMPARE(qApp->styleSheet(), QString("QLabel { color: red; }"));
}

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
