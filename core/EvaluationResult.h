#pragma once

#include "core/NvrValue.h"
#include "core/ResultCodes.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// The ValueType label of a QVariant: matrix 3, double 0, integers 1, bool 4,
// text 2, map 6, complex 5, anything else 2.
ValueType valueTypeOf(const QVariant& v);

// A number the value stands for: a number, a 1 x 1 matrix, a one-element list
// (looked into again) or a trimmed numeric text; empty otherwise.
std::optional<double> toOptionalDouble(const QVariant& v);

// x finite and within tolerance of an integer that fits in int.
bool isNearInteger(double x, int* out, double tolerance = 1e-9);

struct EvaluationResult {
    ResultStatus status = GeneralError;
    QString errorMessage;
    QString variableName;
    QVariant value;
    NvrValue nvrValue;
    ValueType valueType = DoubleType;
    QList<QString> outputNames;
    QList<QVariant> values;
    QList<NvrValue> nvrValues;
    QList<ValueType> valueTypes;
    bool isMultiOutput = false;

    EvaluationResult() = default;
    // A success holding `v` and its typed twin, labelled `type`: made in
    // place, nothing assigned after.
    EvaluationResult(QVariant v, NvrValue typed, ValueType type)
        : status(Success), value(std::move(v)), nvrValue(std::move(typed)), valueType(type)
    {
    }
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
EvaluationResult makeResult(ResultStatus status, const QString& message);
