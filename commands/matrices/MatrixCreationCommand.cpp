/*
 * Turns typed sizes or values into a matrix by handing checked numbers to the built-in that bears
 * the command's name. The three run flows split the line, let validateArgs judge the list, read
 * the numbers and meet in outputBuilt, which calls the built-in and outputs its matrix. A refusal
 * is reported and returns false before the built-in is reached.
 */
#include "commands/matrices/MatrixCreationCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

MatrixCreationCommand::MatrixCreationCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

MatrixCreationCommand::~MatrixCreationCommand() = default;

// The sizes are gathered in a local array first, so after a refusal both outputs still hold 1. One
// argument "3" gives 3 x 3, "2" and "3" give 2 x 3, and a "0" in either place is refused.
bool MatrixCreationCommand::readShape(const QStringList& args, ConsoleOutput* console, int* rows,
                                      int* cols) const
{
    *rows = 1;
    *cols = 1;
    if (args.isEmpty())
        return true;
    int sizes[2] = {0, 0};
    for (int k = 0; k < args.size() && k < 2; ++k)
        if (!readInteger(args[k], console, &sizes[k]) || sizes[k] <= 0)
            return false;
    *rows = sizes[0];
    *cols = args.size() == 1 ? sizes[0] : sizes[1];
    return true;
}

bool MatrixCreationCommand::runShapeCommand(const QString& line, ConsoleOutput* console,
                                            const QString& failure)
{
    const QStringList args = parseArgs(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("MatrixCreationCommand", "Invalid arguments"), console);
        return false;
    }
    int rows = 0, cols = 0;
    if (!readShape(args, console, &rows, &cols)) {
        reportError(QCoreApplication::translate("MatrixCreationCommand", "Invalid dimensions"), console);
        return false;
    }
    // Both sizes are passed even when one was typed: `eye 3` calls the built-in with 3 and 3.
    return outputBuilt({double(rows), double(cols)}, failure, console);
}

bool MatrixCreationCommand::runOrderCommand(const QString& line, ConsoleOutput* console,
                                            const QString& failure)
{
    const QStringList args = parseArgs(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("MatrixCreationCommand", "Invalid arguments"), console);
        return false;
    }
    int n = 0;
    // validateArgs has to refuse an empty list, since args[0] is read without a further check. The
    // sign test is needed because readInteger accepts zero and negative whole numbers.
    if (!readInteger(args[0], console, &n) || n <= 0) {
        reportError(QCoreApplication::translate("MatrixCreationCommand", "Argument must be a positive integer"), console);
        return false;
    }
    return outputBuilt({double(n)}, failure, console);
}

bool MatrixCreationCommand::runVectorCommand(const QString& line, ConsoleOutput* console,
                                             const QString& failure)
{
    const QStringList args = parseArgs(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("MatrixCreationCommand", "Invalid arguments for %1 command").arg(commandName()), console);
        return false;
    }
    // Only numbers make a vector: a text that has no numeric value is refused.
    NVRMatrixDouble c;
    try {
        c = readMatrix(args[0], console);
    } catch (const std::exception&) {
        reportError(QCoreApplication::translate("MatrixCreationCommand", "Failed to parse vector arguments"), console);
        return false;
    }
    // Reading can succeed and still give a matrix with no elements, so emptiness has its own test
    // and message.
    if (c.rows() * c.cols() == 0) {
        reportError(QCoreApplication::translate("MatrixCreationCommand", "Empty vector not allowed"), console);
        return false;
    }
    return outputBuilt({QVariant::fromValue(c)}, failure, console);
}

bool MatrixCreationCommand::outputBuilt(const QVariantList& operands, const QString& failure,
                                        ConsoleOutput* console) const
{
    NVRMatrixDouble m;
    {
        // The inner block ends the failure wording as soon as the built-in has answered, so
        // outputMatrix runs outside it; m is declared before the block to outlive it.
        const FailureScope wording(this, failure);
        m = BuiltinCall::matrix(commandName(), operands);
    }
    outputMatrix(m, console);
    return true;
}
