/*
 * Runs one operation on a matrix given as the first argument. runOnMatrix checks the list, reads
 * that argument and passes the matrix on to the command's compute function, which can finish with
 * outputBuiltin to call the built-in of the command's name and output the answer. Errors in
 * reading and computing travel as exceptions.
 */
#include "commands/matrices/MatrixOperationCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include "core/EvaluationResult.h"

#include <QCoreApplication>
#include <stdexcept>

MatrixOperationCommand::MatrixOperationCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

MatrixOperationCommand::~MatrixOperationCommand() = default;

NVRMatrixDouble MatrixOperationCommand::parseMatrix(const QString& text, ConsoleOutput* console) const
{
    try {
        return readMatrix(text, console);
    } catch (const std::invalid_argument& e) {
        // A literal's own complaint is clearer than the generic one.
        const QString message = QString::fromUtf8(e.what());
        // Ragged rows or a bad element keep the reader's own message through the bare rethrow;
        // other refusals get the generic text that quotes the input.
        if (literalComplaint(message))
            throw;
        throw std::invalid_argument(QCoreApplication::translate("MatrixOperationCommand", "Cannot parse matrix input: %1").arg(text).toStdString());
    }
}

bool MatrixOperationCommand::runOnMatrix(
    const QString& line, ConsoleOutput* console, const QString& failure,
    const std::function<bool(const NVRMatrixDouble&, const QStringList&)>& compute)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("MatrixOperationCommand", "Invalid arguments"), console);
        return false;
    }
    // Set before parseMatrix runs, so that a failed reading gets the same wording as a failed
    // computation. compute receives the whole list, so its further arguments start at index 1.
    const FailureScope wording(this, failure);
    return compute(parseMatrix(args[0], console), args);
}

void MatrixOperationCommand::outputBuiltin(const NVRMatrixDouble& m, ConsoleOutput* console,
                                           const QVariantList& more) const
{
    QVariantList operands{QVariant::fromValue(m)};
    operands << more;
    const EvaluationResult r = BuiltinCall::call(commandName(), operands);
    // emitEvaluated does not look at success, so a failed call has to become an exception here,
    // before "ans" could be overwritten.
    if (!r.isSuccess())
        throw std::runtime_error(r.errorMessage.toStdString());
    emitEvaluated(r, console);
}
