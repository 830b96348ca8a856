#include "commands/matrices/HorzcatCommand.h"

#include "commands/matrices/BuiltinCall.h"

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
    const QStringList args = arguments(line);
    if (args.size() < 2)
        return refuse(QStringLiteral("horzcat 需要至少两个数组参数"), console);
    QList<NVRMatrixDouble> matrices;
    for (int k = 0; k < args.size(); ++k) {
        NVRMatrixDouble m;
        if (!readArray(args[k], console, &m))
            return refuse(QStringLiteral("无法解析第%1个数组参数").arg(k + 1), console);
        matrices << m;
    }
    const NVRMatrixDouble joined = concatenate(matrices);
    if (joined.rows() * joined.cols() == 0)
        return refuse(QStringLiteral("水平连接失败，检查矩阵行数是否一致"), console);
    printMatrix(joined, console);
    return true;
}

NVRMatrixDouble HorzcatCommand::concatenate(const QList<NVRMatrixDouble>& matrices)
{
    QVariantList operands;
    for (const NVRMatrixDouble& m : matrices) {
        if (m.rows() != matrices.first().rows())
            return NVRMatrixDouble();
        operands << QVariant::fromValue(m);
    }
    if (operands.isEmpty())
        return NVRMatrixDouble();
    return BuiltinCall::matrix(QStringLiteral("horzcat"), operands);
}
