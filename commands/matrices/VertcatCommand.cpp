#include "commands/matrices/VertcatCommand.h"

#include "commands/matrices/BuiltinCall.h"

VertcatCommand::VertcatCommand()
    : ArrayManipulationCommand(QStringLiteral("vertcat"), QStringLiteral("垂直连接数组"))
{
}

bool VertcatCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 2;
}

QString VertcatCommand::getUsage() const
{
    return QStringLiteral("vertcat A B ... - 垂直连接数组");
}

bool VertcatCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (args.size() < 2)
        return refuse(QStringLiteral("vertcat 需要至少两个数组参数"), console);
    QList<NVRMatrixDouble> matrices;
    for (int k = 0; k < args.size(); ++k) {
        NVRMatrixDouble m;
        if (!readArray(args[k], console, &m))
            return refuse(QStringLiteral("无法解析第%1个数组参数").arg(k + 1), console);
        matrices << m;
    }
    const NVRMatrixDouble joined = concatenate(matrices);
    if (joined.rows() * joined.cols() == 0)
        return refuse(QStringLiteral("垂直连接失败，检查矩阵列数是否一致"), console);
    printMatrix(joined, console);
    return true;
}

NVRMatrixDouble VertcatCommand::concatenate(const QList<NVRMatrixDouble>& matrices)
{
    QVariantList operands;
    for (const NVRMatrixDouble& m : matrices) {
        if (m.cols() != matrices.first().cols())
            return NVRMatrixDouble();
        operands << QVariant::fromValue(m);
    }
    if (operands.isEmpty())
        return NVRMatrixDouble();
    return BuiltinCall::matrix(QStringLiteral("vertcat"), operands);
}
