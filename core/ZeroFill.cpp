#include "core/ZeroFill.h"

#include "base/LargeBlockCache.h"
#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define NUVREL_SANITIZED_MEMORY 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NUVREL_SANITIZED_MEMORY 1
#endif

namespace {

// Elements from which a written fill runs over the cores (2 MB), and its
// blocks. One core writes memory at 6 to 50 GB/s depending on the machine;
// where it is slow, a reused diagonal's 8 MB took four times as long on one.
constexpr long long kWriteInParallelFrom = 1 << 18;
constexpr long long kWriteBlock = 1 << 16;
// Diagonal elements from which they are written over the cores when some
// of their pages are not in memory, and at most this many per block: from
// a square of 512 KB on each element lies on a page of its own, which may
// have to be faulted in.
constexpr long long kDiagonalInParallelFrom = 1 << 8;
constexpr long long kDiagonalBlock = 64;
// Runs of absent pages shorter than this are written, not given back: a
// call to the kernel per page costs as much as the page's fault, and a
// block whose pages alternate (a diagonal result's, reused) then took a
// call for every other page, each time it was reused.
constexpr std::size_t kGiveBackFromPages = 16;

// body over [0, n) over the cores; a stoppable loop stops between blocks
// on Ctrl+C (InterruptPoll::Stopped, caught by the public stoppable calls).
void blocks(bool stoppable, long long n, long long parallelFrom, long long block,
            const std::function<void(long long, long long)>& body)
{
    if (stoppable)
        ParallelElements::run(n, parallelFrom, block, body);
    else
        ParallelElements::runWhole(n, parallelFrom, block, body);
}

void writeZeros(double* data, long long count, bool stoppable)
{
    blocks(stoppable, count, kWriteInParallelFrom, kWriteBlock,
           [&](long long begin, long long end) { std::fill(data + begin, data + end, 0.0); });
}

#if defined(__linux__) && !defined(NUVREL_SANITIZED_MEMORY)

// The path column of a mapping line: empty or a bracketed name for
// anonymous memory ([heap], [anon:name]); files and shared memory have a
// path, anonymous huge pages "/anon_hugepage".
bool anonymousName(const char* path)
{
    if (*path == '\0')
        return true;
    return std::strcmp(path, "[heap]") == 0 || std::strncmp(path, "[anon:", 6) == 0;
}

// The program break when the program started: memory from there up to
// the current break is the heap's own, private and anonymous.
const std::uintptr_t kHeapFloor = reinterpret_cast<std::uintptr_t>(::sbrk(0));

// True when [begin, end) lies in the heap grown since start-up, which is
// where most blocks of a few megabytes come from: reading the mappings
// (hundreds in a process with Qt) cost more than zeroing 8 MB.
bool inGrownHeap(std::uintptr_t begin, std::uintptr_t end)
{
    const std::uintptr_t top = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    return kHeapFloor != std::uintptr_t(-1) && top != std::uintptr_t(-1) && begin >= kHeapFloor && end <= top;
}

// True when [begin, end) lies wholly in private, anonymous, writable
// mappings: only there are given-back pages zero when touched again
// (a file mapping reads its file back, shared memory keeps its contents).
bool privateAnonymous(std::uintptr_t begin, std::uintptr_t end)
{
    if (inGrownHeap(begin, end))
        return true;
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (maps == nullptr)
        return false;
    char* line = nullptr;
    std::size_t capacity = 0;
    std::uintptr_t covered = begin;
    bool ok = false;
    while (!ok && getline(&line, &capacity, maps) > 0) {
        // Mappings below the block are passed over on their end address
        // alone: a process with Qt has hundreds, and reading each in full
        // cost as much as the faults of an 8 MB result.
        char* afterLow = nullptr;
        std::strtoul(line, &afterLow, 16);
        if (*afterLow != '-' || std::strtoul(afterLow + 1, nullptr, 16) <= covered)
            continue;
        unsigned long low = 0;
        unsigned long high = 0;
        unsigned long inode = 0;
        char perms[5] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %lu %n", &low, &high, perms, &inode, &pathAt) < 4)
            continue;
        char* path = line + pathAt;
        path[std::strcspn(path, "\n")] = '\0';
        const bool fits = low <= covered && perms[0] == 'r' && perms[1] == 'w' && perms[3] == 'p'
                          && inode == 0 && anonymousName(path);
        if (!fits)
            break;
        covered = high;
        ok = covered >= end;
    }
    std::free(line);
    std::fclose(maps);
    return ok;
}

// Calls run(i, k) for each run [i, k) of pages not in memory, in order;
// run may mark its own pages.
template <class Run>
void forEachAbsentRun(std::vector<unsigned char>& inMemory, Run run)
{
    const std::size_t pages = inMemory.size();
    for (std::size_t i = 0; i < pages;) {
        if (inMemory[i] & 1) {
            ++i;
            continue;
        }
        std::size_t k = i;
        while (k < pages && !(inMemory[k] & 1))
            ++k;
        run(i, k);
        i = k;
    }
}

void markInMemory(std::vector<unsigned char>& inMemory, std::size_t from, std::size_t to)
{
    std::fill(inMemory.begin() + long(from), inMemory.begin() + long(to), 1);
}

// Marks runs of absent pages shorter than kGiveBackFromPages for writing.
void writeShortAbsentRuns(std::vector<unsigned char>& inMemory)
{
    forEachAbsentRun(inMemory, [&](std::size_t i, std::size_t k) {
        if (k - i < kGiveBackFromPages)
            markInMemory(inMemory, i, k);
    });
}

// Gives back each run of pages not in memory; a run the kernel refuses
// is marked for writing instead.
void giveBackAbsent(char* begin, std::size_t page, std::vector<unsigned char>& inMemory)
{
    forEachAbsentRun(inMemory, [&](std::size_t i, std::size_t k) {
        if (::madvise(begin + i * page, (k - i) * page, MADV_DONTNEED) != 0)
            markInMemory(inMemory, i, k);
    });
}

// Writes zeros over the pages marked in memory, over the cores when many.
void writeMarked(char* begin, std::size_t page, const std::vector<unsigned char>& inMemory, bool stoppable)
{
    if (std::none_of(inMemory.begin(), inMemory.end(), [](unsigned char c) { return c & 1; }))
        return;
    const long long pages = static_cast<long long>(inMemory.size());
    const long long perPage = static_cast<long long>(page / sizeof(double));
    const auto body = [&](long long from, long long to) {
        // One memset per run of pages: one per page costs a third more.
        for (long long i = from; i < to; ++i) {
            if (!(inMemory[std::size_t(i)] & 1))
                continue;
            long long k = i + 1;
            while (k < to && (inMemory[std::size_t(k)] & 1))
                ++k;
            std::memset(begin + i * page, 0, std::size_t(k - i) * page);
            i = k;
        }
    };
    blocks(stoppable, pages, kWriteInParallelFrom / perPage, std::max(1LL, kWriteBlock / perPage), body);
}

// `wholeBack`: every whole page is given back, also those in memory (a
// block reused from the heap), for a result nothing writes afterwards.
bool zeroThroughKernel(double* data, long long count, bool stoppable, bool wholeBack)
{
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return false;
    const std::uintptr_t page = static_cast<std::uintptr_t>(pageSize);
    char* const first = reinterpret_cast<char*>(data);
    char* const last = first + std::size_t(count) * sizeof(double);
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(first) + page - 1) / page * page;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(last) / page * page;
    if (end <= begin)
        return false;
    std::vector<unsigned char> inMemory((end - begin) / page);
    char* const pagesBegin = reinterpret_cast<char*>(begin);
    if (!wholeBack) {
        if (::mincore(pagesBegin, end - begin, inMemory.data()) != 0)
            return false;
        writeShortAbsentRuns(inMemory);
    }
    const bool anyAbsent = std::any_of(inMemory.begin(), inMemory.end(), [](unsigned char c) { return !(c & 1); });
    if (anyAbsent && !privateAnonymous(begin, end))
        return false;
    std::memset(first, 0, std::size_t(pagesBegin - first));
    std::memset(reinterpret_cast<char*>(end), 0, std::size_t(last - reinterpret_cast<char*>(end)));
    if (anyAbsent)
        giveBackAbsent(pagesBegin, page, inMemory);
    writeMarked(pagesBegin, page, inMemory, stoppable);
    return true;
}

// True when every page of [first, last] is in memory, so that writing
// there faults nothing in.
bool allInMemory(const double* first, const double* last)
{
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return false;
    const std::uintptr_t page = static_cast<std::uintptr_t>(pageSize);
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(first) / page * page;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(last) / page * page + page;
    std::vector<unsigned char> inMemory((end - begin) / page);
    if (::mincore(reinterpret_cast<void*>(begin), end - begin, inMemory.data()) != 0)
        return false;
    return std::all_of(inMemory.begin(), inMemory.end(), [](unsigned char c) { return (c & 1) != 0; });
}

#else

bool zeroThroughKernel(double*, long long, bool, bool)
{
    return false;
}

bool allInMemory(const double*, const double*)
{
    return false;
}

#endif

void zeroBlock(double* data, long long count, bool stoppable, bool wholeBack = false)
{
    if (count <= 0)
        return;
    const bool large = std::size_t(count) * sizeof(double) >= ZeroFill::kAskKernelFrom;
    if (large && zeroThroughKernel(data, count, stoppable, wholeBack))
        return;
    writeZeros(data, count, stoppable);
}

void diagonal(Eigen::MatrixXd& m, Eigen::Index row, Eigen::Index col, long long count, const double* values,
              bool stoppable)
{
    if (count <= 0)
        return;
    // Waking the helpers costs more than a long diagonal whose pages are all
    // in memory already (a block reused from the heap): only faults are
    // worth spreading over the cores.
    const bool mayFault = count >= kDiagonalInParallelFrom
                          && !allInMemory(&m(row, col), &m(row + count - 1, col + count - 1));
    const long long parallelFrom = mayFault ? kDiagonalInParallelFrom : count + 1;
    blocks(stoppable, count, parallelFrom, kDiagonalBlock, [&](long long begin, long long end) {
        for (long long i = begin; i < end; ++i)
            m(row + i, col + i) = values != nullptr ? values[i] : 1.0;
    });
}

} // namespace

void ZeroFill::preferLargePages(double* data, long long count)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(NUVREL_SANITIZED_MEMORY)
    constexpr std::uintptr_t kLarge = std::uintptr_t(2) << 20;
    const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t to = from + static_cast<std::uintptr_t>(count) * sizeof(double);
    if (count <= 0 || to - from < 2 * kLarge)
        return;
    const std::uintptr_t begin = (from + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t end = to & ~(kLarge - 1);
    // Only advice: a kernel without huge pages refuses, and the block is
    // written as it would have been.
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)count;
#endif
}

void ZeroFill::faultInPages(void* data, long long bytes, std::size_t elementSize)
{
    auto* const base = static_cast<unsigned char*>(data);
    const long long pages = (bytes + kPage - 1) / kPage;
    // 256 pages (1 MB) a block: faults enough for the helpers, polled often.
    ParallelElements::run(pages, 1024, 256, [base, elementSize](long long first, long long last) {
        for (long long p = first; p < last; ++p)
            std::memset(base + p * kPage, 0, elementSize);
    });
}

bool ZeroFill::asksKernel()
{
#if defined(__linux__) && !defined(NUVREL_SANITIZED_MEMORY)
    return true;
#else
    return false;
#endif
}

void ZeroFill::zero(double* data, long long count)
{
    zeroBlock(data, count, false);
}

bool ZeroFill::zeroUnlessStopped(double* data, long long count)
{
    try {
        zeroBlock(data, count, true);
    } catch (const InterruptPoll::Stopped&) {
        return false;
    }
    return true;
}

bool ZeroFill::zeroUnwrittenUnlessStopped(double* data, long long count)
{
    try {
        zeroBlock(data, count, true, true);
    } catch (const InterruptPoll::Stopped&) {
        return false;
    }
    return true;
}

Eigen::MatrixXd ZeroFill::unwritten(Eigen::Index rows, Eigen::Index cols)
{
    const LargeBlockCache::FreshBlocks fresh;
    return Eigen::MatrixXd(rows, cols);
}

Eigen::MatrixXd ZeroFill::matrix(Eigen::Index rows, Eigen::Index cols)
{
    Eigen::MatrixXd m = unwritten(rows, cols);
    zero(m.data(), m.size());
    return m;
}

void ZeroFill::setDiagonal(Eigen::MatrixXd& m, Eigen::Index row, Eigen::Index col, long long count,
                           const double* values)
{
    diagonal(m, row, col, count, values, false);
}

bool ZeroFill::setDiagonalUnlessStopped(Eigen::MatrixXd& m, Eigen::Index row, Eigen::Index col, long long count,
                                        const double* values)
{
    try {
        diagonal(m, row, col, count, values, true);
    } catch (const InterruptPoll::Stopped&) {
        return false;
    }
    return true;
}
