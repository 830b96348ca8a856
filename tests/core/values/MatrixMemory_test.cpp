// Sizes that cannot be held in memory are refused before anything is
// allocated, with a text that names the size.
#include "base/LargeBlockCache.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/ZeroFill.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

long long memAvailableBytes()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kib = 0;
    std::string unit;
    while (meminfo >> key >> kib >> unit)
        if (key == "MemAvailable:")
            return kib * 1024;
    return -1;
}

std::string refusal(long long rows, long long cols)
{
    try {
        NVRMatrixDouble::ensureAllocatable(rows, cols);
    } catch (const std::length_error& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(MatrixMemory, SizesBeyondMemoryAreRefusedWithAClearText)
{
    EXPECT_EQ(refusal(1000, 1000), "");
    EXPECT_EQ(refusal(0, 1LL << 40), "");
    EXPECT_EQ(refusal(1LL << 20, 1LL << 20).rfind("Matrix too large to allocate: 1048576 x 1048576", 0), 0u);
    // Twice what the system can give now: refused before anything is allocated.
    const long long available = memAvailableBytes();
    ASSERT_GT(available, 0);
    const long long rows = 2 * available / 8 / 1024 + 1;
    const std::string text = refusal(rows, 1024);
    EXPECT_EQ(text.rfind("Matrix too large to allocate: " + std::to_string(rows) + " x 1024", 0), 0u)
        << text;
    EXPECT_THROW(NVRMatrixDouble(static_cast<int>(rows), 1024), std::length_error);
}

// A size beyond what is available is refused even after the freed blocks
// kept for reuse are given back, which they then are.
TEST(MatrixMemory, ARefusalGivesBackTheKeptBlocksFirst)
{
    // Through a volatile pointer, which the compiler cannot leave out.
    void* volatile block = std::malloc(std::size_t(40) << 20);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, std::size_t(40) << 20);
    std::free(block);
    if (LargeBlockCache::servesMalloc()) {
        EXPECT_GT(LargeBlockCache::processHeldBytes(), 0u);
    }
    // A quarter of what is available: more than all its copies could take.
    const long long rows = memAvailableBytes() / 4 / 8 / 1024;
    const std::string text = refusal(rows, 1024);
    EXPECT_EQ(text.rfind("Matrix too large to allocate: " + std::to_string(rows) + " x 1024 (", 0), 0u) << text;
    EXPECT_NE(text.find("MB of memory available)"), std::string::npos) << text;
    EXPECT_EQ(LargeBlockCache::processHeldBytes(), 0u);
}

// Zero results: every element is +0.0 whatever the block held before, on
// both sides of the size from which the kernel is asked.
namespace {

long long nonZeroBits(const double* data, long long count)
{
    long long wrong = 0;
    for (long long i = 0; i < count; ++i) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data + i, sizeof bits);
        wrong += bits != 0;
    }
    return wrong;
}

// glibc sets every block to its perturb byte when asked; pages then come
// in written and are zeroed by hand, so laziness cannot be seen.
bool allocatorPerturbs()
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return std::getenv("MALLOC_PERTURB_") != nullptr
           || (tunables != nullptr && std::strstr(tunables, "perturb") != nullptr);
}

// Pages of [data, data + bytes) in memory, counted by mincore.
long long pagesInMemory(const void* data, std::size_t bytes)
{
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    std::vector<unsigned char> in((end - begin) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, in.data()) != 0)
        return -1;
    return std::count_if(in.begin(), in.end(), [](unsigned char c) { return (c & 1) != 0; });
}

} // namespace

TEST(MatrixMemory, ZeroFillClearsBlocksBelowAndAboveTheKernelSize)
{
    for (long long count : {1LL, 7LL, 1000LL, (1LL << 17) - 1, 1LL << 17, (1LL << 17) + 3, 3LL << 20}) {
        std::vector<double> block(static_cast<std::size_t>(count) + 2, -7.5);
        ZeroFill::zero(block.data() + 1, count);
        EXPECT_EQ(nonZeroBits(block.data() + 1, count), 0) << count;
        // The elements on either side are not the block's and stay.
        EXPECT_EQ(block.front(), -7.5) << count;
        EXPECT_EQ(block.back(), -7.5) << count;
    }
}

// A fresh block written here and there: pages in memory are zeroed by
// hand, the others given back, and the result is zeros throughout.
TEST(MatrixMemory, ZeroFillClearsAPartlyWrittenFreshBlock)
{
    const long long count = 24LL << 20;  // 192 MB, far above any mmap threshold
    std::unique_ptr<double[]> block(new double[std::size_t(count)]);
    for (long long i = 3; i < count; i += 70001)
        block[std::size_t(i)] = std::nan("");
    block[0] = 1.0;
    block[std::size_t(count - 1)] = -1.0;
    ZeroFill::zero(block.get(), count);
    EXPECT_EQ(nonZeroBits(block.get(), count), 0);
}

// A large block freed and taken again holds the old elements in memory;
// the zeros of the second matrix are all written or given back.
TEST(MatrixMemory, ZerosOfReusedMemoryAreZero)
{
#if defined(__GLIBC__)
    // Large blocks then come from the heap, which keeps them when freed,
    // so the second matrix takes the first one's pages.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    // Blocks the cache keeps from earlier cases go back to the heap first.
    LargeBlockCache::releaseProcessBlocks();
    const double* first = nullptr;
    {
        NVRMatrixDouble ones = NVRMatrixDouble::ones(3000, 2999);
        first = std::as_const(ones).eigen().data();
    }
    // Zeros never take a block the cache keeps: handed back, it is the
    // heap's again.
    LargeBlockCache::releaseProcessBlocks();
    const NVRMatrixDouble zeros = NVRMatrixDouble::zeros(3000, 2999);
    const NVRMatrixDouble small = NVRMatrixDouble::zeros(30, 29);
#if defined(__GLIBC__)
    mallopt(M_MMAP_MAX, 65536);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    if (ZeroFill::asksKernel()) {
        EXPECT_EQ(std::as_const(zeros).eigen().data(), first);
    }
#endif
    (void)first;
    EXPECT_EQ(nonZeroBits(std::as_const(zeros).eigen().data(), zeros.numel()), 0);
    EXPECT_EQ(nonZeroBits(std::as_const(small).eigen().data(), small.numel()), 0);
    const Eigen::MatrixXd direct = ZeroFill::matrix(2999, 3000);
    EXPECT_EQ(nonZeroBits(direct.data(), direct.size()), 0);
}

// A large block written, freed and taken again (the process keeps it for
// reuse) holds the old elements; zero() clears them all.
TEST(MatrixMemory, ZeroFillClearsAKeptBlockTakenAgain)
{
    const long long count = 5LL << 20;  // 40 MB, kept when freed
    double* first = static_cast<double*>(std::malloc(std::size_t(count) * sizeof(double)));
    ASSERT_NE(first, nullptr);
    // Through a pointer the compiler cannot follow, so the writes stay.
    double* volatile written = first;
    std::fill(written, written + count, -2.5);
    std::free(first);
    double* again = static_cast<double*>(std::malloc(std::size_t(count) * sizeof(double)));
    ASSERT_NE(again, nullptr);
    if (LargeBlockCache::servesMalloc()) {
        EXPECT_EQ(again, first);
    }
    ZeroFill::zero(again, count);
    EXPECT_EQ(nonZeroBits(again, count), 0);
    std::free(again);
}

// Zeros come from fresh memory even when a freed block of their size is
// kept: its pages would all have to be written, fresh ones are given back.
TEST(MatrixMemory, ZerosDoNotTakeAKeptBlock)
{
    if (!LargeBlockCache::servesMalloc() || !ZeroFill::asksKernel() || allocatorPerturbs())
        GTEST_SKIP() << "no block is kept, or every element is written here";
    LargeBlockCache::releaseProcessBlocks();
    const double* first = nullptr;
    {
        NVRMatrixDouble ones = NVRMatrixDouble::ones(4096, 4096);
        first = std::as_const(ones).eigen().data();
    }
    ASSERT_GT(LargeBlockCache::processHeldBytes(), 0u);
    const NVRMatrixDouble zeros = NVRMatrixDouble::zeros(4096, 4096);
    const double* data = std::as_const(zeros).eigen().data();
    EXPECT_NE(data, first);
    const std::size_t bytes = std::size_t(zeros.numel()) * sizeof(double);
    const long long pages = static_cast<long long>(bytes / std::size_t(sysconf(_SC_PAGESIZE)));
    EXPECT_LT(pagesInMemory(data, bytes), pages / 8);
    EXPECT_EQ(nonZeroBits(data, zeros.numel()), 0);
    // The kept block still serves a matrix that is written in full.
    const NVRMatrixDouble ones = NVRMatrixDouble::ones(4096, 4096);
    EXPECT_EQ(std::as_const(ones).eigen().data(), first);
}

// Fresh zeros are not written: a 128 MB matrix holds few pages until its
// elements are set, and then reads back what was set.
TEST(MatrixMemory, FreshZerosAreNotWrittenPageByPage)
{
    if (!ZeroFill::asksKernel() || allocatorPerturbs())
        GTEST_SKIP() << "every element is written here";
    NVRMatrixDouble z = NVRMatrixDouble::zeros(4096, 4096);
    const std::size_t bytes = std::size_t(z.numel()) * sizeof(double);
    const long long pages = static_cast<long long>(bytes / std::size_t(sysconf(_SC_PAGESIZE)));
    const long long in = pagesInMemory(std::as_const(z).eigen().data(), bytes);
    ASSERT_GE(in, 0);
    EXPECT_LT(in, pages / 8) << in << " of " << pages;
    for (int k = 0; k < 4096; k += 7)
        z(k, 4095 - k) = k + 0.5;
    long long wrong = 0;
    for (int j = 0; j < 4096; ++j)
        for (int i = 0; i < 4096; ++i)
            wrong += z(i, j) != ((i % 7 == 0 && j == 4095 - i) ? i + 0.5 : 0.0);
    EXPECT_EQ(wrong, 0);
}

// A private mapping of a file reads the file back where pages are given
// back, so its pages are written, never given back; the file's pages are
// dropped from the cache first so that they are not in memory.
TEST(MatrixMemory, ZeroFillWritesMappingsOfFiles)
{
    char path[] = "/tmp/nuvrel-zerofill-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    unlink(path);
    const long long count = 1LL << 21;  // 16 MB
    const std::size_t bytes = std::size_t(count) * sizeof(double);
    const std::vector<double> ones(std::size_t(1) << 16, 1.0);
    for (std::size_t written = 0; written < bytes; written += ones.size() * sizeof(double))
        ASSERT_EQ(write(fd, ones.data(), ones.size() * sizeof(double)), ssize_t(ones.size() * sizeof(double)));
    fsync(fd);
    posix_fadvise(fd, 0, off_t(bytes), POSIX_FADV_DONTNEED);
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* data = static_cast<double*>(mapped);
    ZeroFill::zero(data, count);
    EXPECT_EQ(nonZeroBits(data, count), 0);
    munmap(mapped, bytes);
    close(fd);
}

// A block whose pages are in memory here and there, as a reused diagonal
// result leaves it: every page ends up zero. Pages absent alone or in short
// runs are written (a call to the kernel for each cost more than the page),
// a long absent run is given back and stays out of memory.
TEST(MatrixMemory, ZeroFillWritesShortGapsAndGivesBackLongOnes)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t pages = 1024;
    const std::size_t longRun = 256;  // pages [512, 768) are never touched
    void* mapped = mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    // Pages of 4 KB each, so that a touch brings in that page alone.
    madvise(mapped, pages * page, MADV_NOHUGEPAGE);
    auto* bytes = static_cast<unsigned char*>(mapped);
    for (std::size_t p = 0; p < pages; ++p) {
        const bool inLongRun = p >= 512 && p < 512 + longRun;
        if (!inLongRun && (p % 2 == 0 || p % 7 == 0))
            std::memset(bytes + p * page + 24, 0x7f, 16);
    }
    const long long count = static_cast<long long>(pages * page / sizeof(double));
    ZeroFill::zero(static_cast<double*>(mapped), count);
    // Looked at before the block is read: a read maps the zero page in.
    if (ZeroFill::asksKernel()) {
        EXPECT_EQ(pagesInMemory(bytes, 512 * page), 512);
        EXPECT_EQ(pagesInMemory(bytes + 512 * page, longRun * page), 0);
    }
    EXPECT_EQ(nonZeroBits(static_cast<double*>(mapped), count), 0);
    munmap(mapped, pages * page);
}

namespace {

// Ctrl+C pressed for the length of a scope.
struct CtrlCPressed {
    CtrlCPressed() { NVRExpressionEvaluator::requestInterrupt(); }
    ~CtrlCPressed() { NVRExpressionEvaluator::clearInterrupt(); }
};

} // namespace

// Zeros nothing writes afterwards give back the pages in memory too, so a
// block reused from the heap is not written; a file's mapping, which may not
// be given back, is written. Either way every element is +0.0, and the one
// call to the kernel is made whole with Ctrl+C pressed.
TEST(MatrixMemory, UnwrittenZerosGiveBackPagesInMemory)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t pages = 1024;
    void* mapped = mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* data = static_cast<double*>(mapped);
    const long long count = static_cast<long long>(pages * page / sizeof(double)) - 3;  // a part page at the end
    std::fill(data, data + count + 3, -0.0);
    {
        CtrlCPressed pressed;
        EXPECT_TRUE(ZeroFill::zeroUnwrittenUnlessStopped(data + 1, count - 1));  // a part page at the start
    }
    // Looked at before the block is read: a read maps the zero page in.
    if (ZeroFill::asksKernel()) {
        EXPECT_LE(pagesInMemory(mapped, pages * page), 2);
    }
    EXPECT_EQ(nonZeroBits(data + 1, count - 1), 0);
    // The elements around the block are left as they were.
    EXPECT_TRUE(std::signbit(data[0]));
    EXPECT_TRUE(std::signbit(data[count]));
    munmap(mapped, pages * page);

    char path[] = "/tmp/nuvrel-zerofill-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    unlink(path);
    const long long fileCount = 1LL << 20;  // 8 MB
    const std::size_t bytes = std::size_t(fileCount) * sizeof(double);
    const std::vector<double> ones(std::size_t(fileCount), 1.0);
    ASSERT_EQ(write(fd, ones.data(), bytes), ssize_t(bytes));
    void* fileMapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    ASSERT_NE(fileMapped, MAP_FAILED);
    EXPECT_TRUE(ZeroFill::zeroUnwrittenUnlessStopped(static_cast<double*>(fileMapped), fileCount));
    EXPECT_EQ(nonZeroBits(static_cast<double*>(fileMapped), fileCount), 0);
    munmap(fileMapped, bytes);
    close(fd);
}

// A long diagonal is written over the cores: every element lands where
// it belongs and nothing else is set.
TEST(MatrixMemory, LongDiagonalsAreSetOverTheCores)
{
    std::vector<double> values(2497);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = -0.5 - double(i);
    Eigen::MatrixXd m = ZeroFill::matrix(2500, 2600);
    ZeroFill::setDiagonal(m, 3, 0, 2497, values.data());
    Eigen::MatrixXd ones = ZeroFill::matrix(2600, 2500);
    ZeroFill::setDiagonal(ones, 0, 100, 2400, nullptr);
    long long wrong = 0;
    for (Eigen::Index j = 0; j < 2600; ++j)
        for (Eigen::Index i = 0; i < 2500; ++i) {
            wrong += m(i, j) != (i == j + 3 ? values[std::size_t(j)] : 0.0);
            wrong += ones(j, i) != (i == j + 100 ? 1.0 : 0.0);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(nonZeroBits(m.data(), m.size()), 2497);

    // A block written in full before (every page in memory) is set on the
    // calling thread alone; the elements land the same.
    Eigen::MatrixXd reused = Eigen::MatrixXd::Constant(2500, 2600, 7.0);
    ZeroFill::zero(reused.data(), reused.size());
    ZeroFill::setDiagonal(reused, 3, 0, 2497, values.data());
    EXPECT_EQ(reused, m);
}

// The stoppable fills answer false on Ctrl+C instead of throwing, and
// without it set every element as the plain ones do; the plain ones still
// write to the end with the key pressed.
TEST(MatrixMemory, StoppableFillsAnswerWhetherTheyStopped)
{
    const long long count = 1LL << 23;
    std::vector<double> held(std::size_t(count), 1.0);
    EXPECT_TRUE(ZeroFill::zeroUnlessStopped(held.data(), count));
    EXPECT_EQ(nonZeroBits(held.data(), count), 0);
    Eigen::MatrixXd square = ZeroFill::matrix(4000, 4000);
    EXPECT_TRUE(ZeroFill::setDiagonalUnlessStopped(square, 0, 0, 4000, nullptr));
    EXPECT_EQ(nonZeroBits(square.data(), square.size()), 4000);
    EXPECT_EQ(square.diagonal().minCoeff(), 1.0);

    std::fill(held.begin(), held.end(), 1.0);
    CtrlCPressed pressed;
    bool stopped = false;
    EXPECT_NO_THROW(stopped = !ZeroFill::zeroUnlessStopped(held.data(), count));
    EXPECT_TRUE(stopped);
    EXPECT_NO_THROW(stopped = !ZeroFill::setDiagonalUnlessStopped(square, 0, 0, 4000, nullptr));
    EXPECT_TRUE(stopped);
    ZeroFill::zero(held.data(), count);
    EXPECT_EQ(nonZeroBits(held.data(), count), 0);
}

// Faulting in a block touches a page of it at a time and stops on Ctrl+C;
// what it touched is then written whole by the fill that follows.
TEST(MatrixMemory, FaultInTouchesEachPageAndStopsOnCtrlC)
{
    const long long count = (1LL << 22) + 100;
    std::vector<double> held(std::size_t(count), 1.0);
    ZeroFill::faultIn(held.data(), count);
    long long touched = 0;
    for (long long k = 0; k < count; k += 512)
        touched += held[std::size_t(k)] == 0.0;
    EXPECT_EQ(touched, (count + 511) / 512);
    EXPECT_EQ(count - nonZeroBits(held.data(), count), touched);

    CtrlCPressed pressed;
    EXPECT_THROW(ZeroFill::faultIn(held.data(), count), InterruptPoll::Stopped);
}
