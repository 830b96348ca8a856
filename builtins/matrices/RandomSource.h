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

    // n calls of integer(low, high) in a row, into out: the same draws of
    // the same stream, a long run drawn in bulk. Ctrl+C is polled as often
    // as the one-at-a-time loop did (InterruptPoll::Stopped), with the
    // stream left after the draws made so far.
    static void integers(long long low, long long high, double* out, long long n);
    // The first k entries of a random permutation of 1..n: Fisher-Yates
    // swapping entry i with integer(i, n - 1) for i < k, the same draws in
    // the same order; polled as integers() is.
    static void permutation(int n, int k, double* out);

private:
    static std::mt19937& engine();
};
