/*
 * Finds and replaces a pattern in Latin-1 or UTF-16 text while polling for Ctrl+C. Both indexOf
 * overloads reject impossible searches with searchable, then send a long pattern to rolling and a
 * shorter one to windowed. Both replaceAll overloads share replaceEvery, which calls indexOf again
 * from one past each start found.
 */
#include "builtins/strings/PolledSearch.h"

#include "core/InterruptPoll.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Characters hashed or rolled between two polls of Ctrl+C.
constexpr qsizetype kPollEvery = qsizetype(1) << 20;

// Arithmetic modulo the Mersenne prime 2^61 - 1.
constexpr std::uint64_t kMod = (std::uint64_t(1) << 61) - 1;
// Reduced below kMod, the range mulMod and addMod need for their operands.
constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ULL % kMod;

// As 2^61 is 1 modulo kMod, the bits above the low 61 are simply added to them: 2^60 * 4 = 2^62
// folds to 0 + 2. With both factors below kMod, one subtraction completes the reduction.
std::uint64_t mulMod(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 x = static_cast<unsigned __int128>(a) * b;
    const std::uint64_t r = static_cast<std::uint64_t>(x & kMod) + static_cast<std::uint64_t>(x >> 61);
    return r >= kMod ? r - kMod : r;
}

// Two operands below kMod sum to less than 2^62, so nothing overflows and one subtraction is
// enough.
std::uint64_t addMod(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t r = a + b;
    return r >= kMod ? r - kMod : r;
}

// The mask works as a remainder only because kPollEvery is a power of two. Pass 0 is skipped, so
// the first poll comes at pass 1048576.
void pollAt(qsizetype pass)
{
    if ((pass & (kPollEvery - 1)) == 0 && pass > 0 && InterruptPoll::requested())
        throw InterruptPoll::Stopped();
}

template <class Char>
std::uint64_t hashOf(const Char* s, qsizetype m)
{
    std::uint64_t h = 0;
    for (qsizetype i = 0; i < m; ++i) {
        pollAt(i);
        h = addMod(mulMod(h, kBase), static_cast<std::uint64_t>(s[i]));
    }
    return h;
}

// The rolling hash of each window of m characters; a window whose hash is
// the pattern's is compared in full, so a collision costs time, never a
// wrong answer.
template <class Char>
qsizetype rolling(const Char* t, qsizetype n, const Char* p, qsizetype m, qsizetype from)
{
    // Relies on from + m <= n, which searchable has checked, as the first window is read whole.
    const std::uint64_t want = hashOf(p, m);
    std::uint64_t lead = 1;  // kBase^(m-1): the weight of the character leaving
    for (qsizetype i = 1; i < m; ++i) {
        pollAt(i);
        lead = mulMod(lead, kBase);
    }
    std::uint64_t h = hashOf(t + from, m);
    for (qsizetype i = from;; ++i) {
        pollAt(i - from);
        if (h == want && std::equal(p, p + m, t + i))
            return i;
        // This was the last window; there is no further character to bring in.
        if (i + m >= n)
            return -1;
        // From "abc" to "bcd" the weighted a is taken off, the rest multiplied by kBase and d
        // added. Adding kMod - leaving subtracts without going below zero in unsigned arithmetic.
        const std::uint64_t leaving = mulMod(static_cast<std::uint64_t>(t[i]), lead);
        h = addMod(mulMod(addMod(h, kMod - leaving), kBase), static_cast<std::uint64_t>(t[i + m]));
    }
}

// find(begin, end) searches [begin, end) with the library and answers the
// start it found or -1; windows overlap by m - 1 so no start is missed.
template <class Find>
qsizetype windowed(qsizetype n, qsizetype m, qsizetype from, Find find)
{
    for (qsizetype pos = from; pos <= n - m; pos += PolledSearch::kWindow) {
        if (pos > from && InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        // With m = 3 the first window ends at 4194306, so a match starting at 4194303 still fits;
        // the next window begins at 4194304.
        const qsizetype end = std::min(n, pos + PolledSearch::kWindow + m - 1);
        const qsizetype at = find(pos, end);
        if (at >= 0)
            return at;
    }
    return -1;
}

// The text between occurrences is copied in one piece, into a buffer that
// doubles; Ctrl+C is polled as the occurrences advance through the text.
template <class Out, class View>
bool replaceEvery(View text, View from, View to, Out* out)
{
    qsizetype at = PolledSearch::indexOf(text, from, 0);
    if (at < 0)
        return false;
    const qsizetype n = text.size(), width = from.size();
    Out result(n, Qt::Uninitialized);
    qsizetype written = 0;
    const auto put = [&](const auto* what, qsizetype count) {
        // Doubling may not be enough for one long piece, hence the larger of the two sizes.
        if (written + count > result.size())
            result.resize(std::max(2 * result.size(), written + count));
        std::copy(what, what + count, result.data() + written);
        written += count;
    };
    qsizetype covered = 0;
    qsizetype nextPoll = at;
    // Stepping by one finds overlapping occurrences. In 'a2223', '22' starts at 1 and 2, so
    // replacing it with 'x' gives 'axx3'.
    for (; at >= 0; at = PolledSearch::indexOf(text, from, at + 1)) {
        // Closely packed occurrences make each indexOf call too short to poll, so the loop polls
        // by distance covered.
        if (at >= nextPoll) {
            if (InterruptPoll::requested())
                throw InterruptPoll::Stopped();
            nextPoll = at + kPollEvery;
        }
        // An occurrence overlapping the one before starts below `covered`, and nothing is copied
        // between them.
        if (at > covered)
            put(text.data() + covered, at - covered);
        put(to.data(), to.size());
        covered = at + width;
    }
    if (covered < n)
        put(text.data() + covered, n - covered);
    // Cuts off the unwritten end of the buffer. *out is assigned only after this, so an interrupt
    // leaves it untouched.
    result.truncate(written);
    *out = std::move(result);
    return true;
}

bool searchable(qsizetype n, qsizetype m, qsizetype from)
{
    // A pattern longer than the text makes n - m negative, which no accepted `from` can satisfy.
    return m > 0 && from >= 0 && from <= n - m;
}

} // namespace

qsizetype PolledSearch::indexOf(QLatin1StringView text, QLatin1StringView pattern, qsizetype from)
{
    const qsizetype n = text.size(), m = pattern.size();
    if (!searchable(n, m, from))
        return -1;
    // Read as unsigned: where char is signed, a character above 0x7F would widen to a huge number
    // outside the range of the hash.
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* p = reinterpret_cast<const unsigned char*>(pattern.data());
    if (m >= kLongPattern)
        return rolling(t, n, p, m, from);
    return windowed(n, m, from, [&](qsizetype begin, qsizetype end) -> qsizetype {
        // memmem goes by lengths, so a zero character is matched like any other.
        const void* at = memmem(t + begin, std::size_t(end - begin), p, std::size_t(m));
        return at ? static_cast<const unsigned char*>(at) - t : -1;
    });
}

qsizetype PolledSearch::indexOf(QStringView text, QStringView pattern, qsizetype from)
{
    const qsizetype n = text.size(), m = pattern.size();
    if (!searchable(n, m, from))
        return -1;
    if (m >= kLongPattern)
        return rolling(text.utf16(), n, pattern.utf16(), m, from);
    return windowed(n, m, from, [&](qsizetype begin, qsizetype end) -> qsizetype {
        // The library's index counts from the start of the slice, so `begin` is added back.
        const qsizetype at = text.sliced(begin, end - begin).indexOf(pattern);
        return at >= 0 ? begin + at : -1;
    });
}

bool PolledSearch::replaceAll(QLatin1StringView text, QLatin1StringView from, QLatin1StringView to, QByteArray* out)
{
    return replaceEvery(text, from, to, out);
}

bool PolledSearch::replaceAll(QStringView text, QStringView from, QStringView to, QString* out)
{
    return replaceEvery(text, from, to, out);
}
