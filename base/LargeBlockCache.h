#pragma once

#include <cstddef>
#include <mutex>

// Keeps a few large freed blocks for a later request of about their size.
// A typed `z = 1:1e7;` makes its 80 MB result while the old z is alive and
// then frees the old one; glibc maps every block above 32 MB afresh and
// unmaps it on free, so each such statement paid for mapping, faulting in
// and unmapping 80 MB, and a first touch of fresh pages is at times several
// times dearer than the fill itself. The process's malloc and free (defined
// beside this class, forwarding to glibc) send large requests and frees
// here, so repeated large results reuse warm memory.
//
// The cache is bounded: at most a few blocks and a byte budget, the oldest
// leaving first; a request is served only by a block at most 1/8 larger.
// It is not used under a sanitizer, whose allocator must see every block.
class LargeBlockCache
{
public:
    static constexpr int kMostBlocks = 8;

    struct Limits {
        std::size_t smallest; // blocks from this many usable bytes on are kept
        std::size_t budget;   // at most this many bytes kept in all
        int blocks;           // at most this many blocks kept (<= kMostBlocks)
    };

    constexpr explicit LargeBlockCache(Limits limits) : m_limits(limits) {}
    LargeBlockCache(const LargeBlockCache&) = delete;
    LargeBlockCache& operator=(const LargeBlockCache&) = delete;

    // A kept block of at least `bytes` usable bytes and at most 1/8 more,
    // taken out of the cache; null when none fits.
    void* take(std::size_t bytes);
    // Offers a freed block of `usable` bytes. Writes what leaves the cache
    // to `leaving` (the block itself when it is not kept, older blocks it
    // pushes past the limits) and returns their count: the caller frees
    // those for real, outside the cache's lock.
    int keep(void* block, std::size_t usable, void* leaving[kMostBlocks + 1]);
    // Empties the cache into `leaving`; returns the count.
    int drain(void* leaving[kMostBlocks]);

    std::size_t heldBytes() const;
    int heldBlocks() const;
    const Limits& limits() const { return m_limits; }

    // True when the process's malloc and free go through the cache (a
    // glibc build without a sanitizer).
    static bool servesMalloc();
    // Blocks from this many bytes on are cached by the process. Below 32 MB
    // glibc raises its own mmap threshold as blocks are freed and reuses
    // them from its heap; keeping those here hid the frees from it, and a
    // text grown by realloc (strrep of 6e6 characters) went 20x slower.
    static constexpr std::size_t kProcessSmallest = (std::size_t(32) << 20) + 4096;
    // Bytes the process's cache holds now.
    static std::size_t processHeldBytes();
    // Frees every block the process's cache holds (before a request that
    // needs most of the memory left); returns the bytes given back.
    static std::size_t releaseProcessBlocks();

    // While one lives, the requests of its thread from 32 MB on are met
    // with fresh memory, not a kept block, as glibc would meet them: a
    // fresh block is zeros already (ZeroFill gives its pages back
    // unwritten), a kept one would have to be written.
    class FreshBlocks
    {
    public:
        FreshBlocks();
        ~FreshBlocks();
        FreshBlocks(const FreshBlocks&) = delete;
        FreshBlocks& operator=(const FreshBlocks&) = delete;
    };

private:
    struct Entry {
        void* block;
        std::size_t usable;
    };

    void removeAt(int index);

    Limits m_limits;
    mutable std::mutex m_mutex;
    Entry m_entries[kMostBlocks] = {};
    int m_count = 0;
    std::size_t m_held = 0;
};
