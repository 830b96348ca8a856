#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// Every window [i - back, i + ahead] of n values, cut at the ends, from
// blocks as long as the window: window i is the tail of the block holding
// its first element joined to the head of the next block, or one of them
// alone (a window from a block's start, or cut by the end). Heads run from
// a block's start, tails from its end; only a group of blocks is kept at a
// time, so the values are read once into cache and each window costs one
// join. A
// window's value does not depend on which range of windows a call
// computes, so ranges of blocks can run on different threads.
template <typename V>
class BlockWindows {
public:
    struct Scratch {
        std::unique_ptr<V[]> values;
        std::size_t size = 0;
    };

    BlockWindows(long long n, long long back, long long ahead)
        : m_n(n), m_back(std::min(back, n)), m_ahead(std::min(ahead, n)),
          m_width(std::max(1LL, std::min(m_back + m_ahead + 1, n)))
    {
    }

    long long width() const { return m_width; }
    long long blocks() const { return (m_n + m_width - 1) / m_width; }

    // The first window whose first element lies in block b (n past the last).
    long long firstWindowOf(long long b) const
    {
        return b == 0 ? 0 : std::min(m_n, b * m_width + m_back);
    }

    // write(i, value, first, last) for the windows whose first element lies
    // in blocks [blockBegin, blockEnd); a block's running values start at
    // `start` and take each value in through step(value, x); join(s, v)
    // gives v itself when s is `none`. `scratch` holds the group's heads and
    // tails (kept from call to call: no allocation, no clearing).
    template <typename Step, typename Join, typename Write>
    void run(const double* x, long long blockBegin, long long blockEnd, V start, V none, const Step& step,
             const Join& join, const Write& write, Scratch* scratch) const
    {
        const long long begin = firstWindowOf(blockBegin);
        const long long end = firstWindowOf(blockEnd);
        if (begin >= end)
            return;
        // The group's blocks and the one after it: the last windows end there.
        const long long offset = blockBegin * m_width;
        const long long length = std::min(m_n, (blockEnd + 1) * m_width) - offset;
        if (scratch->size < 2 * std::size_t(length)) {
            // Every place is written before it is read.
            scratch->size = 2 * std::size_t(length);
            scratch->values.reset(new V[scratch->size]);
        }
        // Indexed from the group's first value.
        V* heads = scratch->values.get();
        V* tails = heads + length;
        fill(x + offset, length, start, step, heads, tails);
        // A window from a block's start is that block's head alone: with
        // `none` as the tail there, every window is one join.
        for (long long b = 0; b < length; b += m_width)
            tails[b] = none;
        // Windows cut by neither end: one join each, in a loop that
        // vectorises.
        const long long whole = std::max(begin, m_back);
        const long long wholeEnd = std::max(whole, std::min(end, m_n - m_ahead));
        for (long long i = begin; i < whole; ++i)
            writeCut(i, offset, heads, tails, join, write);
        for (long long i = whole; i < wholeEnd; ++i)
            write(i, join(tails[i - m_back - offset], heads[i + m_ahead - offset]), i - m_back, i + m_ahead);
        for (long long i = wholeEnd; i < end; ++i)
            writeCut(i, offset, heads, tails, join, write);
    }

private:
    // A window cut at an end: the tail of its first block joined to the
    // head of the next, or one of them alone.
    template <typename Join, typename Write>
    void writeCut(long long i, long long offset, const V* heads, const V* tails, const Join& join,
                  const Write& write) const
    {
        const long long first = std::max(0LL, i - m_back);
        const long long last = std::min(m_n - 1, i + m_ahead);
        const long long blockEnd = (first / m_width + 1) * m_width;
        if (last >= blockEnd)
            write(i, join(tails[first - offset], heads[last - offset]), first, last);
        else if (first % m_width == 0)
            write(i, heads[last - offset], first, last);
        else
            write(i, tails[first - offset], first, last);
    }

    // Heads and tails of the blocks of the `to` values at x, four blocks at a
    // time so that their running values do not wait on one another.
    template <typename Step>
    void fill(const double* x, long long to, V start, const Step& step, V* heads, V* tails) const
    {
        long long b = 0;
        for (; b + 4 * m_width <= to; b += 4 * m_width) {
            V h[4] = {start, start, start, start};
            V t[4] = {start, start, start, start};
            for (long long k = 0, j = m_width - 1; k < m_width; ++k, --j) {
                for (int q = 0; q < 4; ++q) {
                    const long long o = b + q * m_width;
                    h[q] = step(h[q], x[o + k]);
                    t[q] = step(t[q], x[o + j]);
                    heads[o + k] = h[q];
                    tails[o + j] = t[q];
                }
            }
        }
        for (; b < to; b += m_width) {
            const long long length = std::min(m_width, to - b);
            V head = start;
            V tail = start;
            for (long long k = 0, j = length - 1; k < length; ++k, --j) {
                head = step(head, x[b + k]);
                tail = step(tail, x[b + j]);
                heads[b + k] = head;
                tails[b + j] = tail;
            }
        }
    }

    long long m_n;
    long long m_back;
    long long m_ahead;
    long long m_width;
};
