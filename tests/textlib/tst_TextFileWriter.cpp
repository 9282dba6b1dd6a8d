// The two output forms, byte for byte, and the file's lifecycle.
#include "ExpectedText.h"
#include "PdfFixture.h"
#include "TextFileWriter.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <climits>

using nvpdf::OutputForm;
using nvpdf::TextFileWriter;

namespace {

QByteArray bytes(const char *data, int size)
{
    return QByteArray(data, size);
}

bool exists(const std::string &path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

} // namespace

class TestTextFileWriter : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    std::string path(const char *name) const { return (m_dir.path() + "/" + name).toStdString(); }

    // Runs write on a fresh writer of form, finishes the file and returns
    // its bytes.
    template <typename Write>
    QByteArray writeAndRead(OutputForm form, Write write)
    {
        const std::string file = path("out.txt");
        auto writer = TextFileWriter::create(file.c_str(), form);
        if (!writer)
            return "<create failed>";
        write(*writer);
        writer->finish();
        return QByteArray::fromStdString(fixture::readBytes(file));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void byteOrderMarks()
    {
        QCOMPARE(writeAndRead(OutputForm::Utf8, [](TextFileWriter &w) { w.writeByteOrderMark(); }),
                 bytes("\xEF\xBB\xBF", 3));
        QCOMPARE(writeAndRead(OutputForm::Utf16Le, [](TextFileWriter &w) { w.writeByteOrderMark(); }),
                 bytes("\xFF\xFE", 2));
    }

    void markerText_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("length");
        QTest::newRow("page 1") << 1 << 128;
        QTest::newRow("page 9") << 9 << 128;
        QTest::newRow("page 10: one more digit") << 10 << 129;
        QTest::newRow("page 99") << 99 << 129;
        QTest::newRow("page 100") << 100 << 130;
        QTest::newRow("page 123456") << 123456 << 133;
        QTest::newRow("INT32_MAX: no limit") << INT32_MAX << 137;
    }
    void markerText()
    {
        QFETCH(int, page);
        QFETCH(int, length);
        const std::string marker = TextFileWriter::pageMarkerText(page);
        const std::string hyphens(61, '-');
        QCOMPARE(marker, hyphens + "page " + std::to_string(page) + hyphens);
        QCOMPARE(static_cast<int>(marker.size()), length);
    }

    void markerLineBothForms()
    {
        const QByteArray hyphens(61, '-');
        QCOMPARE(writeAndRead(OutputForm::Utf8, [](TextFileWriter &w) { w.writePageMarker(12); }),
                 hyphens + "page 12" + hyphens + "\r\n\r\n");
        QCOMPARE(writeAndRead(OutputForm::Utf16Le, [](TextFileWriter &w) { w.writePageMarker(12); }),
                 expected::utf16le(QString(hyphens + "page 12" + hyphens)) + bytes("\r\0\n\0\r\0\n\0", 8));
    }

    void paragraphs_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("utf16");
        QTest::newRow("plain") << QByteArray("Hello") << QByteArray("Hello\r\n\r\n")
                               << bytes("H\0e\0l\0l\0o\0\r\0\n\0\r\0\n\0", 18);
        QTest::newRow("line feed inside: CR LF / 0A 00")
            << QByteArray("a\nb") << QByteArray("a\r\nb\r\n\r\n") << bytes("a\0\n\0b\0\r\0\n\0\r\0\n\0", 14);
        QTest::newRow("CR LF inside: text mode adds a CR")
            << QByteArray("a\r\nb") << QByteArray("a\r\r\nb\r\n\r\n")
            << bytes("a\0\r\0\n\0b\0\r\0\n\0\r\0\n\0", 16);
        QTest::newRow("two-byte and three-byte characters")
            << QByteArray("\xC3\xA9\xE4\xB8\xAD") << QByteArray("\xC3\xA9\xE4\xB8\xAD\r\n\r\n")
            << bytes("\xE9\x00\x2D\x4E\r\0\n\0\r\0\n\0", 12);
        QTest::newRow("four-byte character: surrogate pair")
            << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80\r\n\r\n")
            << bytes("\x3D\xD8\x00\xDE\r\0\n\0\r\0\n\0", 12);
        QTest::newRow("ill-formed UTF-8: kept as is / U+FFFD")
            << QByteArray("a\xFF" "b") << QByteArray("a\xFF" "b\r\n\r\n")
            << bytes("a\0\xFD\xFF" "b\0\r\0\n\0\r\0\n\0", 14);
    }
    void paragraphs()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, utf16);
        const std::string t = text.toStdString();
        QCOMPARE(writeAndRead(OutputForm::Utf8, [&](TextFileWriter &w) { QVERIFY(w.writeParagraph(t)); }), utf8);
        QCOMPARE(writeAndRead(OutputForm::Utf16Le, [&](TextFileWriter &w) { QVERIFY(w.writeParagraph(t)); }), utf16);
    }

    void noContentLineAndEngineMessage()
    {
        auto write = [](TextFileWriter &w) {
            w.writeNoContentLine();
            w.writeEngineMessage("Bad\nthing");
            w.writeEngineMessage("!");
        };
        QCOMPARE(writeAndRead(OutputForm::Utf8, write), QByteArray("NO XML Child!!!\r\nBad\r\nthing!"));
        QCOMPARE(writeAndRead(OutputForm::Utf16Le, write),
                 expected::utf16le("NO XML Child!!!") + bytes("\r\0\n\0", 4) + expected::utf16le("Bad\nthing!"));
    }

    void createReplacesAnExistingFile()
    {
        const std::string file = path("replace.txt");
        QVERIFY(fixture::writeBytes(file, "old content that is longer"));
        auto writer = TextFileWriter::create(file.c_str(), OutputForm::Utf8);
        QVERIFY(writer);
        writer->writeByteOrderMark();
        QVERIFY(writer->finish());
        QCOMPARE(fixture::readBytes(file), std::string("\xEF\xBB\xBF"));
    }

    void createFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder missing") << "missing/out.txt";
        QTest::newRow("empty path") << "";
        QTest::newRow("path is a folder") << ".";
    }
    void createFails()
    {
        QFETCH(QString, name);
        const std::string file = name.isEmpty() ? std::string() : path(name.toUtf8().constData());
        QVERIFY(!TextFileWriter::create(file.c_str(), OutputForm::Utf8));
        QVERIFY(!TextFileWriter::create(nullptr, OutputForm::Utf16Le));
    }

    void openFileIsReadableByOthersWhileWritten()
    {
        const std::string file = path("shared.txt");
        auto writer = TextFileWriter::create(file.c_str(), OutputForm::Utf8);
        QVERIFY(writer);
        writer->writeByteOrderMark();
        writer->writeParagraph("first");
        QVERIFY(writer->flush());
        // Another reader sees what was flushed while the writer still holds it.
        QCOMPARE(fixture::readBytes(file), std::string("\xEF\xBB\xBF" "first\r\n\r\n"));
        QVERIFY(writer->finish());
    }

    void finishDeletesAnEmptyFile()
    {
        const std::string file = path("empty.txt");
        auto writer = TextFileWriter::create(file.c_str(), OutputForm::Utf8);
        QVERIFY(writer);
        QVERIFY(exists(file));
        QVERIFY(!writer->finish());
        QVERIFY(!exists(file));
    }

    void finishKeepsAFileReplacedUnderItsName()
    {
        const std::string file = path("swapped.txt");
        auto writer = TextFileWriter::create(file.c_str(), OutputForm::Utf8);
        QVERIFY(writer);
        QCOMPARE(::unlink(file.c_str()), 0);
        QVERIFY(fixture::writeBytes(file, ""));  // someone else's empty file now
        QVERIFY(!writer->finish());
        QVERIFY(exists(file));
    }

    // Nothing accepted by a regular file (file size limit 0): deleted.
    void finishDeletesAFileWhoseWritesFailed()
    {
        const std::string file = path("limited.txt");
        struct rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit zero = saved;
        zero.rlim_cur = 0;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &zero), 0);
        bool finished = true;
        {
            auto writer = TextFileWriter::create(file.c_str(), OutputForm::Utf16Le);
            if (writer) {
                writer->writeByteOrderMark();
                writer->writeParagraph("text");
                finished = writer->finish();
            }
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!finished);
        QVERIFY(!exists(file));
    }

    // A path that is not a regular file is never deleted.
    void finishNeverDeletesAPipe()
    {
        const std::string fifo = path("pipe");
        QCOMPARE(mkfifo(fifo.c_str(), 0600), 0);
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        {
            auto writer = TextFileWriter::create(fifo.c_str(), OutputForm::Utf8);
            QVERIFY(writer);
            QVERIFY(!writer->finish());  // nothing written: counts as empty
        }
        QVERIFY(exists(fifo));
        {
            auto writer = TextFileWriter::create(fifo.c_str(), OutputForm::Utf8);
            QVERIFY(writer);
            writer->writeByteOrderMark();
            QVERIFY(writer->finish());
        }
        char buffer[8] = {};
        QCOMPARE(::read(reader, buffer, sizeof buffer), ssize_t(3));
        ::close(reader);
        QVERIFY(exists(fifo));
    }
};

QTEST_GUILESS_MAIN(TestTextFileWriter)
#include "tst_TextFileWriter.moc"
