/*
 * Gives a group of commands one guarded flow and one way to reach their built-ins. A derived
 * command passes its computation to the flow and can call the built-in from inside it; the command
 * name selects the built-in and also heads the failure line.
 */
#include "commands/matrices/DataManipulationCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include <QCoreApplication>

DataManipulationCommand::DataManipulationCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

DataManipulationCommand::~DataManipulationCommand() = default;

// The failure line keeps a "%1" for the message the guard fills in later.
QString DataManipulationCommand::failureText() const
{
    // Both markers are filled in one pass, so the inserted "%1" survives: for nnz the text becomes
    // "nnz错误: %1".
    return QCoreApplication::translate("DataManipulationCommand", "%1错误: %2").arg(commandName(), QStringLiteral("%1"));
}

bool DataManipulationCommand::runData(const QString& line, ConsoleOutput* console, const Compute& compute)
{
    return runGuarded(line, console, {QCoreApplication::translate("DataManipulationCommand", "参数错误"), true, true}, failureText(), compute);
}

NVRMatrixDouble DataManipulationCommand::builtin(const QList<NVRMatrixDouble>& operands) const
{
    QVariantList values;
    for (const NVRMatrixDouble& m : operands)
        values << QVariant::fromValue(m);
    return BuiltinCall::matrix(commandName(), values);
}
