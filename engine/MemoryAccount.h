#pragma once

#include "MemoryBudget.h"

#include <mupdf/fitz.h>

#include <cstdint>

namespace tet {

// The allocator of one MuPDF context, charging every block to a budget. It
// counts the blocks it refused, so that a page read on its context can tell
// that it met the cap. Must outlive the context made with it, and serves
// that context's thread only.
//
// Blocks are charged to a reserve that the account draws from the budget a
// chunk at a time: the threads of one handle then do not contend for the
// budget's counter on every block. The budget sees at most two chunks per
// account more than is in use.
class MemoryAccount {
public:
    explicit MemoryAccount(MemoryBudget &budget);
    ~MemoryAccount();
    MemoryAccount(const MemoryAccount &) = delete;
    MemoryAccount &operator=(const MemoryAccount &) = delete;

    const fz_alloc_context *allocator() const { return &m_allocator; }
    const MemoryBudget &budget() const { return m_budget; }
    // Read on the context's own thread.
    std::uint64_t refusals() const { return m_refusals; }

    // The account of a context made with one, else null.
    static MemoryAccount *of(fz_context *ctx);

private:
    static void *allocate(void *user, size_t size);
    static void *reallocate(void *user, void *old, size_t size);
    static void release(void *user, void *block);

    // Takes bytes from the reserve, drawing on the budget when it is short;
    // false when the budget refuses.
    bool draw(std::size_t bytes);
    // Puts bytes back into the reserve, returning the surplus to the budget.
    void putBack(std::size_t bytes);

    MemoryBudget &m_budget;
    std::size_t m_reserve = 0;
    fz_alloc_context m_allocator;
    std::uint64_t m_refusals = 0;
};

} // namespace tet
