#pragma once

#include "core/NvrValue.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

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

// The ValueType label of a QVariant: matrix 3, double 0, integers 1, bool 4,
// text 2, map 6, complex 5, anything else 2.
int valueTypeOf(const QVariant& v);

// A number the value stands for: a number, a 1 x 1 matrix, a one-element list
// (looked into again) or a trimmed numeric text; empty otherwise.
std::optional<double> toOptionalDouble(const QVariant& v);

// x finite and within tolerance of an integer that fits in int.
bool isNearInteger(double x, int* out, double tolerance = 1e-9);

struct EvaluationResult {
    std::int32_t status = GeneralError;
    QString errorMessage;
    QString variableName;
    QVariant value;
    NvrValue nvrValue;
    std::int32_t valueType = DoubleType;
    QList<QString> outputNames;
    QList<QVariant> values;
    QList<NvrValue> nvrValues;
    QList<int> valueTypes;
    bool isMultiOutput = false;

    EvaluationResult() = default;
    EvaluationResult(const EvaluationResult&) = default;
    EvaluationResult& operator=(const EvaluationResult&) = default;
    EvaluationResult(EvaluationResult&& other) noexcept;
    EvaluationResult& operator=(EvaluationResult&& other) noexcept;

    bool isSuccess() const { return status == Success; }

    // Sets value and its typed twin; valueType is left to the caller.
    void setValue(const QVariant& v);

    // Readers of built-in arguments held in a Result; they never throw and
    // never change the Result.
    bool toDouble(double* out) const;
    bool toMatrix(NVRMatrixDouble* out, bool allowScalar) const;
    bool toMatrixOrScalar(NVRMatrixDouble* out) const;
    bool toDoubleList(QList<double>* out) const;
    bool toIntegerVector(std::vector<int>* out, int expected, const QString& name,
                         QString* error, bool positive, bool expandSingle) const;
    bool toSizeVector(std::vector<int>* out, QString* error) const;

private:
    const NVRMatrixDouble* matrixValue() const;
};

// A fresh Result with the given status and message.
EvaluationResult makeResult(int status, const QString& message);
