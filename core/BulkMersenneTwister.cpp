/*
 * Takes the 624 state words out of a std::mt19937, serves runs of draws from that copy and
 * regenerates the whole array each time it is used up. The engine stands still until the
 * destructor writes words and position back, so numbers drawn from it directly in the meantime
 * would repeat these, and its own progress would be lost.
 */
#include "core/BulkMersenneTwister.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

constexpr int kShift = 397;
constexpr std::uint32_t kMatrix = 0x9908b0dfu;

std::uint32_t mixed(std::uint32_t upper, std::uint32_t lower, std::uint32_t far)
{
    const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
    // 0u - (y & 1u) is all ones for an odd y and zero for an even one, so the matrix is applied
    // without a branch.
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & kMatrix);
}

}  // namespace

// The library writes the 624 words of the state and then the position of
// the next word to temper.
BulkMersenneTwister::BulkMersenneTwister(std::mt19937& engine) : m_engine(engine)
{
    std::stringstream text;
    text << engine;
    for (std::uint32_t& word : m_state) {
        unsigned long long value = 0;
        if (!(text >> value) || value > 0xffffffffull)
            return;
        word = static_cast<std::uint32_t>(value);
    }
    // Position 624 is accepted: all words are used and the next draw twists first. Anything after
    // the position means another format.
    int position = 0;
    std::string rest;
    if (!(text >> position) || position < 0 || position > kWords || (text >> rest))
        return;
    m_next = position;
    m_valid = true;
}

BulkMersenneTwister::~BulkMersenneTwister()
{
    if (!m_valid)
        return;
    std::stringstream text;
    for (std::uint32_t word : m_state)
        text << word << ' ';
    text << m_next;
    text >> m_engine;
}

void BulkMersenneTwister::draw(std::uint32_t* out, std::size_t n)
{
    while (n > 0) {
        if (m_next >= kWords)
            twist();
        // A run of tempered words without a twist between: no draw depends
        // on the one before, so the loop runs on vectors.
        const std::size_t run = std::min(n, static_cast<std::size_t>(kWords - m_next));
        const std::uint32_t* from = m_state + m_next;
        for (std::size_t k = 0; k < run; ++k)
            out[k] = tempered(from[k]);
        m_next += static_cast<int>(run);
        out += run;
        n -= run;
    }
}

void BulkMersenneTwister::drawUntempered(std::uint32_t* out, std::size_t n)
{
    while (n > 0) {
        if (m_next >= kWords)
            twist();
        const std::size_t run = std::min(n, static_cast<std::size_t>(kWords - m_next));
        std::copy(m_state + m_next, m_state + m_next + run, out);
        m_next += static_cast<int>(run);
        out += run;
        n -= run;
    }
}

void BulkMersenneTwister::twist()
{
    int i = 0;
    for (; i < kWords - kShift; ++i)
        m_state[i] = mixed(m_state[i], m_state[i + 1], m_state[i + kShift]);
    // From i = 227 the word 397 ahead wraps round to index i - 227, which this pass has already
    // renewed; the recurrence needs that new value, so the order of the loops matters.
    for (; i < kWords - 1; ++i)
        m_state[i] = mixed(m_state[i], m_state[i + 1], m_state[i + kShift - kWords]);
    m_state[kWords - 1] = mixed(m_state[kWords - 1], m_state[0], m_state[kShift - 1]);
    m_next = 0;
}
