#pragma once

#include <QString>
#include <QVariant>

struct EvaluationResult;

// The truth of a value where the language needs a single one: an operand of
// && and || (a scalar, or the standard error), and the NaN that no
// condition of if or while may hold. Both evaluators and the session ask
// here, so every route refuses the same values with the same words.
class ScalarTruth
{
public:
    // An operand of && or ||: false, with the message, unless it is a real
    // scalar that is not NaN (a logical, a number, a one-character text).
    static bool ofOperand(const QVariant& value, bool* truth, QString* error);
    static bool ofOperand(const EvaluationResult& result, bool* truth, QString* error);
    // Whether some element of a numeric value is NaN.
    static bool holdsNaN(const QVariant& value);
    static bool holdsNaN(const EvaluationResult& result);
    static QString operandMessage();
    static QString nanMessage();
};
