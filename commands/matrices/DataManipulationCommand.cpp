#include "commands/matrices/DataManipulationCommand.h"

#include "commands/matrices/BuiltinCall.h"

DataManipulationCommand::DataManipulationCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

DataManipulationCommand::~DataManipulationCommand() = default;

bool DataManipulationCommand::runData(const QString& line, ConsoleOutput* console, const Compute& compute)
{
    return runGuarded(line, console, {QStringLiteral("参数错误"), true, true}, commandName() + QStringLiteral("错误: %1"),
                      compute);
}

NVRMatrixDouble DataManipulationCommand::builtin(const QList<NVRMatrixDouble>& operands) const
{
    QVariantList values;
    for (const NVRMatrixDouble& m : operands)
        values << QVariant::fromValue(m);
    return BuiltinCall::matrix(commandName(), values);
}
