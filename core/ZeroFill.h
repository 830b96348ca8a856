#pragma once

#include <Eigen/Dense>

#include <cstddef>
#include <type_traits>

// Sets a block of doubles to +0.0 without writing the pages the system has
// not handed in yet. A large block is often fresh from the system (glibc
// maps blocks above its mmap threshold afresh), and a first write to such
// a page costs a page fault that is dearer than the write: filling a
// 1.9 GB result whose diagonal alone is set faulted every page in over all
// cores. Pages not in memory are given back to the kernel instead
// (MADV_DONTNEED), which for private anonymous memory promises zeros on
// the next touch; usually they were never there, and giving back costs
// nothing. Pages in memory (a block reused from the heap) are written.
// Unlike reading glibc's chunk flags the way its calloc does, this relies
// only on what the kernel promises, so it holds whatever the allocator,
// its perturb setting or its thresholds; the mapping itself is checked
// in /proc/self/maps. Under a sanitizer every element is written.
class ZeroFill {
public:
    // data[0, count) becomes +0.0. The block must be the caller's alone
    // (fresh from the allocator): its pages may be given back.
    static void zero(double* data, long long count);
    // A rows x cols matrix whose elements are not set yet; from 32 MB on in
    // memory fresh from the system rather than a freed block kept for reuse
    // (LargeBlockCache), so that zero() costs nothing on its pages.
    static Eigen::MatrixXd unwritten(Eigen::Index rows, Eigen::Index cols);
    // A rows x cols matrix of zeros, for a result of which only a few
    // elements are then set (a diagonal, a permutation, blocks).
    static Eigen::MatrixXd matrix(Eigen::Index rows, Eigen::Index cols);
    // Sets m(row + i, col + i) = values[i] (1.0 when values is null) for
    // i < count. Each element of a long diagonal lands on a page of its
    // own whose first touch faults it in (2 MB with huge pages), so a long
    // one is written over the cores, as a fill would have been.
    static void setDiagonal(Eigen::MatrixXd& m, Eigen::Index row, Eigen::Index col, long long count,
                            const double* values);

    // The same two that Ctrl+C stops between blocks (InterruptPoll): false
    // when stopped, the block then only partly set. Only for a built-in
    // that makes its result here and can answer with the interrupted
    // message (zeros, eye of gigabytes); every other matrix is made whole.
    static bool zeroUnlessStopped(double* data, long long count);
    static bool setDiagonalUnlessStopped(Eigen::MatrixXd& m, Eigen::Index row, Eigen::Index col, long long count,
                                         const double* values);

    // zeroUnlessStopped for a result nothing writes afterwards (zeros,
    // false): the pages in memory are given back too instead of written, so
    // a block reused from the heap (a large result the last statement
    // freed) costs one call to the kernel, which zeroes a page only if it
    // is touched again. A block it may not give back is written.
    static bool zeroUnwrittenUnlessStopped(double* data, long long count);

    // Touches every page of the block once, in order over the cores, before
    // a fill that writes across it in bands (a row at a time into a column-
    // major matrix meets a page of every column at once: thousands of faults
    // a band, during which Ctrl+C waited). Ctrl+C stops it between blocks by
    // throwing InterruptPoll::Stopped. The first element of each page is
    // set to zero (all its bytes), so a block of zeros stays one; any other
    // block is then written whole by its fill.
    template <class T>
    static void faultIn(T* data, long long count)
    {
        static_assert(std::is_trivially_copyable<T>::value && kPage % sizeof(T) == 0,
                      "an element is set by its bytes and none may straddle a page");
        faultInPages(data, count * static_cast<long long>(sizeof(T)), sizeof(T));
    }

    // Asks the kernel to back the block's whole 2 MB stretches with huge
    // pages before a first write fills it: where huge pages are given only
    // on request (the "madvise" setting), a fresh 32 MB result then takes
    // 16 faults instead of 8192. Blocks under 4 MB are left alone.
    static void preferLargePages(double* data, long long count);

    // Blocks from this many bytes on ask the kernel; smaller ones are
    // written, which costs less than asking.
    static constexpr std::size_t kAskKernelFrom = std::size_t(1) << 20;

    // True when the kernel is asked at all (not under a sanitizer, and the
    // system is Linux); tests look at what the pages hold either way.
    static bool asksKernel();

private:
    static constexpr long long kPage = 4096;
    // faultIn() over bytes: the first elementSize bytes of each page zeroed.
    static void faultInPages(void* data, long long bytes, std::size_t elementSize);
};
