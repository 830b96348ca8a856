#pragma once

#include <Eigen/Dense>

#include <random>

// Fills a matrix with uniform values in [low, high) from a std::mt19937's
// own stream, row by row: element (i, j) takes the stream's draws in the
// order the engine would give them one call at a time, and the engine goes
// on from the last draw. The stream is drawn on one thread a batch at a
// time; turning its words into values and writing them runs over the cores.
// Ctrl+C stops the fill between batches by throwing InterruptPoll::Stopped:
// a half-written matrix is never handed on, and the rest is not written
// (for a large matrix that would cost what finishing does).
class UniformFill {
public:
    static void fill(std::mt19937& engine, double low, double high, Eigen::MatrixXd& data);
};
