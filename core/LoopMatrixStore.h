#pragma once

#include "core/LoopPassState.h"

#include <cstddef>

// The matrices of a compiled loop's state: where an element lives, and the
// growth of a matrix written past its extents, kept in blocks with room so
// a loop of appends is amortised and the matrix the workspace gets after
// the loop is the general assignment's.
class LoopMatrixStore {
public:
    // Takes the elements and sizes of the bound matrices; called after
    // `matrices` is filled and before the first pass.
    static void bind(LoopPassState& state);
    // Gives every matrix the extents its appends reached; before a matrix
    // of the state is read or stored whole.
    static void settleSizes(LoopPassState& state);
    static void settleSize(LoopPassState& state, size_t slot);
    // Offset of a whole subscript inside the matrix; false outside it.
    static bool offset(const LoopPassState& state, int slot, double row, double column, bool linear,
                       long long* out);
    // Address an element write goes to, the matrix grown when the
    // subscript lies past it; null when the general way must take it.
    // `undoable`: the pass may still be undone, so growth notes the size.
    static double* writeAddress(LoopPassState& state, int slot, double row, double column, bool linear,
                                bool undoable);
    // Gives back the sizes the pass's growth changed.
    static void rollbackSizes(LoopPassState& state);

private:
    static bool grow(LoopPassState& state, int slot, double index, bool undoable, long long* out);
    static bool growTwo(LoopPassState& state, int slot, double row, double column, bool undoable,
                        long long* out);
    static void widenBlock(LoopPassState& state, size_t slot, long long rows, long long cols);
};
