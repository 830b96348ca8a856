#include "commands/linalg/LeftDivisionCommand.h"

#include "core/NVRMatrixDouble.h"

#include <exception>

LeftDivisionCommand::LeftDivisionCommand()
    : OperatorCommand(QStringLiteral("\\"), QStringLiteral("左除法（求解线性方程组）"))
{
}

bool LeftDivisionCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString LeftDivisionCommand::getUsage() const
{
    return QStringLiteral("用法: \\ [A] [b] - 求解线性方程组 Ax = b\n示例: \\ A b  等价于 MATLAB 的 A \\ b");
}

bool LeftDivisionCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        reportError(getUsage(), console);
        return false;
    }
    try {
        const NVRMatrixDouble a = parseMatrixArgument(args.at(0), console);
        const NVRMatrixDouble b = parseMatrixArgument(args.at(1), console);
        const bool scalarOperand = a.numel() == 1 || b.numel() == 1;
        if (!scalarOperand && a.rows() != b.rows()) {
            reportError(QStringLiteral("矩阵维度不匹配：A的行数必须等于b的行数"), console);
            return false;
        }
        const EvaluationResult r = applyOperator(QStringLiteral("\\"), a, b);
        if (!r.isSuccess()) {
            reportError(a.isSquare() && r.status == ComputationError ? QStringLiteral("矩阵A是奇异的，无法求解")
                                                                     : QStringLiteral("求解失败: %1").arg(r.errorMessage),
                        console);
            return false;
        }
        outputMatrix(resultMatrix(r), console);
        if (!r.errorMessage.isEmpty())
            outputText(r.errorMessage, console);
        return true;
    } catch (const std::exception& e) {
        reportError(QStringLiteral("求解失败: %1").arg(QString::fromUtf8(e.what())), console);
        return false;
    }
}
