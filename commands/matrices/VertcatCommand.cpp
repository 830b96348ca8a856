/*
 * Stacks matrices in two ways: run works from a typed line through runConcatenation, and the
 * static concatenate takes matrices already at hand.
 */
#include "commands/matrices/VertcatCommand.h"
#include <QCoreApplication>

VertcatCommand::VertcatCommand()
    : ArrayManipulationCommand(QStringLiteral("vertcat"), QCoreApplication::translate("VertcatCommand", "垂直连接数组"))
{
}

bool VertcatCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 2;
}

QString VertcatCommand::getUsage() const
{
    return QCoreApplication::translate("VertcatCommand", "vertcat A B ... - 垂直连接数组");
}

bool VertcatCommand::run(const QString& line, ConsoleOutput* console)
{
    // This text has no %1, so it points to unequal column counts instead of quoting an exception.
    return runConcatenation(line, console, false, QCoreApplication::translate("VertcatCommand", "垂直连接失败，检查矩阵列数是否一致"));
}

NVRMatrixDouble VertcatCommand::concatenate(const QList<NVRMatrixDouble>& matrices)
{
    return joined(matrices, false, QStringLiteral("vertcat"));
}
