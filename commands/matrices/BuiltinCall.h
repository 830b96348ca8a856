#pragma once
#include "core/EvaluationResult.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

class NVRMatrixDouble;

// Runs a built-in of the evaluator's name table (or an expression over
// operands) on values a command has already read, so that a command and the
// built-in of the same name share one implementation. Operands travel as
// values: a matrix, a double, a bool or a text.
class BuiltinCall
{
public:
    // name(operands...). Never throws; the built-in's own status and message.
    static EvaluationResult call(const QString& name, const QVariantList& operands);

    // A binary operator (".*", "/", ...) on two values.
    static EvaluationResult operation(const QString& op, const QVariant& left, const QVariant& right);

    // call(), the value as a matrix (a scalar becomes 1 x 1); throws
    // std::runtime_error with the built-in's message when it fails or gives
    // no numeric value.
    static NVRMatrixDouble matrix(const QString& name, const QVariantList& operands);

    // The numeric value of a successful result as a matrix; false otherwise.
    static bool numericValue(const EvaluationResult& result, NVRMatrixDouble* out);

    // True when the name table (or its element-wise fallback) holds the name.
    static bool exists(const QString& name);
};
