#include "CoreShare.h"
#include "GlyphCollector.h"
#include "HostilePdf.h"
#include "OptionList.h"
#include "PagePrefetcher.h"
#include "QuietContext.h"
#include "ParsedDocument.h"
#include "PdfFixture.h"
#include "ReadAhead.h"
#include "tet.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using tet::layout::PageText;

namespace {


// Every field of a page, floats in hexadecimal, so that equal text means
// bit-identical reads.
std::string describe(const std::optional<PageText> &page, const std::string &error)
{
    if (!page)
        return "ERROR " + error;
    char number[64];
    auto hex = [&](float value) {
        std::snprintf(number, sizeof number, "%a ", static_cast<double>(value));
        return std::string(number);
    };
    auto box = [&](const tet::layout::Box &b) { return hex(b.x0) + hex(b.y0) + hex(b.x1) + hex(b.y1); };
    std::string text = "page " + box(page->page) + "\n";
    for (const auto &font : page->fonts)
        text += "font " + font.name + (font.bold ? " bold" : "") + (font.italic ? " italic" : "") + "\n";
    for (const auto &line : page->lines) {
        text += "line " + box(line.box) + hex(line.dirX) + hex(line.dirY) + (line.vertical ? "v" : "h") + "\n";
        for (const auto &glyph : line.glyphs)
            text += std::to_string(glyph.c) + " " + box(glyph.box) + hex(glyph.size) + std::to_string(glyph.font) +
                    " " + hex(glyph.originX) + hex(glyph.originY) + "\n";
    }
    return text;
}

// A document read the engine's way, through a prefetcher, beside a second
// parse that reads every page directly for comparison.
class Reading {
public:
    Reading(const std::string &path, const std::string &password)
    {
        std::string error;
        m_doc = tet::ParsedDocument::open(m_engineCtx.get(), path, password, false, &error);
        m_direct = tet::ParsedDocument::open(m_directCtx.get(), path, password, false, &error);
    }
    bool isOpen() const { return m_doc && m_direct; }
    bool readingAhead() const { return m_prefetcher.readingAhead(); }
    tet::PageLimits &limits() { return m_limits; }
    // The prefetched and the direct read of a page, described.
    std::pair<std::string, std::string> read(int page, int pageCount)
    {
        std::string error, directError;
        auto fetched = m_prefetcher.read(m_engineCtx.get(), m_doc, page, pageCount, &error);
        auto direct = tet::collectPageText(m_directCtx.get(), m_direct->document(), page, &directError);
        return {describe(fetched, error), describe(direct, directError)};
    }

private:
    tet::ContextPtr m_engineCtx = tet::newQuietContext();
    tet::ContextPtr m_directCtx = tet::newQuietContext();
    std::shared_ptr<tet::ParsedDocument> m_doc;
    std::shared_ptr<tet::ParsedDocument> m_direct;
    tet::PageLimits m_limits;
    tet::PagePrefetcher m_prefetcher{m_limits};  // last, so that it stops before the parses go
};

// Pages that differ in length and wording, so that a page handed out for
// another cannot go unnoticed.
fixture::PdfSpec variedPages(int count)
{
    fixture::PdfSpec pdf;
    for (int n = 1; n <= count; ++n) {
        std::vector<std::string> paragraphs{"Heading of page " + std::to_string(n)};
        for (int i = 0; i < n % 4; ++i)
            paragraphs.push_back("Paragraph " + std::to_string(i) + " on page " + std::to_string(n) +
                                 " runs long enough to wrap across more than one line of the page.");
        pdf.pages.push_back(paragraphs);
    }
    return pdf;
}

struct HandleDeleter {
    void operator()(TET *tet) const { TET_delete(tet); }
};
using Handle = std::unique_ptr<TET, HandleDeleter>;

// One page's TETML the way getText asks for it: open, page, trailer, close.
QString pageTetml(TET *tet, const std::string &path, int page)
{
    int doc = TET_open_document(tet, path.c_str(), 0, "tetml={}");
    if (doc < 0)
        return QStringLiteral("OPEN FAILED: ") + TET_get_errmsg(tet);
    TET_process_page(tet, doc, page, "granularity=page");
    TET_process_page(tet, doc, 0, "tetml={trailer}");
    const char *xml = TET_get_xml_data(tet, doc, nullptr, "");
    QString text = xml ? QString::fromUtf8(xml) : QString();
    TET_close_document(tet, doc);
    return text;
}

QString pageText(int page)
{
    return QStringLiteral("<Text>Page %1</Text>").arg(page);
}

} // namespace

class PagePrefetchTest : public QObject {
    Q_OBJECT
private slots:
    void readsMatchDirectReads_data();
    void readsMatchDirectReads();
    void pageErrorsMatchDirectReads();
    void readAheadHandsOutTheFollowingPages();
    void readAheadTakesOnlyIdleCores();
    void callerReadsLaterPagesWhileTheThreadIsBusy_data();
    void callerReadsLaterPagesWhileTheThreadIsBusy();
    void readAheadStopsWithoutACoreOfItsOwn();
    void judgesWhetherASecondThreadGotACore_data();
    void judgesWhetherASecondThreadGotACore();
    void walkThroughTheApiMatchesFreshHandles();
    void changedFileIsReadAfresh();
    void stopsCleanlyMidReadAhead_data();
    void stopsCleanlyMidReadAhead();

private:
    QTemporaryDir m_dir;
    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }
};

void PagePrefetchTest::readsMatchDirectReads_data()
{
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<int>>("requests");
    const QList<int> inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("two pages") << 2 << QString() << QList<int>{1, 2};
    QTest::newRow("in order") << 9 << QString() << inOrder;
    QTest::newRow("in order, encrypted") << 9 << "pass word" << inOrder;
    QTest::newRow("backwards") << 6 << QString() << QList<int>{6, 5, 4, 3, 2, 1};
    QTest::newRow("skipping") << 9 << QString() << QList<int>{1, 3, 4, 8, 2, 9};
    QTest::newRow("repeated") << 5 << QString() << QList<int>{2, 2, 3, 3, 1, 1, 2};
    QTest::newRow("last, then first") << 9 << QString() << QList<int>{1, 9, 1, 2};
    QTest::newRow("single page") << 1 << QString() << QList<int>{1, 1};
}

void PagePrefetchTest::readsMatchDirectReads()
{
    QFETCH(int, pageCount);
    QFETCH(QString, password);
    QFETCH(QList<int>, requests);
    fixture::PdfSpec pdf = variedPages(pageCount);
    if (!password.isEmpty()) {
        pdf.encryption = fixture::Encryption::Aes256;
        pdf.userPassword = password.toStdString();
    }
    const std::string file = path("varied.pdf");
    QVERIFY(fixture::writePdf(file, pdf));

    Reading reading(file, password.toStdString());
    QVERIFY(reading.isOpen());
    for (int page : requests) {
        const auto [fetched, direct] = reading.read(page, pageCount);
        QVERIFY2(fetched.find("ERROR") == std::string::npos, fetched.c_str());
        QCOMPARE(fetched, direct);
    }
}

// A page that cannot be read fails with the same text whichever thread read
// it. Claiming more pages than the file has makes such pages.
void PagePrefetchTest::pageErrorsMatchDirectReads()
{
    const std::string file = path("short.pdf");
    QVERIFY(fixture::writeNumberedPdf(file, 3));
    Reading reading(file, "");
    QVERIFY(reading.isOpen());
    for (int page = 1; page <= 6; ++page) {
        const auto [fetched, direct] = reading.read(page, 6);
        QCOMPARE(fetched.starts_with("ERROR Cannot read page " + std::to_string(page)), page > 3);
        QCOMPARE(fetched, direct);
    }
}

// The thread reads the pages after the one taken, and only those: the
// reads above would pass with no read-ahead at all.
void PagePrefetchTest::readAheadHandsOutTheFollowingPages()
{
    fixture::PdfSpec pdf;
    for (int page = 1; page <= 6; ++page)
        pdf.pages.push_back({"Page " + std::to_string(page)});
    pdf.encryption = fixture::Encryption::Rc4_128;
    pdf.userPassword = "open sesame";
    const std::string file = path("locked.pdf");
    QVERIFY(fixture::writePdf(file, pdf));
    tet::PageLimits limits;
    tet::ReadAhead ahead(file, "open sesame", 6, 2, limits);
    QVERIFY(!ahead.take(1));  // nothing is read before a page is asked for
    for (int page = 2; page <= 6; ++page) {
        auto read = ahead.take(page);
        QVERIFY(read && read->text);
        QCOMPARE(read->text->lines.size(), size_t(1));
        QCOMPARE(read->text->lines[0].glyphs.size(), std::string("Page " + std::to_string(page)).size());
    }
    QVERIFY(!ahead.take(3));  // behind: read directly, as out of turn
    QVERIFY(!ahead.take(6));  // out of turn again, not one past the page before

    // A parse that fails leaves every page to direct reads, which report it.
    tet::ReadAhead wrongPassword(file, "not the password", 6, 2, limits);
    QVERIFY(!wrongPassword.take(1));
    QVERIFY(!wrongPassword.take(2));
}

// With more page readers than cores, a read-ahead only adds its cost: it
// stops, and it starts again mid-document once the other readers are gone.
void PagePrefetchTest::readAheadTakesOnlyIdleCores()
{
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores < 2)
        QSKIP("a read-ahead needs a second core");
    const int pageCount = 60;
    const std::string file = path("long.pdf");
    QVERIFY(fixture::writeNumberedPdf(file, pageCount));
    Reading reading(file, "");
    QVERIFY(reading.isOpen());
    int page = 0;
    const int reviewInterval = 16;
    auto readOn = [&](int pages) {
        for (int last = page + pages; page < last;) {
            const auto [fetched, direct] = reading.read(++page, pageCount);
            if (fetched != direct)
                return false;
        }
        return true;
    };

    QVERIFY(readOn(1));
    QVERIFY(reading.readingAhead());
    {
        tet::PageLimits limits;
        std::vector<std::unique_ptr<tet::PagePrefetcher>> otherHandles;
        for (unsigned i = 0; i < cores; ++i)
            otherHandles.push_back(std::make_unique<tet::PagePrefetcher>(limits));
        QVERIFY(readOn(reviewInterval));
        QVERIFY(!reading.readingAhead());
    }
    QVERIFY(readOn(reviewInterval));
    QVERIFY(reading.readingAhead());
    // A caller that runs a process per core itself keeps each to its thread.
    std::string error;
    const auto noReadAhead = tet::OptionList::parse("readahead=false", &error);
    QVERIFY(noReadAhead && reading.limits().apply(*noReadAhead, &error));
    QVERIFY(readOn(reviewInterval));
    QVERIFY(!reading.readingAhead());
    QVERIFY(readOn(pageCount - page));
}

void PagePrefetchTest::callerReadsLaterPagesWhileTheThreadIsBusy_data()
{
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("window");
    QTest::addColumn<std::vector<int>>("readHere");
    QTest::newRow("window within the thread's block") << 5 << 3 << std::vector<int>{4, 3};
    // The next block from its start, then the thread's own from its end.
    const int block = tet::ReadAhead::BlockPages;
    std::vector<int> twoBlocks;
    for (int page = block + 1; page <= 2 * block + 1; ++page)
        twoBlocks.push_back(page);
    for (int page = block; page >= 3; --page)
        twoBlocks.push_back(page);
    QTest::newRow("window over two blocks") << 2 * block + 8 << 2 * block << twoBlocks;
}

// A caller that would wait for the page the thread is reading reads pages
// the thread would read later itself, in runs of consecutive pages; they
// are handed out as it read them, and no page is read twice.
void PagePrefetchTest::callerReadsLaterPagesWhileTheThreadIsBusy()
{
    QFETCH(int, pageCount);
    QFETCH(int, window);
    QFETCH(std::vector<int>, readHere);
    const std::string file = path("slow.pdf");
    QVERIFY(fixture::writeSlowPagePdf(file, pageCount, 2));
    tet::PageLimits limits;
    std::string error;
    const auto quick = tet::OptionList::parse("pagetimeout=1", &error);
    QVERIFY(quick && limits.apply(*quick, &error));
    tet::ReadAhead ahead(file, "", pageCount, window, limits);
    std::vector<int> pagesReadHere;
    const auto readsHere = [&](int page) {
        pagesReadHere.push_back(page);
        tet::ReadPage read;
        read.error = "read here " + std::to_string(page);
        return read;
    };
    QVERIFY(!ahead.take(1, readsHere));  // the thread goes on with page 2, which lasts until its time is up
    QVERIFY(ahead.take(2, readsHere));
    QCOMPARE(pagesReadHere, readHere);
    for (int page = 3; page <= pageCount; ++page) {
        const auto read = ahead.take(page, readsHere);
        QVERIFY(read);
        const bool here = std::count(pagesReadHere.begin(), pagesReadHere.end(), page) == 1;
        QCOMPARE(read->text.has_value(), !here);
        if (here)
            QCOMPARE(read->error, "read here " + std::to_string(page));
    }
    QCOMPARE(std::set<int>(pagesReadHere.begin(), pagesReadHere.end()).size(), pagesReadHere.size());
}

// Threads that spin on every core until the object goes.
class BusyCores {
public:
    BusyCores()
    {
        for (unsigned i = 0; i < std::thread::hardware_concurrency(); ++i)
            m_threads.emplace_back([this] {
                while (m_spinning.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCores()
    {
        m_spinning = false;
        for (auto &thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_spinning{true};
    std::vector<std::thread> m_threads;
};

// With every core busy, the scheduler leaves the two reading threads about
// one core between them: the read-ahead stops, and the pages still match.
void PagePrefetchTest::readAheadStopsWithoutACoreOfItsOwn()
{
    if (std::thread::hardware_concurrency() < 2)
        QSKIP("a read-ahead needs a second core");
    const int pageCount = 3000;
    const std::string file = path("busy.pdf");
    QVERIFY(fixture::writeNumberedPdf(file, pageCount));
    Reading reading(file, "");
    QVERIFY(reading.isOpen());
    bool started = false, stopped = false, same = true;
    {
        BusyCores busy;
        for (int page = 1; page <= pageCount && !stopped; ++page) {
            const auto [fetched, direct] = reading.read(page, pageCount);
            same = same && fetched == direct;
            started = started || reading.readingAhead();
            stopped = started && !reading.readingAhead();
        }
    }
    QVERIFY(same);
    QVERIFY(started);
    QVERIFY(stopped);
}

void PagePrefetchTest::judgesWhetherASecondThreadGotACore_data()
{
    QTest::addColumn<double>("cpuSeconds");
    QTest::addColumn<double>("wallSeconds");
    QTest::addColumn<bool>("getsACore");
    QTest::newRow("both threads on cores of their own") << 1.8 << 1.0 << true;
    QTest::newRow("a second thread busy a fifth of the time") << 1.2 << 1.0 << true;
    QTest::newRow("one core between them") << 1.0 << 1.0 << false;
    QTest::newRow("less than a core: the machine is loaded") << 0.6 << 1.0 << false;
}

void PagePrefetchTest::judgesWhetherASecondThreadGotACore()
{
    QFETCH(double, cpuSeconds);
    QFETCH(double, wallSeconds);
    QFETCH(bool, getsACore);
    QCOMPARE(tet::secondThreadGetsACore(cpuSeconds, wallSeconds), getsACore);
}

void PagePrefetchTest::walkThroughTheApiMatchesFreshHandles()
{
    const std::string file = path("walk.pdf");
    QVERIFY(fixture::writePdf(file, variedPages(8)));
    Handle walker(TET_new());
    QVERIFY(walker);
    for (int page = 1; page <= 8; ++page) {
        Handle fresh(TET_new());
        const QString walked = pageTetml(walker.get(), file, page);
        QVERIFY2(walked.contains(QStringLiteral("Heading of page %1").arg(page)), qPrintable(walked));
        QCOMPARE(walked, pageTetml(fresh.get(), file, page));
    }
}

// Pages read ahead from the old content must not be handed out once the
// file has changed, even when the new file has the same number of pages.
void PagePrefetchTest::changedFileIsReadAfresh()
{
    const std::string file = path("changing.pdf");
    fixture::PdfSpec before;
    before.pages = {{"Old one"}, {"Old two"}, {"Old three"}, {"Old four"}, {"Old five"}};
    QVERIFY(fixture::writePdf(file, before));
    Handle tet(TET_new());
    // Page 2 comes from the read-ahead, so its parse is of the old content.
    QVERIFY(pageTetml(tet.get(), file, 1).contains("Old one"));
    QVERIFY(pageTetml(tet.get(), file, 2).contains("Old two"));

    QVERIFY(fixture::writeNumberedPdf(file + ".new", 5));
    QVERIFY(std::rename((file + ".new").c_str(), file.c_str()) == 0);
    for (int page = 3; page <= 5; ++page)
        QVERIFY(pageTetml(tet.get(), file, page).contains(pageText(page)));
}

// Leaving a document while its pages are being read ahead must stop the
// reading without waiting for the rest of the document, and what follows
// must be read right. The sanitizer builds check for leaks and races.
void PagePrefetchTest::stopsCleanlyMidReadAhead_data()
{
    QTest::addColumn<QString>("leave");
    QTest::newRow("delete the handle") << "delete";
    QTest::newRow("read another document") << "other";
    QTest::newRow("parse other documents until it leaves the cache") << "evict";
}

void PagePrefetchTest::stopsCleanlyMidReadAhead()
{
    QFETCH(QString, leave);
    const std::string big = path("big.pdf"), other = path("other.pdf"), third = path("third.pdf");
    QVERIFY(fixture::writeNumberedPdf(big, 60));
    QVERIFY(fixture::writeNumberedPdf(other, 3));
    QVERIFY(fixture::writeNumberedPdf(third, 2));
    for (int round = 0; round < 5; ++round) {
        Handle tet(TET_new());
        QVERIFY(pageTetml(tet.get(), big, 1).contains(pageText(1)));
        if (leave == "delete")
            continue;
        if (leave == "evict") {
            // Two newer parses push the big document out of the handle's cache.
            for (const std::string &file : {other, third}) {
                int doc = TET_open_document(tet.get(), file.c_str(), 0, nullptr);
                QVERIFY(doc >= 0);
                TET_close_document(tet.get(), doc);
            }
        }
        for (int page = 1; page <= 3; ++page)
            QVERIFY(pageTetml(tet.get(), other, page).contains(pageText(page)));
        QVERIFY(pageTetml(tet.get(), big, 2).contains(pageText(2)));
    }
}

QTEST_APPLESS_MAIN(PagePrefetchTest)
#include "tst_pageprefetch.moc"
