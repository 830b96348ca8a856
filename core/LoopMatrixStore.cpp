#include "core/LoopMatrixStore.h"

#include "core/IndexedWrite.h"

#include <algorithm>
#include <utility>

void LoopMatrixStore::bind(LoopPassState& state)
{
    const size_t n = state.matrices.size();
    state.elements.resize(n);
    state.rows.resize(n);
    state.cols.resize(n);
    state.matrixChanged.assign(n, 0);
    state.room.assign(n, 0);
    state.sizePending.assign(n, 0);
    state.stride.resize(n);
    state.wide.assign(n, {});
    for (size_t k = 0; k < n; ++k) {
        const NVRMatrixDouble& m = state.matrices[k];
        state.elements[k] = m.eigen().data();
        state.rows[k] = m.rows();
        state.cols[k] = m.cols();
        state.stride[k] = m.rows();
    }
}

double* LoopMatrixStore::writeElsewhere(LoopPassState& state, int slot, double row, double column, bool linear,
                                        bool undoable)
{
    long long k = 0;
    if (!offset(state, slot, row, column, linear, &k)) {
        const bool grown =
            linear ? grow(state, slot, row, undoable, &k) : growTwo(state, slot, row, column, undoable, &k);
        return grown ? const_cast<double*>(state.elements[static_cast<size_t>(slot)]) + k : nullptr;
    }
    const size_t t = static_cast<size_t>(slot);
    // The first write gives the loop its own elements (the workspace may
    // share them); later writes go straight to them.
    if (!state.matrixChanged[t]) {
        markChanged(state, t);
        state.elements[t] = state.matrices[t].eigen().data();
    }
    return const_cast<double*>(state.elements[t]) + k;
}

// y(k) = v past the end of a vector (or of an empty value) grows it as the
// general assignment does: a row unless it is a column, zeros in a gap. It
// grows into the block's spare room or, polled, into a new block with room,
// so that a loop of appends stays compiled; the pass's undo gives the old
// size back. A matrix of several rows and columns, or a long gap, is left
// to the general way.
bool LoopMatrixStore::grow(LoopPassState& state, int slot, double index, bool undoable, long long* out)
{
    constexpr long long kLongestGap = 1 << 20;
    const size_t t = static_cast<size_t>(slot);
    const long long R = state.rows[t];
    const long long C = state.cols[t];
    const long long had = R * C;
    if ((R > 1 && C > 1) || !wholeIndexIn(index, had + kLongestGap))
        return false;
    if (!state.wide[t].empty()) {
        // The vector leaves its wide block for a block of its own.
        settleSize(state, t);
        const double* from = state.wide[t].data();
        for (auto& entry : state.undo) {
            if (entry.first >= from && entry.first < from + state.wide[t].size())
                return false;
        }
        state.wide[t].clear();
        state.wide[t].shrink_to_fit();
        state.elements[t] = state.matrices[t].eigen().data();
        state.stride[t] = R;
        state.room[t] = 0;
    }
    const long long need = static_cast<long long>(index);
    const bool column = C == 1 && R > 1;
    const int rows = column ? static_cast<int>(need) : 1;
    const int cols = column ? 1 : static_cast<int>(need);
    if (need <= state.room[t]) {
        // The loop's own block has room: setting the extents on every append
        // cost as much as the rest of the pass. Only a gap needs zeros; the
        // caller writes the new last element.
        double* elements = const_cast<double*>(state.elements[t]);
        for (long long k = had; k + 1 < need; ++k)
            elements[k] = 0.0;
        state.sizePending[t] = 1;
    } else {
        settleSize(state, t);
        NVRMatrixDouble& m = state.matrices[t];
        const double* before = std::as_const(m).eigen().data();
        if (!m.extendInPlace(rows, cols)) {
            if (!IndexedWrite::grow(m, rows, cols, true))
                return false;
            // Earlier writes of the pass are undone in the new block.
            double* moved = m.eigen().data();
            for (auto& entry : state.undo) {
                if (entry.first >= before && entry.first < before + had)
                    entry.first = moved + (entry.first - before);
            }
        }
        state.elements[t] = m.eigen().data();
        state.room[t] = m.capacity();
    }
    if (undoable)
        noteSize(state, slot, R, C);
    markChanged(state, t);
    state.rows[t] = rows;
    state.cols[t] = cols;
    state.stride[t] = rows;
    *out = need - 1;
    return true;
}

// A(i, j) = v past the rows or columns of A grows it as the general
// assignment does, zeros in the gap. The loop keeps the elements in a block
// with room for more rows and columns (`wide`, columns `stride` apart), so
// a matrix filled row by row or column by column is not moved on every
// pass. A gap of more than a million rows or columns is left to the
// general way.
bool LoopMatrixStore::growTwo(LoopPassState& state, int slot, double row, double column, bool undoable,
                              long long* out)
{
    constexpr long long kLongestGap = 1 << 20;
    const size_t t = static_cast<size_t>(slot);
    const long long R = state.rows[t];
    const long long C = state.cols[t];
    if (!wholeIndexIn(row, R + kLongestGap) || !wholeIndexIn(column, C + kLongestGap))
        return false;
    const long long rows = std::max(R, static_cast<long long>(row));
    const long long cols = std::max(C, static_cast<long long>(column));
    if (static_cast<double>(rows) * static_cast<double>(cols) > 2147483647.0)
        return false;
    std::vector<double>& block = state.wide[t];
    const long long stride = state.stride[t];
    if (block.empty() || rows > stride || cols > static_cast<long long>(block.size()) / std::max(stride, 1LL))
        widenBlock(state, t, rows, cols);
    // Zeros where the matrix grew: earlier passes' undone growth may have left values there.
    double* e = state.wide[t].data();
    const long long s = state.stride[t];
    for (long long c = 0; rows > R && c < C; ++c)
        std::fill(e + c * s + R, e + c * s + rows, 0.0);
    for (long long c = C; c < cols; ++c)
        std::fill(e + c * s, e + c * s + rows, 0.0);
    if (undoable)
        noteSize(state, slot, R, C);
    markChanged(state, t);
    state.sizePending[t] = 1;
    state.rows[t] = rows;
    state.cols[t] = cols;
    state.elements[t] = e;
    *out = (static_cast<long long>(column) - 1) * s + static_cast<long long>(row) - 1;
    return true;
}

// A new wide block with room for twice the rows or columns that grow; the
// elements and the pass's undo entries move into it.
void LoopMatrixStore::widenBlock(LoopPassState& state, size_t slot, long long rows, long long cols)
{
    const long long R = state.rows[slot];
    const long long C = state.cols[slot];
    const long long oldStride = state.stride[slot];
    const long long oldCols = state.wide[slot].empty() ? C
                                                        : static_cast<long long>(state.wide[slot].size())
                                                              / std::max(oldStride, 1LL);
    const long long stride = rows > oldStride || state.wide[slot].empty() ? std::max(rows, 2 * R) : oldStride;
    const long long room = cols > oldCols || state.wide[slot].empty() ? std::max(cols, 2 * C) : oldCols;
    std::vector<double> block(static_cast<size_t>(stride * std::max(room, 1LL)), 0.0);
    const double* from = state.elements[slot];
    for (long long c = 0; c < C; ++c)
        std::copy(from + c * oldStride, from + c * oldStride + R, block.data() + c * stride);
    const double* end = from + (C > 0 ? (C - 1) * oldStride + R : 0);
    for (auto& entry : state.undo) {
        if (entry.first >= from && entry.first < end) {
            const long long at = entry.first - from;
            entry.first = block.data() + (at / oldStride) * stride + at % oldStride;
        }
    }
    state.wide[slot] = std::move(block);
    state.room[slot] = 0;
    state.stride[slot] = stride;
    state.elements[slot] = state.wide[slot].data();
}

void LoopMatrixStore::settleSize(LoopPassState& state, size_t slot)
{
    // A wide block is the matrix's only up-to-date copy.
    if (!state.wide[slot].empty()) {
        // The matrix is made from the wide block, which stays the loop's.
        const long long rows = state.rows[slot];
        const long long cols = state.cols[slot];
        const long long stride = state.stride[slot];
        NVRMatrixDouble m(static_cast<int>(rows), static_cast<int>(cols));
        double* to = m.eigen().data();
        for (long long c = 0; c < cols; ++c)
            std::copy(state.elements[slot] + c * stride, state.elements[slot] + c * stride + rows, to + c * rows);
        state.matrices[slot] = std::move(m);
        state.sizePending[slot] = 0;
        return;
    }
    if (!state.sizePending[slot])
        return;
    state.matrices[slot].setExtent(static_cast<int>(state.rows[slot]), static_cast<int>(state.cols[slot]));
    state.sizePending[slot] = 0;
}

void LoopMatrixStore::settleSizes(LoopPassState& state)
{
    for (size_t k = 0; k < state.sizePending.size(); ++k)
        settleSize(state, k);
}

// A matrix first changed by a pass that is undone is unchanged again, so a
// loop whose passes wrote it only in undone ones leaves it to the general
// way as it was. A wide block stays the only copy of its elements.
void LoopMatrixStore::markChanged(LoopPassState& state, size_t slot)
{
    if (state.matrixChanged[slot])
        return;
    state.matrixChanged[slot] = 1;
    state.changedUndo.push_back(slot);
}

void LoopMatrixStore::rollbackSizes(LoopPassState& state)
{
    for (size_t k = 0; k < state.sizePending.size(); ++k) {
        if (state.wide[k].empty())
            settleSize(state, k);
    }
    for (auto it = state.sizeUndo.rbegin(); it != state.sizeUndo.rend(); ++it) {
        const size_t t = static_cast<size_t>(it->slot);
        // A wide block keeps its room; the matrix is made from it when read whole.
        if (state.wide[t].empty())
            state.matrices[t].extendInPlace(static_cast<int>(it->rows), static_cast<int>(it->cols));
        state.rows[t] = it->rows;
        state.cols[t] = it->cols;
    }
    state.sizeUndo.clear();
    for (size_t slot : state.changedUndo) {
        if (state.wide[slot].empty())
            state.matrixChanged[slot] = 0;
    }
    state.changedUndo.clear();
}
