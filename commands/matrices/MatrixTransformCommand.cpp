/*
 * Rearranges a matrix and delivers the result only once the whole computation has succeeded.
 * runTransform passes a command's compute function through the family's guarded flow and outputs
 * the matrix it filled in. runTriangle is such a function for a matrix with an optional diagonal,
 * built on readCount and parseMatrix.
 */
#include "commands/matrices/MatrixTransformCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>
#include <stdexcept>

MatrixTransformCommand::MatrixTransformCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

MatrixTransformCommand::~MatrixTransformCommand() = default;

NVRMatrixDouble MatrixTransformCommand::parseMatrix(const QString& text, ConsoleOutput* console) const
{
    try {
        return readMatrix(text, console);
    } catch (const std::exception&) {
        throw std::invalid_argument(QCoreApplication::translate("MatrixTransformCommand", "Cannot parse matrix input: %1").arg(text).toStdString());
    }
}

void MatrixTransformCommand::outputResult(const NVRMatrixDouble& result, ConsoleOutput* console) const
{
    // Kept as a matrix even when it is 1 x 1; only the printed form differs for a single value.
    storeAns(console, QVariant::fromValue(result), MatrixType);
    if (result.rows() == 1 && result.cols() == 1)
        emitLine(QStringLiteral("ans = ") + generalNumber(result(0, 0)), console);
    else
        emitMatrix(result, console);
}

bool MatrixTransformCommand::runTransform(const QString& line, ConsoleOutput* console,
                                          const Compute& compute)
{
    NVRMatrixDouble result;
    // arg fills the lowest-numbered marker, so the command name goes in here and %2 remains for
    // the reason. When compute returns false or throws, outputResult is not reached and "ans"
    // keeps its old value.
    if (!runGuarded(line, console, {QCoreApplication::translate("MatrixTransformCommand", "Invalid arguments")},
                    QCoreApplication::translate("MatrixTransformCommand", "%1 failed: %2").arg(commandName()),
                    [&](const QStringList& args) { return compute(args, &result); }))
        return false;
    outputResult(result, console);
    return true;
}

bool MatrixTransformCommand::readCount(const QStringList& args, int index, int fallback,
                                       ConsoleOutput* console, int* k) const
{
    *k = fallback;
    // index counts from 0, so with index 1 a list of one argument takes the fallback.
    if (args.size() <= index)
        return true;
    if (readInteger(args[index], console, k))
        return true;
    reportError(QCoreApplication::translate("MatrixTransformCommand", "Second argument (k) must be an integer"), console);
    return false;
}

bool MatrixTransformCommand::runTriangle(const QString& line, ConsoleOutput* console)
{
    return runTransform(line, console, [&](const QStringList& args, NVRMatrixDouble* result) {
        int k = 0;
        // k is read before the matrix, so when both are bad the complaint is about k. With no
        // second argument k is 0, and it may be negative, since readCount sets no lower bound.
        if (!readCount(args, 1, 0, console, &k))
            return false;
        const NVRMatrixDouble m = parseMatrix(args[0], console);
        *result = BuiltinCall::matrix(commandName(), {QVariant::fromValue(m), double(k)});
        return true;
    });
}
