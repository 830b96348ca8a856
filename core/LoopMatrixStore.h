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
    // Subscripts must be whole numbers inside the matrix: growth and
    // rounding are the general assignment's business. Always inline: every
    // element read and write of a pass asks it, and the compiler kept it
    // out of the step loop as a call.
    [[gnu::always_inline]] static bool offset(const LoopPassState& state, int slot, double row, double column,
                                              bool linear, long long* out)
    {
        const size_t t = static_cast<size_t>(slot);
        const long long rows = state.rows[t];
        const long long cols = state.cols[t];
        const long long stride = state.stride[t];
        if (linear) {
            if (!wholeIndexIn(row, rows * cols))
                return false;
            const long long k = static_cast<long long>(row) - 1;
            *out = stride == rows ? k : (k / rows) * stride + k % rows;
            return true;
        }
        if (!wholeIndexIn(row, rows) || !wholeIndexIn(column, cols))
            return false;
        *out = (static_cast<long long>(column) - 1) * stride + static_cast<long long>(row) - 1;
        return true;
    }
    // Address an element write goes to, the matrix grown when the
    // subscript lies past it; null when the general way must take it.
    // `undoable`: the pass may still be undone, so growth notes the size.
    static double* writeAddress(LoopPassState& state, int slot, double row, double column, bool linear,
                                bool undoable)
    {
        long long k = 0;
        const size_t t = static_cast<size_t>(slot);
        if (state.matrixChanged[t] && offset(state, slot, row, column, linear, &k))
            return const_cast<double*>(state.elements[t]) + k;
        return writeElsewhere(state, slot, row, column, linear, undoable);
    }
    // Where an append one past the end of a vector goes when the loop's own
    // block has room for it (the extent is set, the caller writes the
    // element); null for any other write. Inline: a loop of appends costs
    // this and the write.
    [[gnu::always_inline]] static double* appendAddress(LoopPassState& state, size_t t, double index)
    {
        return index == static_cast<double>(state.rows[t] * state.cols[t] + 1) ? appendInRoom(state, t) : nullptr;
    }
    // appendAddress for a subscript known to be end + 1.
    [[gnu::always_inline]] static double* appendInRoom(LoopPassState& state, size_t t)
    {
        const long long R = state.rows[t];
        const long long C = state.cols[t];
        const long long had = R * C;
        // A wide block has no room of this kind (widenBlock sets it to 0).
        if (had >= state.room[t])
            return nullptr;
        if (R == 1) {
            state.cols[t] = C + 1;
        } else if (C == 1 && R > 1) {
            state.rows[t] = R + 1;
            state.stride[t] = R + 1;
        } else {
            return nullptr;
        }
        // Written once: a byte store would make every pass read the
        // state's arrays again.
        if (!state.sizePending[t])
            state.sizePending[t] = 1;
        return const_cast<double*>(state.elements[t]) + had;
    }
    // Gives back the sizes the pass's growth changed.
    static void rollbackSizes(LoopPassState& state);
    // Notes that the loop changed matrix `slot` (its elements are the loop's).
    static void markChanged(LoopPassState& state, size_t slot);

private:
    // A subscript is a whole number from 1 to limit; inside that range the
    // cast is exact exactly for whole numbers.
    static bool wholeIndexIn(double x, long long limit)
    {
        return x >= 1.0 && x <= static_cast<double>(limit) && static_cast<double>(static_cast<long long>(x)) == x;
    }
    // A write the matrix's own elements cannot take yet: the first, or one
    // that grows the matrix.
    static double* writeElsewhere(LoopPassState& state, int slot, double row, double column, bool linear,
                                  bool undoable);
    static bool grow(LoopPassState& state, int slot, double index, bool undoable, long long* out);
    static bool growTwo(LoopPassState& state, int slot, double row, double column, bool undoable,
                        long long* out);
    static void widenBlock(LoopPassState& state, size_t slot, long long rows, long long cols);
    // The size a pass's growth may have to undo. Field by field: a braced
    // temporary was copied through the stack in overlapping halves, which
    // stalled every append.
    static void noteSize(LoopPassState& state, int slot, long long rows, long long cols)
    {
        LoopPassState::Size& undo = state.sizeUndo.emplace_back();
        undo.slot = slot;
        undo.rows = rows;
        undo.cols = cols;
    }
};
