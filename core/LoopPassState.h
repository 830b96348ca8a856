#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CompiledHandleBody;
class WorkspaceStore;

// Values of one run of a LoopProgram: its registers, the matrices and
// values it binds, and what a pass must give back when it is undone.
struct LoopPassState {
    // The named scalars by slot; the first pass appends the registers
    // of the flat code after them.
    std::vector<double> scalars;
    std::vector<NVRMatrixDouble> matrices;
    std::vector<char> matrixChanged;
    // Elements and sizes of `matrices`, taken once per loop: a pass
    // neither grows a matrix nor copies it after its first write.
    std::vector<const double*> elements;
    std::vector<long long> rows;
    std::vector<long long> cols;
    std::vector<std::pair<double*, double>> undo;
    // Sizes of the matrices a pass grew, as they were before it.
    struct Size {
        int slot;
        long long rows;
        long long cols;
    };
    std::vector<Size> sizeUndo;
    // Matrices the pass changed first (see LoopMatrixStore::markChanged).
    std::vector<size_t> changedUndo;
    // Elements the block of a matrix the loop has grown holds (0 until
    // known), and whether its extents lag behind `rows` and `cols`: an
    // append within the room sets the element only, and the matrix
    // takes its size when it is next read whole (settleSizes).
    std::vector<long long> room;
    std::vector<char> sizePending;
    // Distance between columns in `elements`: the rows, or the rows of
    // room of a block the loop grew in two dimensions (`wide`), which
    // becomes the matrix when it is next read or stored whole.
    std::vector<long long> stride;
    std::vector<std::vector<double>> wide;
    // Whether each named scalar and matrix goes back as a logical value,
    // its class settled when the names were bound.
    std::vector<char> logicalScalars;
    std::vector<char> logicalMatrices;
    // Values of the value slots; a slot never given one holds no success.
    std::vector<EvaluationResult> values;
    // The answers of the fixed calls that are no scalars, asked once as
    // the names are bound.
    std::vector<EvaluationResult> fixedValues;
    std::vector<std::pair<int, EvaluationResult>> valueUndo;
    // Where the questions about names look.
    const WorkspaceStore* store = nullptr;
    // The handles' own values, their names bound once per loop.
    std::vector<LoopPassState> handles;
    // Anonymous functions held in variables the body calls, by matrix
    // slot (null where the slot is a matrix), with their own values.
    std::vector<std::shared_ptr<const CompiledHandleBody>> callables;
    std::vector<LoopPassState> callableStates;
    // The named scalars the pass may write, as it found them, given back
    // when it is undone.
    std::vector<double> saved;
    // Back jumps taken: the interrupt is polled every few thousand.
    long long backJumps = 0;
    bool failed = false;
    // The pass ran a break of the loop itself, or a return.
    bool broke = false;
    bool returned = false;
    // The pass was undone because the user interrupted.
    bool interrupted = false;
    // Runs general statement k after storing the values of its scalars;
    // false when it failed (its error shown).
    std::function<bool(int, const double*)> runGeneral;
    // The general statements the pass reached, with the values of their
    // scalars in `deferredValues` from `first`.
    struct Deferred {
        int general;
        size_t first;
    };
    std::vector<Deferred> deferred;
    std::vector<double> deferredValues;
    // A pass run again after its general statement `replayUntil` (in
    // the order reached) failed stops there, keeping what ran before it.
    int replayUntil = -1;
    // A general statement failed: the pass ran up to it and the loop ends.
    bool stopped = false;

    // Clears what the previous pass noted; called as a pass starts, so
    // it is kept to a few stores.
    void beginPass()
    {
        undo.clear();
        sizeUndo.clear();
        if (!valueUndo.empty())
            valueUndo.clear();
        if (!changedUndo.empty())
            changedUndo.clear();
        failed = false;
        broke = false;
        returned = false;
        interrupted = false;
        stopped = false;
        deferred.clear();
        deferredValues.clear();
    }
    // Gives back every change of the pass: its scalars (`written`, as
    // `saved` holds them), element writes, growth and values.
    void rollback(const std::vector<int>& written);
};
