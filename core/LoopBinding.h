#pragma once

#include "core/LoopProgram.h"

#include <QString>

#include <vector>

class WorkspaceStore;
struct WorkspaceVariable;

// What a compiled body (a loop's or a handle's) may take from the workspace
// when it binds its names: the numbers that fixed names stand for when no
// variable has them, the real matrices whose elements it reads, and the
// fields of structs a loop's body binds as scalars or as matrices.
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
    // The matrix a field whose elements the body reads or writes (`p.x` of
    // `p.x(k)`) stands for, on the paths fieldValue takes: a real double
    // matrix (a double as its 1 x 1); an empty one only when the body
    // writes no logical value into it, whose class the general way would
    // take.
    static bool fieldMatrix(const WorkspaceStore* store, const LoopProgram::Name& name, NVRMatrixDouble* out);
    // Writes `matrix` into that field as an element assignment leaves it
    // (one element as a double) and stores the variable.
    static void storeFieldMatrix(WorkspaceStore* store, const QString& name, NVRMatrixDouble matrix);
    // Sizes state's scalars to the program's and fills the read slots from
    // the store (or a fixed name's number); false when a called name is a
    // variable or a read name is not a plain double.
    static bool bindScalars(const WorkspaceStore* store, const LoopProgram& program,
                            const std::vector<int>& readSlots, LoopProgram::State* state);

    // Settles the class each name the body assigns goes back with
    // (state's logicalScalars and logicalMatrices), from the classes of the
    // values bound and of what the statements give them: a comparison is
    // logical, arithmetic double, a scalar or an element taken whole keeps
    // its own. False when a name could take either class pass by pass (the
    // general way follows the order of the writes), or a field would take a
    // logical value. `loopVariable` takes a double each pass; `skip` is
    // never stored. After the matrices are bound.
    static bool bindClasses(const LoopProgram& program, const QString& loopVariable, const QString& skip,
                            LoopProgram::State* state);

private:
    // The value at a field's path; false unless the variable and every
    // step of the path are structs holding the next field.
    static bool fieldOf(const WorkspaceStore* store, const QString& name, QVariant* out);
    static void storeFieldValue(WorkspaceStore* store, const QString& name, const QVariant& value);
};
