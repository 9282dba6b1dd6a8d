#include "MemoryAccount.h"

#include <algorithm>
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

// What the reserve draws from the budget at once when it runs short.
constexpr std::size_t kReserveChunk = std::size_t(256) << 10;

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

MemoryAccount::~MemoryAccount()
{
    m_budget.refund(m_reserve);
}

bool MemoryAccount::draw(std::size_t bytes)
{
    if (bytes <= m_reserve) {
        m_reserve -= bytes;
        return true;
    }
    const std::size_t shortfall = bytes - m_reserve;
    // Near the cap a whole chunk may be refused where the shortfall is not.
    const std::size_t drawn = std::max(shortfall, kReserveChunk);
    if (m_budget.charge(drawn)) {
        m_reserve += drawn - bytes;
        return true;
    }
    if (drawn == shortfall || !m_budget.charge(shortfall))
        return false;
    m_reserve = 0;
    return true;
}

void MemoryAccount::putBack(std::size_t bytes)
{
    m_reserve += bytes;
    if (m_reserve > 2 * kReserveChunk) {
        m_budget.refund(m_reserve - kReserveChunk);
        m_reserve = kReserveChunk;
    }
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
    if (size > SIZE_MAX - kHeader || !account->draw(size)) {
        ++account->m_refusals;
        return nullptr;
    }
    void *block = systemAllocate(size + kHeader);
    if (block == nullptr) {
        account->putBack(size);
        return nullptr;
    }
    sizeOf(block) = size;
    return payload(block);
}

// A growing block may be copied: for that moment the old and the new block
// are both held, and the whole new size is charged until the old one goes.
void *MemoryAccount::reallocate(void *user, void *old, size_t size)
{
    if (old == nullptr)
        return allocate(user, size);
    auto *account = static_cast<MemoryAccount *>(user);
    void *block = blockOf(old);
    const std::size_t oldSize = sizeOf(block);
    const bool grows = size > oldSize;
    if (size > SIZE_MAX - kHeader || (grows && !account->draw(size))) {
        ++account->m_refusals;
        return nullptr;
    }
    void *moved = systemReallocate(block, size + kHeader);
    if (moved == nullptr) {
        if (grows)
            account->putBack(size);
        return nullptr;
    }
    account->putBack(grows ? oldSize : oldSize - size);
    sizeOf(moved) = size;
    return payload(moved);
}

void MemoryAccount::release(void *user, void *old)
{
    if (old == nullptr)
        return;
    void *block = blockOf(old);
    static_cast<MemoryAccount *>(user)->putBack(sizeOf(block));
    systemRelease(block);
}

} // namespace tet
