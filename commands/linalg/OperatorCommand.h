#pragma once
#include "commands/AbstractCommand.h"

#include "core/EvaluationResult.h"

class NVRMatrixDouble;

// Family of the operator commands "\", "/", "'" and transpose_assign: the
// command form of the language's operators, computing exactly what the
// evaluator computes for them. Every message is a plain "错误: ..." line.
class OperatorCommand : public AbstractCommand
{
public:
    OperatorCommand(const QString& name, const QString& description);

protected:
    void reportError(const QString& message, ConsoleOutput* console) const;
    // Words the failures of the step that follows as reportError words a
    // message (`pattern`'s %1 is the exception's text).
    struct ErrorScope {
        ErrorScope(const OperatorCommand* command, const QString& pattern);
        FailureScope scope;
    };

    // A literal of numbers, a numeric workspace variable or a number; other
    // texts are evaluated as expressions. Throws std::invalid_argument with
    // "Variable '<text>' not found or invalid matrix format" when none fits.
    NVRMatrixDouble parseMatrixArgument(const QString& text, ConsoleOutput* console) const;

    // The evaluator's binary operator on two matrices.
    static EvaluationResult applyOperator(const QString& op, const NVRMatrixDouble& left,
                                          const NVRMatrixDouble& right);
    // The shared flow of "\" and "/": two operands, the operator, the
    // result and any warning the evaluator gave. A ComputationError on a
    // square divisor is reported as `singular`; other failures go through
    // `failureFormat` (%1: the evaluator's message or the exception's text).
    struct Division {
        bool left;                   // A\b: A is the divisor and its rows must match b's
        QString singular;
        QString failureFormat;
    };
    bool runDivision(const QString& line, ConsoleOutput* console, const Division& division) const;

    // The matrix (a number as 1 x 1) a successful result holds.
    static NVRMatrixDouble resultMatrix(const EvaluationResult& result);
};
