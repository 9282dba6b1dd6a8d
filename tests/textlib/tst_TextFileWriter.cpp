// The two output forms, byte for byte, and how a file ends.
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

int openForWriting(const std::string &path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

// Lowers the file size limit while it lives; writes beyond it fail with
// EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    struct rlimit m_saved {};
    void (*m_oldHandler)(int) = SIG_DFL;
};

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
        auto writer = TextFileWriter::create(openForWriting(file), form);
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

    void createFailsWithoutADescriptor()
    {
        QVERIFY(!TextFileWriter::create(-1, OutputForm::Utf8));
    }

    // How finish() tells a complete file from one whose writes failed before
    // or after their first byte reached it (file size limit in bytes).
    void finishTellsWhatReachedTheFile_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("error");
        QTest::newRow("no limit") << -1 << int(nvpdf::FileState::Complete) << 0;
        QTest::newRow("nothing fits") << 0 << int(nvpdf::FileState::Empty) << EFBIG;
        QTest::newRow("the byte order mark fits") << 2 << int(nvpdf::FileState::WriteFailed) << EFBIG;
    }
    void finishTellsWhatReachedTheFile()
    {
        QFETCH(int, limit);
        QFETCH(int, state);
        QFETCH(int, error);
        const std::string file = path("limited.txt");
        auto writer = TextFileWriter::create(openForWriting(file), OutputForm::Utf16Le);
        QVERIFY(writer);
        nvpdf::FileState finished;
        {
            FileSizeLimit fileSize(limit < 0 ? RLIM_INFINITY : rlim_t(limit));
            writer->writeByteOrderMark();
            writer->writeParagraph("text");
            finished = writer->finish();
        }
        QCOMPARE(int(finished), state);
        QCOMPARE(writer->failureError(), error);
    }
};

QTEST_GUILESS_MAIN(TestTextFileWriter)
#include "tst_TextFileWriter.moc"
