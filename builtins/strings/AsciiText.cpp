#include "builtins/strings/AsciiText.h"

#include "core/ParallelElements.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Bytes from which comparing or rewriting gains from more cores, and the
// largest block one thread takes (as BulkText, which counts in characters
// of two bytes).
constexpr qsizetype kInParallelFrom = 1 << 20;
constexpr qsizetype kBlock = 1 << 17;
// Bytes compared on the calling thread before the cores are woken, so that
// texts differing early cost next to nothing.
constexpr qsizetype kHead = 1 << 13;

unsigned char folded(unsigned char c)
{
    return static_cast<unsigned char>(c | ((static_cast<unsigned char>(c - 'A') < 26) << 5));
}

// Bytes [begin, end) of both under folding; a loop the compiler vectorises.
bool sameFolded(const unsigned char* x, const unsigned char* y, qsizetype begin, qsizetype end)
{
    unsigned char differ = 0;
    for (qsizetype k = begin; k < end; ++k)
        differ |= static_cast<unsigned char>(folded(x[k]) ^ folded(y[k]));
    return differ == 0;
}

bool sameBytes(const unsigned char* x, const unsigned char* y, qsizetype begin, qsizetype end)
{
    return std::memcmp(x + begin, y + begin, std::size_t(end - begin)) == 0;
}

// `same` over [0, n): the head on this thread, the rest in blocks over the
// cores; once a block differs no other starts looking.
template <typename Same>
bool allSame(qsizetype n, const Same& same)
{
    const qsizetype head = std::min(n, kHead);
    if (!same(0, head))
        return false;
    std::atomic<bool> differ{false};
    ParallelElements::runWhole(n - head, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        if (!differ.load(std::memory_order_relaxed) && !same(head + begin, head + end))
            differ.store(true, std::memory_order_relaxed);
    });
    return !differ.load();
}

const unsigned char* bytes(QLatin1StringView s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Texts of one length compared by `same` over their bytes.
bool sameUnder(QLatin1StringView a, QLatin1StringView b,
               bool (*same)(const unsigned char*, const unsigned char*, qsizetype, qsizetype))
{
    if (a.size() != b.size())
        return false;
    if (a.isEmpty() || a.data() == b.data())
        return true;
    const unsigned char* x = bytes(a);
    const unsigned char* y = bytes(b);
    return allSame(a.size(), [&](qsizetype begin, qsizetype end) { return same(x, y, begin, end); });
}

}  // namespace

bool AsciiText::equal(QLatin1StringView a, QLatin1StringView b)
{
    return sameUnder(a, b, &sameBytes);
}

bool AsciiText::equalIgnoringCase(QLatin1StringView a, QLatin1StringView b)
{
    return sameUnder(a, b, &sameFolded);
}

QByteArray AsciiText::caseOf(QLatin1StringView s, bool upper)
{
    const unsigned char from = upper ? 'a' : 'A';
    const unsigned char* in = bytes(s);
    QByteArray out(s.size(), Qt::Uninitialized);
    auto* to = reinterpret_cast<unsigned char*>(out.data());
    ParallelElements::run(s.size(), kInParallelFrom, kBlock, [in, to, from](long long begin, long long end) {
        // Local pointers: a byte store could otherwise be another's
        // captured value, and the loop would not be vectorised.
        const unsigned char* src = in + begin;
        unsigned char* dst = to + begin;
        const long long n = end - begin;
        for (long long k = 0; k < n; ++k) {
            const unsigned char c = src[k];
            dst[k] = static_cast<unsigned char>(c ^ ((static_cast<unsigned char>(c - from) < 26) << 5));
        }
    });
    return out;
}

QByteArray AsciiText::repeated(QLatin1StringView s, qsizetype times)
{
    if (s.isEmpty() || times <= 0)
        return QByteArray();
    QByteArray out(s.size() * times, Qt::Uninitialized);
    char* to = out.data();
    std::memcpy(to, s.data(), std::size_t(s.size()));
    // Each copy doubles what is written.
    for (qsizetype written = s.size(); written < out.size();) {
        const qsizetype n = std::min(written, out.size() - written);
        std::memcpy(to + written, to, std::size_t(n));
        written += n;
    }
    return out;
}
