// The two output forms, byte for byte, and how a file ends.
#include "ExpectedText.h"
#include "PdfFixture.h"
#include "TextFileWriter.h"

#include <QRegularExpression>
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

// QByteArray's const char* constructor stops at the first NUL, and UTF-16 expectations contain
// many NUL bytes.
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
    // Saves the current limit and SIGXFSZ handler, then ignores the signal so that oversized
    // writes fail with EFBIG. Only the soft limit (rlim_cur) is lowered; the hard limit is kept.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores both the saved limit and the previous handler when the object leaves scope.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // Copying is deleted so that the saved state is restored exactly once.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    struct rlimit m_saved {};
    void (*m_oldHandler)(int) = SIG_DFL;
};

// One step of a script for the writer: "p2 text" a paragraph of page 2,
// "p2+ text" one that may run on, "p3<blank text" (or <close,
// <dehyphenate, with + as well) one that goes on with the previous page's;
// "end 2" the end of page 2; "marker 3", "nocontent", "message text".
void applyStep(TextFileWriter &writer, const QString &step)
{
    // head is the first word; section(' ', 1) returns everything after it, inner blanks included.
    const QString head = step.section(' ', 0, 0), text = step.section(' ', 1);
    const std::string utf8 = text.toStdString();
    if (head == "end") {
        writer.endPage(text.toInt());
    } else if (head == "marker") {
        writer.writePageMarker(text.toInt());
    } else if (head == "nocontent") {
        writer.writeNoContentLine();
    } else if (head == "message") {
        writer.writeEngineMessage(utf8);
    } else {
        // Capture 1 is the page, capture 2 the join word after <, capture 3 the + for runs-on. The
        // join must come before +, as in "p2<blank+". An unknown join word leaves continues unset.
        const QRegularExpressionMatch match = QRegularExpression("p(\\d+)(?:<(\\w+))?(\\+)?").match(head);
        nvpdf::PageBreakMark mark;
        mark.page = match.captured(1).toInt();
        mark.runsOn = !match.captured(3).isEmpty();
        const QString join = match.captured(2);
        if (join == "blank")
            mark.continues = nvpdf::PageJoin::Blank;
        else if (join == "close")
            mark.continues = nvpdf::PageJoin::Close;
        else if (join == "dehyphenate")
            mark.continues = nvpdf::PageJoin::Dehyphenate;
        writer.writeParagraph(utf8, mark);
    }
}

// The file a list of entries makes: "#3" the marker of page 3, "!" the
// no-content line, "@text" an engine message, anything else a paragraph.
QByteArray fileOf(const QStringList &entries)
{
    expected::TextFile file(false);
    for (const QString &entry : entries) {
        if (entry.startsWith('#'))
            file.marker(entry.mid(1).toInt());
        else if (entry == "!")
            file.noContent();
        else if (entry.startsWith('@'))
            file.text(entry.mid(1));
        else
            file.paragraph(entry);
    }
    return file.bytes();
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
        // Every call reuses out.txt; the open truncates it.
        const std::string file = path("out.txt");
        auto writer = TextFileWriter::create(openForWriting(file), form);
        // The marker string makes the comparison fail rather than the test crash on a null writer.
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

    // The length is 61 + 5 + digits + 61 = 127 + digits. Page 1 gives 128, and INT32_MAX, with ten
    // digits, gives 137.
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
        // A marker line is followed by two line ends. In UTF-16LE each CR LF takes four bytes.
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
        // A line feed inside a paragraph becomes CR LF in UTF-8, but stays a bare 0A 00 in
        // UTF-16LE.
        QTest::newRow("line feed inside: CR LF / 0A 00")
            << QByteArray("a\nb") << QByteArray("a\r\nb\r\n\r\n") << bytes("a\0\n\0b\0\r\0\n\0\r\0\n\0", 14);
        // In UTF-8 every LF gets a CR, so CR LF becomes CR CR LF. UTF-16LE keeps the CR LF
        // unchanged.
        QTest::newRow("CR LF inside: text mode adds a CR")
            << QByteArray("a\r\nb") << QByteArray("a\r\r\nb\r\n\r\n")
            << bytes("a\0\r\0\n\0b\0\r\0\n\0\r\0\n\0", 16);
        // U+00E9 becomes E9 00 and U+4E2D becomes 2D 4E, each code unit low byte first.
        QTest::newRow("two-byte and three-byte characters")
            << QByteArray("\xC3\xA9\xE4\xB8\xAD") << QByteArray("\xC3\xA9\xE4\xB8\xAD\r\n\r\n")
            << bytes("\xE9\x00\x2D\x4E\r\0\n\0\r\0\n\0", 12);
        // U+1F600 becomes the pair D83D DE00, written low byte first as 3D D8 00 DE.
        QTest::newRow("four-byte character: surrogate pair")
            << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80\r\n\r\n")
            << bytes("\x3D\xD8\x00\xDE\r\0\n\0\r\0\n\0", 12);
        // UTF-8 output passes the stray byte through, while UTF-16LE replaces it with U+FFFD (FD
        // FF).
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
        // writeParagraph must also return true. QVERIFY inside the lambda returns from the lambda
        // only, but it still records the failure.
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
        // The no-content line ends with CR LF. Engine messages get no line end of their own, so
        // "Bad\nthing" and "!" run together.
        QCOMPARE(writeAndRead(OutputForm::Utf8, write), QByteArray("NO XML Child!!!\r\nBad\r\nthing!"));
        QCOMPARE(writeAndRead(OutputForm::Utf16Le, write),
                 expected::utf16le("NO XML Child!!!") + bytes("\r\0\n\0", 4) + expected::utf16le("Bad\nthing!"));
    }

    void createFailsWithoutADescriptor()
    {
        // A descriptor of -1 gives a null writer instead of a writer that fails later.
        QVERIFY(!TextFileWriter::create(-1, OutputForm::Utf8));
    }

    // How finish() tells a complete file from one whose writes failed before
    // or after their first byte reached it (file size limit in bytes).
    void finishTellsWhatReachedTheFile_data()
    {
        // limit -1 means no limit. A limit of 0 lets no byte in, so the file is Empty. A limit of
        // 2 fits exactly the UTF-16LE byte order mark, so the paragraph's write fails after bytes
        // have reached the file: WriteFailed. The expected error is EFBIG, or 0 when complete.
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
            // finish is called inside the scope so that buffered bytes meet the lowered limit. The
            // limit is restored before the comparisons run.
            FileSizeLimit fileSize(limit < 0 ? RLIM_INFINITY : rlim_t(limit));
            writer->writeByteOrderMark();
            writer->writeParagraph("text");
            finished = writer->finish();
        }
        QCOMPARE(int(finished), state);
        QCOMPARE(writer->failureError(), error);
    }
    void paragraphsAcrossPageBreaks_data()
    {
        // Steps use applyStep's script; entries use fileOf's notation for the expected file.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("entries");
        const QString unicodeHyphen = QString::fromUtf8("\u2010");
        QTest::newRow("nothing goes on: all in order")
            << QStringList{"p1 A", "p1+ B", "p1 footer", "end 1", "p2 header", "p2 C", "end 2"}
            << QStringList{"A", "B", "footer", "header", "C"};
        // B runs on and C continues with a blank, so "B C" is written at B's place. The footer and
        // header, held behind B, follow it.
        QTest::newRow("goes on past footer and header")
            << QStringList{"p1 A", "p1+ B", "p1 footer", "end 1", "p2 header", "p2<blank C", "p2 D", "end 2"}
            << QStringList{"A", "B C", "footer", "header", "D"};
        // The dehyphenate join drops the trailing hyphen-minus and joins without a blank.
        QTest::newRow("broken word") << QStringList{"p1+ inex-", "end 1", "p2<dehyphenate pensive", "end 2"}
                                     << QStringList{"inexpensive"};
        // A trailing U+2010 is dropped by the dehyphenate join as well.
        QTest::newRow("broken word, Unicode hyphen")
            << QStringList{"p1+ inex" + unicodeHyphen, "end 1", "p2<dehyphenate pensive", "end 2"}
            << QStringList{"inexpensive"};
        // The close join keeps the hyphen and adds no blank.
        QTest::newRow("real hyphen") << QStringList{"p1+ East-", "end 1", "p2<close West", "end 2"}
                                     << QStringList{"East-West"};
        // B both continues A and runs on itself, so the chain reaches page 3. The page numbers "1"
        // and "2" follow in order.
        QTest::newRow("over three pages")
            << QStringList{"p1+ A", "p1 1", "end 1", "p2<blank+ B", "p2 2", "end 2", "p3<blank C", "end 3"}
            << QStringList{"A B C", "1", "2"};
        // Page 2's first paragraph does not continue, so A is written alone. C then runs on and D
        // joins it.
        QTest::newRow("not carried on, then runs on itself")
            << QStringList{"p1+ A", "end 1", "p2 B", "p2+ C", "end 2", "p3<blank D", "end 3"}
            << QStringList{"A", "B", "C D"};
        // A page marker written between the pages keeps A and B apart.
        QTest::newRow("page marker between") << QStringList{"p1+ A", "end 1", "marker 2", "p2<blank B", "end 2"}
                                             << QStringList{"A", "#2", "B"};
        // Page 3 does not directly follow page 1, so B is not joined.
        QTest::newRow("pages apart") << QStringList{"p1+ A", "end 1", "p3<blank B", "end 3"} << QStringList{"A", "B"};
        // The no-content line releases the held paragraph ahead of itself.
        QTest::newRow("no content") << QStringList{"p1+ A", "end 1", "nocontent"} << QStringList{"A", "!"};
        QTest::newRow("engine message") << QStringList{"p1+ A", "end 1", "message Failed"}
                                        << QStringList{"A", "@Failed"};
        // finish writes the held paragraph and what followed it, in order.
        QTest::newRow("end of the file") << QStringList{"p1+ A", "p1 footer", "end 1"} << QStringList{"A", "footer"};
    }
    // A paragraph that may run on waits, with what follows it, for the next
    // page; whatever happens, every text reaches the file in its order.
    void paragraphsAcrossPageBreaks()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, entries);
        QCOMPARE(writeAndRead(OutputForm::Utf8,
                              [&](TextFileWriter &w) {
                                  for (const QString &step : steps)
                                      applyStep(w, step);
                              }),
                 fileOf(entries));
    }
};

// Runs the test without a GUI application. The .moc include is needed because the Q_OBJECT class
// is defined in this .cpp.
QTEST_GUILESS_MAIN(TestTextFileWriter)
#include "tst_TextFileWriter.moc"
