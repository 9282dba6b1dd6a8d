#pragma once

#include "MemoryBudget.h"

#include <mupdf/fitz.h>

#include <cstdint>

namespace tet {

// The allocator of one MuPDF context, charging every block to a budget. It
// counts the blocks it refused, so that a page read on its context can tell
// that it met the cap. Must outlive the context made with it.
class MemoryAccount {
public:
    explicit MemoryAccount(MemoryBudget &budget);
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

    MemoryBudget &m_budget;
    fz_alloc_context m_allocator;
    std::uint64_t m_refusals = 0;
};

} // namespace tet
