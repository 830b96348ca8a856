#pragma once

#include "core/EvaluationResult.h"
#include "core/LoopPassState.h"
#include "core/LoopProgram.h"

#include <vector>

// The value a compiled pass gives `v = [e11 e12; e21 e22]`: the elements,
// computed into registers, joined by the joiner the general way's literals
// use (MatrixLiteral), each handed over with the class the general way's
// element would have, so the value's class and shape are the general way's.
class LoopLiteral {
public:
    // `columns`: the count of each row; `registers`: the elements row after
    // row; *out may hold the previous pass's value, whose elements are
    // rewritten when nothing else holds them. False when an element's class
    // is not the compiled pass's to give (a function held in a variable).
    static bool join(const std::vector<int>& columns, const std::vector<LoopProgram::LiteralElement>& classes,
                     const double* r, const int* registers, const LoopPassState& state, EvaluationResult* out);
};
