#include "core/BulkText.h"

#include "core/ParallelElements.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define NUVREL_STREAMED_STORES 1
#endif

namespace {

// Characters from which copying or comparing gains from more cores, and
// the largest block one thread takes (a hundred kilobytes or so).
constexpr qsizetype kInParallelFrom = 1 << 19;
constexpr qsizetype kBlock = 1 << 16;
// Characters of a result from which it is written past the caches: a text
// of megabytes is not read again at once, and a store that skips the cache
// does not first read in the line it overwrites (a third of the traffic).
constexpr qsizetype kStreamFrom = 1 << 21;
// Characters from which a slice of most of a text shares its block.
constexpr qsizetype kShareFrom = 1 << 20;
// Characters compared on the calling thread before the cores are woken, so
// that texts differing early cost next to nothing.
constexpr qsizetype kHead = 1 << 12;

#ifdef NUVREL_STREAMED_STORES
__attribute__((target("avx2"))) void streamWide(const char16_t* from, qsizetype n, char16_t* to)
{
    // Plain stores up to the first 32-byte boundary of the destination.
    const qsizetype head = std::min<qsizetype>(n, qsizetype((32 - (reinterpret_cast<std::uintptr_t>(to) & 31)) & 31) / 2);
    std::memcpy(to, from, std::size_t(head) * sizeof(char16_t));
    qsizetype k = head;
    for (; k + 16 <= n; k += 16)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(to + k),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + k)));
    std::memcpy(to + k, from + k, std::size_t(n - k) * sizeof(char16_t));
    // The block is in memory before the loop hears it is done.
    _mm_sfence();
}
#endif

// One block of a copy; `stream` for a result too large to stay in cache.
void copyBlock(const QChar* from, qsizetype n, QChar* to, bool stream)
{
#ifdef NUVREL_STREAMED_STORES
    static const bool wide = __builtin_cpu_supports("avx2");
    if (stream && wide && (reinterpret_cast<std::uintptr_t>(to) & 1) == 0) {
        streamWide(reinterpret_cast<const char16_t*>(from), n, reinterpret_cast<char16_t*>(to));
        return;
    }
#else
    (void)stream;
#endif
    std::memcpy(to, from, std::size_t(n) * sizeof(QChar));
}

// Run whole, whatever Ctrl+C asks: a copy is as quick as the memory and a
// text must not be left half written; the statement stops once it returns.
void copy(const QChar* from, qsizetype n, QChar* to, bool stream)
{
    ParallelElements::runWhole(n, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        copyBlock(from + begin, end - begin, to + begin, stream);
    });
}

// Whether characters [begin, end) of both texts are the same.
bool sameRange(const QChar* x, const QChar* y, qsizetype begin, qsizetype end)
{
    return std::memcmp(x + begin, y + begin, std::size_t(end - begin) * sizeof(QChar)) == 0;
}

// Characters [begin, end) under ASCII folding: sets *beyondAscii when either
// text has another character there (the block then says nothing), else
// returns whether they are the same.
bool sameFoldedRange(const char16_t* x, const char16_t* y, qsizetype begin, qsizetype end, bool* beyondAscii)
{
    char16_t seen = 0;
    char16_t differ = 0;
    for (qsizetype k = begin; k < end; ++k) {
        const char16_t a = x[k];
        const char16_t b = y[k];
        seen |= char16_t(a | b);
        const char16_t fa = char16_t(a | (char16_t(char16_t(a - u'A') < 26) << 5));
        const char16_t fb = char16_t(b | (char16_t(char16_t(b - u'A') < 26) << 5));
        differ |= char16_t(fa ^ fb);
    }
    *beyondAscii = seen >= 128;
    return differ == 0;
}

}  // namespace

QString BulkText::joined(const std::vector<QString>& parts)
{
    qsizetype total = 0;
    const QString* lone = nullptr;
    int filled = 0;
    for (const QString& part : parts)
        if (!part.isEmpty()) {
            total += part.size();
            lone = &part;
            ++filled;
        }
    if (filled == 0) {
        // Empty texts keep what appending them gives: null only when all are.
        QString out;
        for (const QString& part : parts)
            out += part;
        return out;
    }
    if (filled == 1)
        return *lone;
    // One loop over the whole result, run whole as a copy is: the cores are
    // woken once, and a block may span the end of one text and the start of
    // the next.
    std::vector<const QString*> texts;
    std::vector<qsizetype> starts;
    qsizetype at = 0;
    for (const QString& part : parts)
        if (!part.isEmpty()) {
            texts.push_back(&part);
            starts.push_back(at);
            at += part.size();
        }
    QString out(total, Qt::Uninitialized);
    QChar* to = out.data();
    const bool stream = total >= kStreamFrom;
    ParallelElements::runWhole(total, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        std::size_t k = std::size_t(std::upper_bound(starts.begin(), starts.end(), qsizetype(begin)) - starts.begin()) - 1;
        for (qsizetype from = begin; from < end; ++k) {
            const qsizetype until = std::min<qsizetype>(end, starts[k] + texts[k]->size());
            copyBlock(texts[k]->constData() + (from - starts[k]), until - from, to + from, stream);
            from = until;
        }
    });
    return out;
}

namespace {

// Most of a long text (strtrim of a text of megabytes, s(2:end)) shares the
// text's block instead of copying it: a view of the range holding a
// reference on the block, which the first write copies, as any shared text.
// The block is at most twice the slice, and the slice ends where its
// characters end: nothing here reads a text past its size.
QString sharedRange(const QString& text, qsizetype from, qsizetype n)
{
    QString::DataPointer& whole = const_cast<QString&>(text).data_ptr();
    whole.d_ptr()->ref();
    return QString(QString::DataPointer(whole.d_ptr(), whole.data() + from, n));
}

}  // namespace

QString BulkText::slice(const QString& text, qsizetype from, qsizetype n)
{
    if (from == 0 && n == text.size())
        return text;
    if (n <= 0)
        return text.mid(from, 0);
    if (n >= kShareFrom && 2 * n >= text.size() && text.data_ptr().d)
        return sharedRange(text, from, n);
    QString out(n, Qt::Uninitialized);
    copy(text.constData() + from, n, out.data(), n >= kStreamFrom);
    return out;
}

QString BulkText::stepped(const QString& text, qsizetype from, qsizetype step, qsizetype count)
{
    if (step == 1)
        return slice(text, from, count);
    QString out(count, Qt::Uninitialized);
    QChar* to = out.data();
    const QChar* at = text.constData() + from;
    for (qsizetype k = 0; k < count; ++k)
        to[k] = at[k * step];
    return out;
}

QString BulkText::picked(const QString& text, const std::vector<int>& positions)
{
    if (positions.empty())
        return QString();
    QString out(qsizetype(positions.size()), Qt::Uninitialized);
    QChar* to = out.data();
    const QChar* from = text.constData();
    for (std::size_t k = 0; k < positions.size(); ++k)
        to[k] = from[positions[k] - 1];
    return out;
}

bool BulkText::equal(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    if (a.isEmpty() || a.data() == b.data())
        return true;
    const QChar* x = a.data();
    const QChar* y = b.data();
    const qsizetype n = a.size();
    const qsizetype head = std::min(n, kHead);
    if (!sameRange(x, y, 0, head))
        return false;
    std::atomic<bool> differ{false};
    ParallelElements::runWhole(n - head, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        if (!differ.load(std::memory_order_relaxed) && !sameRange(x, y, head + begin, head + end))
            differ.store(true, std::memory_order_relaxed);
    });
    return !differ.load();
}

bool BulkText::equalIgnoringCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    if (a.isEmpty() || a.data() == b.data())
        return true;
    const auto* x = reinterpret_cast<const char16_t*>(a.data());
    const auto* y = reinterpret_cast<const char16_t*>(b.data());
    std::atomic<bool> differ{false};
    std::atomic<bool> beyondAscii{false};
    const auto blocks = [&](qsizetype from, qsizetype to) {
        if (differ.load(std::memory_order_relaxed) || beyondAscii.load(std::memory_order_relaxed))
            return;
        bool beyond = false;
        const bool same = sameFoldedRange(x, y, from, to, &beyond);
        if (beyond)
            beyondAscii.store(true, std::memory_order_relaxed);
        else if (!same)
            differ.store(true, std::memory_order_relaxed);
    };
    const qsizetype n = a.size();
    const qsizetype head = std::min(n, kHead);
    blocks(0, head);
    ParallelElements::runWhole(n - head, kInParallelFrom, kBlock,
                               [&](long long begin, long long end) { blocks(head + begin, head + end); });
    // A plain ASCII block that differs settles it; otherwise only Qt's
    // folding knows the other characters.
    if (differ.load())
        return false;
    if (beyondAscii.load())
        return a.compare(b, Qt::CaseInsensitive) == 0;
    return true;
}

QByteArray BulkText::joinedBytes(const std::vector<QByteArrayView>& parts)
{
    std::vector<qsizetype> starts;
    qsizetype total = 0;
    for (QByteArrayView part : parts) {
        starts.push_back(total);
        total += part.size();
    }
    QByteArray out(total, Qt::Uninitialized);
    char* to = out.data();
    ParallelElements::runWhole(total, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        std::size_t k = std::size_t(std::upper_bound(starts.begin(), starts.end(), qsizetype(begin)) - starts.begin()) - 1;
        for (qsizetype from = begin; from < end; ++k) {
            const qsizetype until = std::min<qsizetype>(end, starts[k] + parts[k].size());
            if (until > from)
                std::memcpy(to + from, parts[k].data() + (from - starts[k]), std::size_t(until - from));
            from = std::max(from, until);
        }
    });
    return out;
}
