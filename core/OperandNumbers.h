#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"

// An operand read as one number, for the scalar operator kernels: a real
// double (logical and bool as 1 or 0, plain integers widened) or a complex
// one. False for matrices, texts and every other value.
class OperandNumbers {
public:
    static bool toDouble(const EvaluationResult& result, double& x);
    static bool toComplex(const EvaluationResult& result, NVRComplex& z);
};
