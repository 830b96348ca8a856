#pragma once

#include "core/NVRMatrixDouble.h"

#include <functional>
#include <vector>

// The writing half of indexed assignment and deletion, made so that Ctrl+C
// never leaves a variable half-written. Work long enough to need a poll
// goes to a block of its own that a stop simply drops (a grown matrix, a
// copy, what a deletion keeps), or, when no position comes twice so the
// order of the writes cannot matter (a range, a mask, a colon, a
// permutation: a strictly monotone list, or one bit per position marked
// over the cores), is written in place over the cores once the key has
// been looked at: as quick as a copy, with no poll. A long list naming a
// position twice is written in order into a copy.
class IndexedWrite {
public:
    // Positions from 1 along the rows (or linear ones when `cols` is null)
    // and along the columns; `src` holds a value per position in column
    // order, or the one value for all when `one`.
    struct Targets {
        const std::vector<int>* rows = nullptr;
        const std::vector<int>* cols = nullptr;
        const double* src = nullptr;
        bool one = false;

        long long count() const;
    };

    // `target` grown to rows x cols, zeros past its elements, copied in
    // polled blocks; false when Ctrl+C stopped it (target then unchanged).
    // `linear` keeps each element's linear position (a vector grown by one
    // index), otherwise its row and column.
    // A vector growing along its length or a matrix gaining columns gets
    // spare room at the end of its block, so that growing one step at a
    // time copies each element O(1) times on average (growInPlace).
    static bool grow(NVRMatrixDouble& target, int rows, int cols, bool linear);
    // The same growth made without a stop when the target can take it in
    // place: an appending growth of few elements into its spare room.
    // `release` (may be empty) lets the variable's other holders go first;
    // *released tells whether it was called. When another variable still
    // holds the elements then, the growth goes to a copy (as a short write
    // into a shared value does). False, nothing called, when it cannot.
    static bool growInPlace(NVRMatrixDouble& target, int rows, int cols, bool linear,
                            const std::function<void()>& release, bool* released);

    // target(t) = values, later positions winning over earlier ones named
    // twice. `own`: target is a block no variable is left holding (a
    // stop may leave it half-written). Otherwise `beforeWrite` (may be
    // empty) runs just before the variable's elements are written in place,
    // and never when the write is stopped. False when Ctrl+C stopped it.
    static bool write(NVRMatrixDouble& target, const Targets& t, bool own, const std::function<void()>& beforeWrite);

    // dst = src(rows, cols) for a source with R rows: positions from 0,
    // a null list standing for all nr (or nc) in order. Over the cores,
    // polled; false when stopped.
    static bool pick(const double* src, long long R, const int* rows, long long nr, const int* cols, long long nc,
                     double* dst);
    // The elements of src[0, n) whose drop flag is 0, in order, into dst;
    // over the cores, polled; false when stopped.
    static bool keep(const double* src, long long n, const std::vector<char>& drop, double* dst);

    // Targets from this many on are a long write.
    static constexpr long long kLongWrite = 1 << 21;
};
