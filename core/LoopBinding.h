#pragma once

#include <QString>

struct WorkspaceVariable;

// What a compiled body (a loop's or a handle's) may take from the workspace
// when it binds its names: the numbers that fixed names stand for when no
// variable has them, and the real matrices whose elements it reads.
class LoopBinding {
public:
    // pi, Inf/inf, NaN/nan and eps; false for any other name.
    static bool constantValue(const QString& name, double* out);
    // A real 2-D matrix of two or more elements: a 1 x 1 value is a scalar
    // to the compiled program (an element assignment stores it so).
    static bool isRealMatrix(const WorkspaceVariable& variable);
};
