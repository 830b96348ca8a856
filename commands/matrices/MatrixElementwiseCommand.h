#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"
#include "core/ExceptionText.h"

// times, rdivide, ldivide, power, mrdivide, length and randn: a call name(A, B) or
// the infix form name A .* B, results printed as matrix text and kept as
// "ans". Direct refusals are bare error lines; failures while computing are
// "Error in <name>: <message>".
class MatrixElementwiseCommand : public MatrixFamilyCommand
{
public:
    MatrixElementwiseCommand(const QString& name, const QString& description);
    ~MatrixElementwiseCommand() override;

protected:
    // A matrix argument; throws "Cannot parse matrix input: <text>".
    NVRMatrixDouble parseMatrix(const QString& text, ConsoleOutput* console) const;

    // The two operand texts of name(A, B), name A <op> B (the operator's chain
    // as the syntax reader reads it) or name A B. False, after the format or
    // count error was printed, when there are not exactly two.
    bool operandTexts(const QString& line, const QString& op, ConsoleOutput* console,
                      QStringList* out) const;

    // Runs compute inside the family's exception wording and prints its
    // matrix.
    template <class F>
    bool computeAndPrint(ConsoleOutput* console, F compute) const
    {
        NVRMatrixDouble result;
        try {
            result = compute();
        } catch (const std::exception& e) {
            reportError(ExceptionText::of(e), console);
            return false;
        }
        printResult(result, console);
        return true;
    }

    // Throws `message` unless the sizes are equal or one side is a single value.
    static void requirePairing(const NVRMatrixDouble& a, const NVRMatrixDouble& b, const QString& message);
    // The binary operator op on a and b; throws the evaluator's message.
    static NVRMatrixDouble evaluatePair(const QString& op, const NVRMatrixDouble& a,
                                        const NVRMatrixDouble& b);

    // Stores the matrix as "ans" and prints its matrix text.
    void printResult(const NVRMatrixDouble& m, ConsoleOutput* console) const;
    // A bare red line (no command prefix).
    static void printError(const QString& text, ConsoleOutput* console);
};
