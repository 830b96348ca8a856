#include "commands/matrices/DataManipulationCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/matrices/BuiltinCall.h"

DataManipulationCommand::DataManipulationCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

DataManipulationCommand::~DataManipulationCommand() = default;

bool DataManipulationCommand::runData(const QString& line, ConsoleOutput* console, const Compute& compute)
{
    const QStringList args = arguments(line);
    if (args.isEmpty() || !validateArgs(args)) {
        reportError(QStringLiteral("参数错误"), console);
        ConsoleAccess::appendOutput(console, getUsage());
        return false;
    }
    try {
        return compute(args);
    } catch (const std::exception& e) {
        reportError(QStringLiteral("%1错误: %2").arg(commandName(), QString::fromUtf8(e.what())), console);
        return false;
    }
}

NVRMatrixDouble DataManipulationCommand::builtin(const QList<NVRMatrixDouble>& operands) const
{
    QVariantList values;
    for (const NVRMatrixDouble& m : operands)
        values << QVariant::fromValue(m);
    return BuiltinCall::matrix(commandName(), values);
}
