// The allocator that caps a handle's memory: its reserve must never let the
// threads of a handle together pass the cap, and must give memory back.
#include "MemoryAccount.h"

#include <QtTest>

#include <vector>

using tet::MemoryAccount;
using tet::MemoryBudget;

namespace {

constexpr std::size_t KiB = 1024;

void *allocate(const MemoryAccount &account, std::size_t size)
{
    const fz_alloc_context *allocator = account.allocator();
    return allocator->malloc(allocator->user, size);
}

void release(const MemoryAccount &account, void *block)
{
    const fz_alloc_context *allocator = account.allocator();
    allocator->free(allocator->user, block);
}

} // namespace

class MemoryAccountTest : public QObject {
    Q_OBJECT
private slots:
    // Two accounts of one budget, as the caller's thread and the read-ahead
    // have: what they hold together stays within the cap, whichever holds it.
    void accountsShareTheCap()
    {
        MemoryBudget budget;
        budget.setCap(1024 * KiB);
        MemoryAccount caller(budget), readAhead(budget);
        void *first = allocate(caller, 600 * KiB);
        QVERIFY(first != nullptr);
        QCOMPARE(allocate(readAhead, 600 * KiB), nullptr);
        QCOMPARE(readAhead.refusals(), std::uint64_t(1));
        void *small = allocate(readAhead, 100 * KiB);
        QVERIFY(small != nullptr);
        release(caller, first);
        void *second = allocate(readAhead, 600 * KiB);
        QVERIFY2(second != nullptr, "memory released by one account serves the other");
        release(readAhead, second);
        release(readAhead, small);
    }

    // Many small blocks, as MuPDF makes, up to the cap and back: a reserve
    // left behind would refuse the next big block.
    void smallBlocksComeBack()
    {
        MemoryBudget budget;
        budget.setCap(4096 * KiB);
        {
            MemoryAccount account(budget);
            std::vector<void *> blocks;
            while (void *block = allocate(account, 1 * KiB))
                blocks.push_back(block);
            QVERIFY(blocks.size() > 3000 && blocks.size() <= 4096);
            for (void *block : blocks)
                release(account, block);
        }
        MemoryAccount later(budget);
        void *whole = allocate(later, 4000 * KiB);
        QVERIFY(whole != nullptr);
        release(later, whole);
    }

    // A growing block may be copied, so for that moment both count; after
    // the move only the new size does, and shrinking gives memory back.
    void reallocationCharges()
    {
        MemoryBudget budget;
        budget.setCap(1024 * KiB);
        MemoryAccount account(budget);
        const fz_alloc_context *allocator = account.allocator();
        void *block = allocate(account, 100 * KiB);
        QVERIFY(block != nullptr);
        QCOMPARE(allocator->realloc(allocator->user, block, 2048 * KiB), nullptr);
        block = allocator->realloc(allocator->user, block, 900 * KiB);
        QVERIFY(block != nullptr);
        block = allocator->realloc(allocator->user, block, 10 * KiB);
        QVERIFY(block != nullptr);
        void *half = allocate(account, 600 * KiB);
        QVERIFY(half != nullptr);
        QCOMPARE(allocator->realloc(allocator->user, half, 700 * KiB), nullptr);
        release(account, half);
        void *other = allocate(account, 900 * KiB);
        QVERIFY(other != nullptr);
        release(account, other);
        release(account, block);
    }
};

QTEST_APPLESS_MAIN(MemoryAccountTest)
#include "tst_memoryaccount.moc"
