#include "MemoryAccount.h"

#include <cstdlib>

#ifndef NV_SYSTEM_ALLOCATOR
#include <mimalloc.h>
#endif

namespace tet {
namespace {

// MuPDF makes and drops a great many small objects per page; mimalloc
// serves them in about a tenth less CPU time than the C library, in every
// program that uses the engine. Sanitizer builds keep the allocator the
// sanitizers watch.
#ifdef NV_SYSTEM_ALLOCATOR
void *systemAllocate(std::size_t size) { return std::malloc(size); }
void *systemReallocate(void *block, std::size_t size) { return std::realloc(block, size); }
void systemRelease(void *block) { std::free(block); }
#else
void *systemAllocate(std::size_t size) { return mi_malloc(size); }
void *systemReallocate(void *block, std::size_t size) { return mi_realloc(block, size); }
void systemRelease(void *block) { mi_free(block); }
#endif

// Each block starts with its size, padded so that the caller's part keeps
// malloc's alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void *payload(void *block)
{
    return static_cast<char *>(block) + kHeader;
}

void *blockOf(void *payload)
{
    return static_cast<char *>(payload) - kHeader;
}

std::size_t &sizeOf(void *block)
{
    return *static_cast<std::size_t *>(block);
}

} // namespace

MemoryAccount::MemoryAccount(MemoryBudget &budget)
    : m_budget(budget), m_allocator{this, &MemoryAccount::allocate, &MemoryAccount::reallocate, &MemoryAccount::release}
{
}

MemoryAccount *MemoryAccount::of(fz_context *ctx)
{
    if (ctx == nullptr || ctx->alloc.malloc != &MemoryAccount::allocate)
        return nullptr;
    return static_cast<MemoryAccount *>(ctx->alloc.user);
}

void *MemoryAccount::allocate(void *user, size_t size)
{
    auto *account = static_cast<MemoryAccount *>(user);
    if (size > SIZE_MAX - kHeader || !account->m_budget.charge(size)) {
        ++account->m_refusals;
        return nullptr;
    }
    void *block = systemAllocate(size + kHeader);
    if (block == nullptr) {
        account->m_budget.refund(size);
        return nullptr;
    }
    sizeOf(block) = size;
    return payload(block);
}

void *MemoryAccount::reallocate(void *user, void *old, size_t size)
{
    if (old == nullptr)
        return allocate(user, size);
    auto *account = static_cast<MemoryAccount *>(user);
    void *block = blockOf(old);
    const std::size_t oldSize = sizeOf(block);
    if (size > SIZE_MAX - kHeader || (size > oldSize && !account->m_budget.charge(size - oldSize))) {
        ++account->m_refusals;
        return nullptr;
    }
    void *moved = systemReallocate(block, size + kHeader);
    if (moved == nullptr) {
        if (size > oldSize)
            account->m_budget.refund(size - oldSize);
        return nullptr;
    }
    if (size < oldSize)
        account->m_budget.refund(oldSize - size);
    sizeOf(moved) = size;
    return payload(moved);
}

void MemoryAccount::release(void *user, void *old)
{
    if (old == nullptr)
        return;
    void *block = blockOf(old);
    static_cast<MemoryAccount *>(user)->m_budget.refund(sizeOf(block));
    systemRelease(block);
}

} // namespace tet
