// The recogniser with real Tesseract models on a rendered page: a tall page
// read in parts, on a helper thread when a core is lent and on the
// page's own thread when none comes, gives the words of the page in order.
#include "PdfFixture.h"
#include "QuietContext.h"
#include "ocr/PageImage.h"
#include "ocr/Recogniser.h"

#include <QtTest>

#include <condition_variable>
#include <mutex>

namespace {

// Lends a core at once, or never (take() then waits until the page's own
// thread gives up on the helper), and counts what the recogniser asked.
class LentCores final : public tet::SpareCores {
public:
    explicit LentCores(bool lend) : m_lend(lend) {}

    bool take(const std::function<bool()> &giveUp) override
    {
        std::unique_lock lock(m_mutex);
        ++taken;
        if (m_lend)
            return true;
        m_woken.wait(lock, giveUp);
        ++refused;
        return false;
    }
    bool crowded() override { return false; }
    void give() override { ++given; }
    void wake() override
    {
        std::lock_guard lock(m_mutex);
        m_woken.notify_all();
    }

    int taken = 0, given = 0, refused = 0;

private:
    const bool m_lend;
    std::mutex m_mutex;
    std::condition_variable m_woken;
};

QStringList wordsOf(const tet::RecognisedPage &page)
{
    QStringList words;
    for (const tet::RecognisedLine &line : page.lines) {
        for (const tet::RecognisedWord &word : line.words) {
            std::u32string text;
            for (const tet::RecognisedSymbol &symbol : word.symbols)
                text += symbol.text;
            words += QString::fromStdU32String(text);
        }
    }
    return words;
}

} // namespace

class RecogniserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsATallPageInParts_data();
    void readsATallPageInParts();
    void readsAShortPageWhole();
    void cancelStopsBothThreads();

private:
    std::optional<tet::GreyImage> rendered(const std::vector<std::string> &paragraphs);

    QTemporaryDir m_dir;
    tet::OcrOptions m_english;
    QStringList m_tallWords;
    std::optional<tet::GreyImage> m_tallPage;
};

void RecogniserTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_english.mode = tet::OcrMode::Always;
    m_english.languages = {"eng"};
    // Lines down to below the middle of the page.
    const QStringList animals = {"badger", "otter", "heron", "beaver", "falcon", "marten"};
    std::vector<std::string> paragraphs;
    for (int n = 1; n <= 24; ++n) {
        const QString line = QString("Line %1 shows a %2").arg(n).arg(animals[n % animals.size()]);
        paragraphs.push_back(line.toStdString());
        m_tallWords += line.split(' ');
    }
    m_tallPage = rendered(paragraphs);
    QVERIFY(m_tallPage);
}

std::optional<tet::GreyImage> RecogniserTest::rendered(const std::vector<std::string> &paragraphs)
{
    const std::string file = m_dir.filePath(QString("page%1.pdf").arg(paragraphs.size())).toStdString();
    fixture::PdfSpec pdf;
    pdf.pages = {paragraphs};
    if (!fixture::writePdf(file, pdf))
        return std::nullopt;
    tet::ContextPtr ctx = tet::newQuietContext();
    fz_register_document_handlers(ctx.get());
    fz_document *doc = fz_open_document(ctx.get(), file.c_str());
    std::string error;
    auto image = tet::renderPageGrey(ctx.get(), doc, 1, &error);
    fz_drop_document(ctx.get(), doc);
    return image;
}

void RecogniserTest::readsATallPageInParts_data()
{
    QTest::addColumn<bool>("lend");
    QTest::newRow("the helper reads the lower part") << true;
    QTest::newRow("no core lent: the page's thread reads both") << false;
}

void RecogniserTest::readsATallPageInParts()
{
    QFETCH(bool, lend);
    LentCores cores(lend);
    tet::Recogniser recogniser(m_english, &cores);
    std::string error;
    const auto page = recogniser.recognise(*m_tallPage, tet::Cancellation(), &error);
    QVERIFY2(page, error.c_str());
    QCOMPARE(wordsOf(*page), m_tallWords);
    QCOMPARE(cores.taken, 1);
    QCOMPARE(cores.given, lend ? 1 : 0);
    QCOMPARE(cores.refused, lend ? 0 : 1);
}

// Half its ink lies above the middle part of the page: a second thread
// would read a blank lower part.
void RecogniserTest::readsAShortPageWhole()
{
    const auto image = rendered({"Only a few words", "at the top of the page"});
    QVERIFY(image);
    LentCores cores(true);
    tet::Recogniser recogniser(m_english, &cores);
    std::string error;
    const auto page = recogniser.recognise(*image, tet::Cancellation(), &error);
    QVERIFY2(page, error.c_str());
    QCOMPARE(wordsOf(*page).join(' '), QString("Only a few words at the top of the page"));
    QCOMPARE(cores.taken, 0);
}

// The flag is set before the page: both threads' parts stop, and the helper
// is released whether or not it got a core.
void RecogniserTest::cancelStopsBothThreads()
{
    const std::int32_t cancelled = 1;
    for (const bool lend : {true, false}) {
        LentCores cores(lend);
        tet::Recogniser recogniser(m_english, &cores);
        std::string error;
        const auto page = recogniser.recognise(*m_tallPage, tet::Cancellation(&cancelled, nullptr), &error);
        QVERIFY(!page);
        QCOMPARE(QString::fromStdString(error), QString("Text recognition cancelled"));
        QCOMPARE(cores.given + cores.refused, cores.taken);
    }
}

QTEST_APPLESS_MAIN(RecogniserTest)
#include "tst_recogniser.moc"
