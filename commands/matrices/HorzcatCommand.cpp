#include "commands/matrices/HorzcatCommand.h"

HorzcatCommand::HorzcatCommand()
    : ArrayManipulationCommand(QStringLiteral("horzcat"), QStringLiteral("水平连接数组"))
{
}

bool HorzcatCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 2;
}

QString HorzcatCommand::getUsage() const
{
    return QStringLiteral("horzcat A B ... - 水平连接数组");
}

bool HorzcatCommand::run(const QString& line, ConsoleOutput* console)
{
    return runConcatenation(line, console, true, QStringLiteral("水平连接失败，检查矩阵行数是否一致"));
}

NVRMatrixDouble HorzcatCommand::concatenate(const QList<NVRMatrixDouble>& matrices)
{
    return joined(matrices, true, QStringLiteral("horzcat"));
}
