#pragma once

#include "core/LoopProgram.h"

#include <QString>

#include <vector>

class WorkspaceStore;
struct WorkspaceVariable;

// What a compiled body (a loop's or a handle's) may take from the workspace
// when it binds its names: the numbers that fixed names stand for when no
// variable has them, the real matrices whose elements it reads, and the
// fields of structs a loop's body binds as scalars.
class LoopBinding {
public:
    // pi, Inf/inf, NaN/nan and eps; false for any other name.
    static bool constantValue(const QString& name, double* out);
    // A real 2-D matrix of two or more elements: a 1 x 1 value is a scalar
    // to the compiled program (an element assignment stores it so).
    static bool isRealMatrix(const WorkspaceVariable& variable);
    // A 2-D double value of no elements ([], zeros(1, 0)).
    static bool isEmptyMatrix(const WorkspaceVariable& variable);
    // The double a compiled body's field name (`p.a`, `p.q.r`) stands for:
    // false unless the variable is a struct, every step of the path a struct
    // and the field a real double.
    static bool fieldValue(const WorkspaceStore* store, const QString& name, double* out);
    // Writes `value` into that field and stores the variable, as a field
    // assignment does.
    static void storeField(WorkspaceStore* store, const QString& name, double value);
    // Sizes state's scalars to the program's and fills the read slots from
    // the store (or a fixed name's number); false when a called name is a
    // variable or a read name is not a plain double.
    static bool bindScalars(const WorkspaceStore* store, const LoopProgram& program,
                            const std::vector<int>& readSlots, LoopProgram::State* state);
};
