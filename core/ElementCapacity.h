#pragma once

#include <Eigen/Dense>

// Spare room at the end of a matrix's element block, so that a vector
// growing one element at a time (or a matrix gaining columns) does not copy
// all of its elements on every step. The block is allocated larger than
// the matrix and the matrix's size is then set within it; everything else
// (copies, size, saving) sees only the matrix, and freeing the matrix frees
// the whole block. The room is read from the allocator itself, so a block
// that was reallocated or freed elsewhere can never be overrun.
class ElementCapacity {
public:
    // Elements the block of m holds (m.size() when it cannot be told).
    static long long of(const Eigen::MatrixXd& m);
    // A rows x cols matrix whose elements are not set yet, in a block of
    // room for `capacity` elements (exactly rows x cols when none can be
    // had, or the spare room could not be allocated).
    static Eigen::MatrixXd reserved(Eigen::Index rows, Eigen::Index cols, long long capacity);
    // Gives m the size rows x cols in its own block, its elements keeping
    // their linear positions; those past its old size are not set. False
    // (m unchanged) when the block has no room for them.
    static bool resize(Eigen::MatrixXd& m, Eigen::Index rows, Eigen::Index cols);
    // Enlarges m's own block to room for `capacity` elements where it has
    // less (realloc: a large block is remapped, not copied, and its pages
    // stay written); its size and elements stay. False (m unchanged) when
    // the block cannot be told or not be had.
    static bool reserve(Eigen::MatrixXd& m, long long capacity);
    // The room to give a block growing from `had` to `need` elements: half
    // as much again as it had, so that n single steps copy O(n) elements.
    static long long toGrow(long long had, long long need);
};
