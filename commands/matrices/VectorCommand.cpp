/*
 * Shared base of the vector commands: runVector drives a command's calculation, which can use
 * parseVector for its operands, builtin for the work and printResult for storing and printing.
 */
#include "commands/matrices/VectorCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>
#include <stdexcept>

VectorCommand::VectorCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

VectorCommand::~VectorCommand() = default;

NVRMatrixDouble VectorCommand::parseVector(const QString& text, ConsoleOutput* console) const
{
    try {
        return readMatrix(text, console);
    } catch (const std::invalid_argument& e) {
        // If the message names a bad element, the new exception quotes just that element,
        // otherwise the whole argument text. Both are std::invalid_argument again; other exception
        // types pass through unchanged.
        QString element;
        if (literalComplaint(QString::fromUtf8(e.what()), &element) && !element.isEmpty())
            throw std::invalid_argument(
                QCoreApplication::translate("VectorCommand", "Invalid vector element: %1").arg(element).toStdString());
        throw std::invalid_argument(QCoreApplication::translate("VectorCommand", "Cannot parse vector input: %1").arg(text).toStdString());
    }
}

void VectorCommand::printResult(const NVRMatrixDouble& values, ConsoleOutput* console) const
{
    // Without a console nothing is stored either, so ans keeps its old value.
    if (!console)
        return;
    storeAns(console, QVariant::fromValue(values), MatrixType);
    emitMatrix(values, console);
}

bool VectorCommand::runVector(const QString& line, ConsoleOutput* console, const QString& failure,
                              const Compute& compute)
{
    // The refusal text gets the command name now, while failure keeps its %1 for the later
    // message.
    return runGuarded(line, console, {QCoreApplication::translate("VectorCommand", "%1: Invalid arguments").arg(commandName())}, failure, compute);
}

NVRMatrixDouble VectorCommand::builtin(const QString& name, const QVariantList& operands)
{
    return BuiltinCall::matrix(name, operands);
}
