#pragma once

#include <cstdint>
#include <random>

// The process-wide generator of the random built-ins (randi, randperm,
// sprand, sprandn). Seeded once from the system's random device; tests
// seed it for repeatable sequences. Built-ins run on the evaluator's
// thread, so no lock is taken.
class RandomSource {
public:
    static void seed(std::uint32_t value);
    // Uniform in [0, 1) with 53 random bits.
    static double uniform();
    // Standard normal.
    static double normal();
    // Uniform integer in [low, high], unbiased.
    static long long integer(long long low, long long high);

private:
    static std::mt19937& engine();
};
