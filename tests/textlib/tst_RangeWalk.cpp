// Range normalisation and the range walk.
#include "RangeNormaliser.h"
#include "RangeWalker.h"
#include "RangeTable.h"

#include <QtTest>

#include <climits>
#include <vector>

using nvpdf::PageOutcome;
using nvpdf::WalkResult;

namespace {

using Pages = QList<int>;

// Counts every read of the cancel flag and records every page converted.
class RecordingHooks : public nvpdf::RangeWalkHooks {
public:
    // Incremented by every cancelRequested() call, so a test can check how many times the walk
    // polled the flag, including polls for page numbers that are never converted.
    int cancelReads = 0;
    int cancelAtRead = -1;      // answer "cancel" on this read (1-based)
    int abandonAtPage = -1;     // answer AbandonRange for this page
    Pages converted;

    // Pre-increment makes the first poll read 1. The equality test answers true on exactly one
    // poll; with the default -1 it never does, because the count starts at 1 and only grows.
    bool cancelRequested() override { return ++cancelReads == cancelAtRead; }
    // Appends every page in call order, so tests see both the order of conversion and any page
    // converted twice.
    PageOutcome convertPage(std::int32_t page) override
    {
        converted.append(page);
        return page == abandonAtPage ? PageOutcome::AbandonRange : PageOutcome::Continue;
    }
};

} // namespace

class TestRangeWalk : public QObject {
    Q_OBJECT

private slots:
    // Columns: first and last as the caller wrote them, the page count, the values expected after
    // normalising, and whether normaliseRange should report the range as one to walk.
    void normalise_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("wantFirst");
        QTest::addColumn<int>("wantLast");
        QTest::addColumn<bool>("walked");

        // (7,3) becomes (3,7): the ends are exchanged so that first is not greater than last.
        QTest::newRow("(7,3) exchanged") << 7 << 3 << 10 << 3 << 7 << true;
        QTest::newRow("(2,99) clipped") << 2 << 99 << 10 << 2 << 10 << true;
        // Of these rows, only the one-page ranges past the last page, (12,12) and (11,11), return
        // false. (12,15) is also past the end but is still walked, and (10,10) is walked.
        QTest::newRow("(12,12) skipped") << 12 << 12 << 10 << 12 << 12 << false;
        QTest::newRow("(12,15) kept, walked") << 12 << 15 << 10 << 12 << 15 << true;
        QTest::newRow("(1,10) unchanged") << 1 << 10 << 10 << 1 << 10 << true;
        QTest::newRow("(10,10) last page") << 10 << 10 << 10 << 10 << 10 << true;
        QTest::newRow("(11,11) skipped") << 11 << 11 << 10 << 11 << 11 << false;
        // first is raised to 1 here, with last within the page count.
        QTest::newRow("(0,5) first raised") << 0 << 5 << 10 << 1 << 5 << true;
        // Raising gives (1,-1), then the exchange gives (-1,1), so first can end up below 1 again.
        QTest::newRow("(-3,-1) raised then exchanged") << -3 << -1 << 10 << -1 << 1 << true;
        QTest::newRow("(0,0) raised then exchanged") << 0 << 0 << 10 << 0 << 1 << true;
        // first is below 1 but last is past the page count. In these rows, first is raised only
        // when last is within the page count, and last is clipped only when first lies in
        // 1..pageCount.
        QTest::newRow("(0,20) neither rule applies") << 0 << 20 << 10 << 0 << 20 << true;
        // The clip is not applied because first (15) is past the page count when it is checked.
        // The exchange then leaves last at 15, beyond the document.
        QTest::newRow("(15,3) exchanged, not clipped") << 15 << 3 << 10 << 3 << 15 << true;
        QTest::newRow("(5,0) first 5 kept, exchanged") << 5 << 0 << 10 << 0 << 5 << true;
        QTest::newRow("(-5,-5) raised, exchanged") << -5 << -5 << 10 << -5 << 1 << true;
        // Because first is past the page count, last stays INT_MAX and is not clipped.
        QTest::newRow("(12,INT_MAX) kept") << 12 << INT_MAX << 10 << 12 << INT_MAX << true;
        QTest::newRow("(3,INT_MAX) clipped") << 3 << INT_MAX << 10 << 3 << 10 << true;
        // INT_MIN is raised to 1 like any other first below 1.
        QTest::newRow("(INT_MIN,2) raised") << INT_MIN << 2 << 10 << 1 << 2 << true;
        QTest::newRow("(1,1) of 1") << 1 << 1 << 1 << 1 << 1 << true;
    }
    // normaliseRange rewrites the range in place and returns the walked flag. The test checks both
    // the fields and the return value.
    void normalise()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, pageCount);
        QFETCH(int, wantFirst);
        QFETCH(int, wantLast);
        QFETCH(bool, walked);
        PageRange range{first, last};
        QCOMPARE(nvpdf::normaliseRange(range, pageCount), walked);
        QCOMPARE(range.first, wantFirst);
        QCOMPARE(range.last, wantLast);
    }

    // after holds the array contents once the walk ends. The walk writes each normalised range
    // back into the caller's array.
    void walk_data()
    {
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<Pages>("pages");
        QTest::addColumn<int>("cancelReads");
        QTest::addColumn<Ranges>("after");

        // Five polls for five pages: the flag is read once before each page.
        QTest::newRow("(7,3): pages 3..7 ascending")
            << Ranges{{7, 3}} << 10 << Pages{3, 4, 5, 6, 7} << 5 << Ranges{{3, 7}};
        QTest::newRow("(2,99): pages 2..10")
            << Ranges{{2, 99}} << 10 << Pages{2, 3, 4, 5, 6, 7, 8, 9, 10} << 9 << Ranges{{2, 10}};
        QTest::newRow("(12,12): skipped, flag never read") << Ranges{{12, 12}} << 10 << Pages{} << 0 << Ranges{{12, 12}};
        // One poll for each number 12..15, but none of them is converted, since all lie past page
        // 10.
        QTest::newRow("(12,15): four page numbers read, none converted")
            << Ranges{{12, 15}} << 10 << Pages{} << 4 << Ranges{{12, 15}};
        // An empty vector's data() may be null; with a count of 0 the walk must not poll the flag.
        QTest::newRow("rangeCount 0: flag never read") << Ranges{} << 10 << Pages{} << 0 << Ranges{};
        // Ranges are walked in array order, neither sorted nor merged, so page 2 is converted
        // twice.
        QTest::newRow("array order, overlaps kept")
            << Ranges{{5, 6}, {1, 2}, {2, 2}} << 10 << Pages{5, 6, 1, 2, 2} << 5 << Ranges{{5, 6}, {1, 2}, {2, 2}};
        // The array keeps the normalised (-1,1). The numbers -1, 0 and 1 each cost a poll, but
        // only page 1 is converted.
        QTest::newRow("(-1,1) after normalising: three numbers read, page 1 converted")
            << Ranges{{-3, -1}} << 10 << Pages{1} << 3 << Ranges{{-1, 1}};
        // No rule changes (0,20), so the array is unchanged. The flag is read for 0..20 (21
        // numbers), while only 1..10 are converted.
        QTest::newRow("(0,20): pages 1..10, 21 numbers read")
            << Ranges{{0, 20}} << 10 << Pages{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 21 << Ranges{{0, 20}};
    }
    void walk()
    {
        QFETCH(Ranges, ranges);
        QFETCH(int, pageCount);
        QFETCH(Pages, pages);
        QFETCH(int, cancelReads);
        QFETCH(Ranges, after);
        // The row's ranges become a contiguous, writable array, because the walk normalises the
        // elements in place.
        std::vector<PageRange> array = toRanges(ranges);
        RecordingHooks hooks;
        // The count parameter is 32-bit, hence the cast from size_t. No cancel is set, so
        // Completed is the only acceptable result.
        QCOMPARE(nvpdf::walkRanges(array.data(), static_cast<std::int32_t>(array.size()), pageCount, hooks),
                 WalkResult::Completed);
        QCOMPARE(hooks.converted, pages);
        QCOMPARE(hooks.cancelReads, cancelReads);
        QCOMPARE(fromRanges(array), after);
    }

    // AbandonRange on page 3 stops only the current range; the walk goes on with {8,9}.
    void abandonGoesOnWithTheNextRange()
    {
        std::vector<PageRange> array{{1, 5}, {8, 9}};
        RecordingHooks hooks;
        hooks.abandonAtPage = 3;
        QCOMPARE(nvpdf::walkRanges(array.data(), 2, 10, hooks), WalkResult::Completed);
        QCOMPARE(hooks.converted, (Pages{1, 2, 3, 8, 9}));
        // Five polls: pages 1..3 of the first range and 8..9 of the second. Pages 4 and 5 are not
        // polled at all.
        QCOMPARE(hooks.cancelReads, 5);
    }

    // The flag is read before each page; a cancel stops at once and leaves
    // later elements as the caller wrote them.
    void cancelStopsTheWalk()
    {
        // {3,1} needs an exchange, so the test can show it was normalised before the cancel. {9,7}
        // is never reached.
        std::vector<PageRange> array{{3, 1}, {9, 7}};
        RecordingHooks hooks;
        // The first poll lets page 1 through; the second poll, before page 2, cancels.
        hooks.cancelAtRead = 2;
        QCOMPARE(nvpdf::walkRanges(array.data(), 2, 10, hooks), WalkResult::Cancelled);
        QCOMPARE(hooks.converted, Pages{1});
        // The first element holds its normalised form; the second keeps the caller's reversed
        // order.
        QCOMPARE(fromRanges(array), (Ranges{{1, 3}, {9, 7}}));
    }

    void cancelOnFirstReadConvertsNothing()
    {
        // A range with no page inside the document still polls the flag, so a cancel on the first
        // poll returns Cancelled.
        std::vector<PageRange> array{{12, 15}};
        RecordingHooks hooks;
        hooks.cancelAtRead = 1;
        QCOMPARE(nvpdf::walkRanges(array.data(), 1, 10, hooks), WalkResult::Cancelled);
        QVERIFY(hooks.converted.isEmpty());
    }

    // A null array with a positive count, and a negative count, both return Completed without
    // polling the flag.
    void nullOrNegativeCountWalksNothing()
    {
        RecordingHooks hooks;
        QCOMPARE(nvpdf::walkRanges(nullptr, 3, 10, hooks), WalkResult::Completed);
        PageRange range{1, 2};
        QCOMPARE(nvpdf::walkRanges(&range, -1, 10, hooks), WalkResult::Completed);
        QCOMPARE(hooks.cancelReads, 0);
        // The element is left as written, so a negative count does not normalise anything.
        QCOMPARE(range.first, 1);
        QCOMPARE(range.last, 2);
    }

    // A range reaching INT32_MAX ends without overflow of the page counter.
    void rangeEndingAtInt32Max()
    {
        // The page count is INT_MAX, so all three pages are inside the document. The walk must
        // stop after page INT_MAX instead of incrementing past it.
        std::vector<PageRange> array{{INT_MAX - 2, INT_MAX}};
        RecordingHooks hooks;
        QCOMPARE(nvpdf::walkRanges(array.data(), 1, INT_MAX, hooks), WalkResult::Completed);
        QCOMPARE(hooks.converted, (Pages{INT_MAX - 2, INT_MAX - 1, INT_MAX}));
    }
};

// Runs the test without a GUI application. The .moc include is needed because the Q_OBJECT class
// is defined in this .cpp.
QTEST_GUILESS_MAIN(TestRangeWalk)
#include "tst_RangeWalk.moc"
