#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

// Draws of a std::mt19937's own stream in bulk, several times faster than
// the library's generator: the engine's state is read through its text form,
// advanced here, and written back when this object ends, so the engine
// continues exactly where the bulk draws stopped. When the text form is not
// the one expected, valid() is false and nothing is written back.
class BulkMersenneTwister {
public:
    explicit BulkMersenneTwister(std::mt19937& engine);
    ~BulkMersenneTwister();
    BulkMersenneTwister(const BulkMersenneTwister&) = delete;
    BulkMersenneTwister& operator=(const BulkMersenneTwister&) = delete;

    bool valid() const { return m_valid; }
    // The next n draws of the stream, into out.
    void draw(std::uint32_t* out, std::size_t n);
    // The same draws before tempering: tempered(out[k]) is the draw. Tempering
    // needs no state, so it can run on other threads.
    void drawUntempered(std::uint32_t* out, std::size_t n);
    // The next draw alone, for a consumer that takes a varying number of
    // words (a distribution that rejects some).
    std::uint32_t next()
    {
        if (m_next >= kWords)
            twist();
        return tempered(m_state[m_next++]);
    }
    static std::uint32_t tempered(std::uint32_t y)
    {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        return y ^ (y >> 18);
    }

private:
    static constexpr int kWords = 624;
    void twist();

    std::mt19937& m_engine;
    std::uint32_t m_state[kWords] = {};
    int m_next = kWords;
    bool m_valid = false;
};
