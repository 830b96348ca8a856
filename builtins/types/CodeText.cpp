#include "builtins/types/CodeText.h"

#include "core/CompactText.h"
#include "core/ParallelElements.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Elements per block, and from how many they go over the cores.
constexpr long long kBlock = 1 << 13;
constexpr long long kInParallelFrom = 1 << 18;

struct Verdict {
    bool valid = true;  // every code a character
    bool ascii = true;  // every code below 128
};

// Two codes at a time in SSE2 (part of every x86-64): the compiler does not
// vectorise a verdict gathered from comparisons of doubles, and a running
// maximum is a chain of one comparison after another. NaN fails every
// comparison.
Verdict judge(const double* codes, long long n)
{
    Verdict v;
    long long k = 0;
#if defined(__SSE2__)
    const __m128d zero = _mm_setzero_pd();
    const __m128d top = _mm_set1_pd(65535.0);
    const __m128d ascii = _mm_set1_pd(128.0);
    __m128d inRange = _mm_castsi128_pd(_mm_set1_epi32(-1));
    __m128d below = inRange;
    for (; k + 2 <= n; k += 2) {
        const __m128d x = _mm_loadu_pd(codes + k);
        inRange = _mm_and_pd(inRange, _mm_and_pd(_mm_cmpge_pd(x, zero), _mm_cmple_pd(x, top)));
        below = _mm_and_pd(below, _mm_cmplt_pd(x, ascii));
    }
    v.valid = _mm_movemask_pd(inRange) == 3;
    v.ascii = _mm_movemask_pd(below) == 3;
#endif
    for (; k < n; ++k) {
        v.valid = v.valid && codes[k] >= 0.0 && codes[k] <= 65535.0;
        v.ascii = v.ascii && codes[k] < 128.0;
    }
    return v;
}

// All the codes judged, a block at a time; a long matrix over the cores,
// and once a block finds a code that is no character no other looks.
Verdict judgeAll(const double* codes, long long n)
{
    if (n < kInParallelFrom)
        return judge(codes, n);
    std::atomic<bool> invalid{false};
    std::atomic<bool> wide{false};
    ParallelElements::run(n, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        if (invalid.load(std::memory_order_relaxed))
            return;
        const Verdict v = judge(codes + begin, end - begin);
        if (!v.valid)
            invalid.store(true, std::memory_order_relaxed);
        if (!v.ascii)
            wide.store(true, std::memory_order_relaxed);
    });
    return {!invalid.load(), !wide.load()};
}

template <typename Char>
void convert(const double* codes, long long n, Char* text)
{
    for (long long k = 0; k < n; ++k)
        text[k] = static_cast<Char>(static_cast<int>(codes[k]));
}

// A row is one run of storage: each block is judged and written in the
// same pass, while its codes are in cache. With `asciiOnly` a block is
// written only while every code so far is ASCII (bytes hold no other);
// blocks after a code that is no character are not looked at.
template <typename Char>
Verdict writeRun(const double* codes, long long n, Char* text, bool asciiOnly)
{
    std::atomic<bool> invalid{false};
    std::atomic<bool> wide{false};
    ParallelElements::run(n, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        if (invalid.load(std::memory_order_relaxed) || (asciiOnly && wide.load(std::memory_order_relaxed)))
            return;
        const Verdict v = judge(codes + begin, end - begin);
        if (!v.valid)
            invalid.store(true, std::memory_order_relaxed);
        if (!v.ascii)
            wide.store(true, std::memory_order_relaxed);
        if (v.valid && (v.ascii || !asciiOnly))
            convert(codes + begin, end - begin, text + begin);
    });
    return {!invalid.load(), !wide.load()};
}

// Row i of the text is row i of the matrix and then a newline (none after
// the last): blocks of whole rows over the cores, each element read from
// its column.
template <typename Char>
void writeRows(const double* codes, long long rows, long long cols, Char* text)
{
    const long long width = cols + 1;
    ParallelElements::run(rows, rows * cols >= kInParallelFrom ? 2 : rows + 1, std::max(1LL, kBlock / width),
                          [&](long long first, long long last) {
                              for (long long i = first; i < last; ++i) {
                                  Char* row = text + i * width;
                                  if (i > 0)
                                      row[-1] = Char('\n');
                                  for (long long j = 0; j < cols; ++j)
                                      row[j] = static_cast<Char>(static_cast<int>(codes[i + j * rows]));
                              }
                          });
}

}  // namespace

bool CodeText::toText(const NVRMatrixDouble& m, QVariant* out)
{
    const long long rows = m.rows();
    const long long cols = m.cols();
    const double* codes = m.eigen().data();
    const long long length = rows * cols + std::max(rows - 1, 0LL);
    const bool compact = length >= CompactText::compactFrom();
    if (rows == 1) {
        // Bytes first when the text may be compact; a wide code sends it
        // to a QString after all (which judges every code again).
        if (compact) {
            QByteArray bytes(length, Qt::Uninitialized);
            const Verdict v = writeRun(codes, length, bytes.data(), true);
            if (!v.valid)
                return false;
            if (v.ascii) {
                *out = CompactText::hold(std::move(bytes));
                return true;
            }
        }
        QString text(length, Qt::Uninitialized);
        if (!writeRun(codes, length, reinterpret_cast<char16_t*>(text.data()), false).valid)
            return false;
        *out = QVariant(std::move(text));
        return true;
    }
    const Verdict v = judgeAll(codes, rows * cols);
    if (!v.valid)
        return false;
    if (v.ascii && compact) {
        QByteArray bytes(length, Qt::Uninitialized);
        writeRows(codes, rows, cols, bytes.data());
        *out = CompactText::hold(std::move(bytes));
        return true;
    }
    // A shorter text is a QString, written straight in its characters.
    QString text(length, Qt::Uninitialized);
    writeRows(codes, rows, cols, reinterpret_cast<char16_t*>(text.data()));
    *out = QVariant(std::move(text));
    return true;
}
