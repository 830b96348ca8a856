#include "base/LargeBlockCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define NUVREL_SANITIZED_MEMORY 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NUVREL_SANITIZED_MEMORY 1
#endif

#if defined(__GLIBC__) && !defined(NUVREL_SANITIZED_MEMORY)
#define NUVREL_CACHES_MALLOC 1
#endif

void* LargeBlockCache::take(std::size_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int best = -1;
    for (int i = 0; i < m_count; ++i) {
        const std::size_t usable = m_entries[i].usable;
        const bool fits = bytes <= usable && bytes >= usable - usable / 8;
        if (fits && (best < 0 || usable < m_entries[best].usable))
            best = i;
    }
    if (best < 0)
        return nullptr;
    void* block = m_entries[best].block;
    removeAt(best);
    return block;
}

int LargeBlockCache::keep(void* block, std::size_t usable, void* leaving[kMostBlocks + 1])
{
    const int most = std::clamp(m_limits.blocks, 0, kMostBlocks);
    if (usable < m_limits.smallest || usable > m_limits.budget || most == 0) {
        leaving[0] = block;
        return 1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    int left = 0;
    // The oldest leave first until the new block fits both limits.
    while (m_count > 0 && (m_count >= most || m_held + usable > m_limits.budget)) {
        leaving[left++] = m_entries[0].block;
        removeAt(0);
    }
    m_entries[m_count++] = {block, usable};
    m_held += usable;
    return left;
}

int LargeBlockCache::drain(void* leaving[kMostBlocks])
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int count = m_count;
    for (int i = 0; i < count; ++i)
        leaving[i] = m_entries[i].block;
    m_count = 0;
    m_held = 0;
    return count;
}

std::size_t LargeBlockCache::heldBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

int LargeBlockCache::heldBlocks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}

void LargeBlockCache::removeAt(int index)
{
    m_held -= m_entries[index].usable;
    std::copy(m_entries + index + 1, m_entries + m_count, m_entries + index);
    --m_count;
}

#if defined(NUVREL_CACHES_MALLOC)

extern "C" {
void* __libc_malloc(std::size_t size);
void __libc_free(void* block);
}

namespace {

// Enough blocks for the large values a typed line frees (the old value it
// replaces, a temporary or two), within 1 GB and an eighth of the memory.
LargeBlockCache::Limits processLimits()
{
    constexpr std::size_t kMostBudget = std::size_t(1) << 30;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    std::size_t budget = kMostBudget;
    if (pages > 0 && pageSize > 0)
        budget = std::min(budget, std::size_t(pages) / 8 * std::size_t(pageSize));
    return {LargeBlockCache::kProcessSmallest, budget, 4};
}

// Built on the first large request or free, which may come before any
// static constructor of the program has run; it is never destroyed, so
// frees after exit() began still find it.
LargeBlockCache& processCache()
{
    alignas(LargeBlockCache) static unsigned char storage[sizeof(LargeBlockCache)];
    static LargeBlockCache* const cache = new (storage) LargeBlockCache(processLimits());
    return *cache;
}

void freeAll(void* const* blocks, int count)
{
    for (int i = 0; i < count; ++i)
        __libc_free(blocks[i]);
}

// glibc keeps a block's chunk size (with three flag bits) in the word just
// before it: reading it costs less than malloc_usable_size, which every
// small free would pay.
std::size_t chunkWord(void* block)
{
    return static_cast<const std::size_t*>(block)[-1];
}

// FreshBlocks alive on this thread.
thread_local int t_freshBlocks = 0;

// Fresh memory is asked only from the size glibc maps afresh at most (its
// largest mmap threshold): below it glibc reuses heap memory itself, whose
// pages cost less to write than fresh ones to fault in when a few elements
// of the zeros are then set (eye, diag).
constexpr std::size_t kFreshFrom = std::size_t(32) << 20;

void* mallocLarge(std::size_t size)
{
    if (t_freshBlocks == 0 || size < kFreshFrom) {
        if (void* block = processCache().take(size))
            return block;
    }
    if (void* block = __libc_malloc(size))
        return block;
    // Out of address space or under a limit: what the cache holds may be
    // what is missing.
    if (LargeBlockCache::releaseProcessBlocks() == 0)
        return nullptr;
    return __libc_malloc(size);
}

void freeLarge(void* block)
{
    void* leaving[LargeBlockCache::kMostBlocks + 1];
    freeAll(leaving, processCache().keep(block, malloc_usable_size(block), leaving));
}

} // namespace

extern "C" void* malloc(std::size_t size) noexcept
{
    if (size < LargeBlockCache::kProcessSmallest)
        return __libc_malloc(size);
    return mallocLarge(size);
}

extern "C" void free(void* block) noexcept
{
    if (block == nullptr || chunkWord(block) < LargeBlockCache::kProcessSmallest)
        return __libc_free(block);
    freeLarge(block);
}

// Pulled into every executable by name (a linker option of the base
// layer), so that the archive member holding malloc and free is never
// left out.
extern "C" const int nuvrelLargeBlockCacheLinked = 1;

bool LargeBlockCache::servesMalloc()
{
    return true;
}

LargeBlockCache::FreshBlocks::FreshBlocks()
{
    ++t_freshBlocks;
}

LargeBlockCache::FreshBlocks::~FreshBlocks()
{
    --t_freshBlocks;
}

std::size_t LargeBlockCache::processHeldBytes()
{
    return processCache().heldBytes();
}

std::size_t LargeBlockCache::releaseProcessBlocks()
{
    void* leaving[kMostBlocks];
    const int count = processCache().drain(leaving);
    std::size_t given = 0;
    for (int i = 0; i < count; ++i)
        given += malloc_usable_size(leaving[i]);
    freeAll(leaving, count);
    return given;
}

#else

extern "C" const int nuvrelLargeBlockCacheLinked = 1;

bool LargeBlockCache::servesMalloc()
{
    return false;
}

LargeBlockCache::FreshBlocks::FreshBlocks() = default;

LargeBlockCache::FreshBlocks::~FreshBlocks() = default;

std::size_t LargeBlockCache::processHeldBytes()
{
    return 0;
}

std::size_t LargeBlockCache::releaseProcessBlocks()
{
    return 0;
}

#endif
