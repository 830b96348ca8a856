#pragma once

#include <cstdint>

// Outcome codes of every evaluation and built-in.
enum ResultStatus : std::int32_t {
    Success = 0,
    GeneralError = 1,    // also the status of a Result nobody finished
    Unsupported = 2,     // retried through the Python fallback
    MissingField = 3,
    ArgumentError = 4,
    ComputationError = 5
};

// Labels of a result's value and of a workspace variable (not NvrValue kinds).
enum ValueType : std::int32_t {
    DoubleType = 0,
    IntType = 1,
    StringType = 2,
    MatrixType = 3,
    BoolType = 4,
    ComplexType = 5,
    StructType = 6
};
