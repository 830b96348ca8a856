#include "commands/linalg/RightDivisionCommand.h"

#include "core/NVRMatrixDouble.h"

#include <exception>

RightDivisionCommand::RightDivisionCommand()
    : OperatorCommand(QStringLiteral("/"), QStringLiteral("右除法（矩阵右除）"))
{
}

bool RightDivisionCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString RightDivisionCommand::getUsage() const
{
    return QStringLiteral("用法: / [A] [B] - 矩阵右除 A/B = A * inv(B)\n示例: / A B  等价于 MATLAB 的 A / B");
}

bool RightDivisionCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        reportError(getUsage(), console);
        return false;
    }
    try {
        const NVRMatrixDouble a = parseMatrixArgument(args.at(0), console);
        const NVRMatrixDouble b = parseMatrixArgument(args.at(1), console);
        const EvaluationResult r = applyOperator(QStringLiteral("/"), a, b);
        if (!r.isSuccess()) {
            reportError(b.isSquare() && r.status == ComputationError ? QStringLiteral("矩阵B是奇异的，无法求逆")
                                                                     : QStringLiteral("右除失败: %1").arg(r.errorMessage),
                        console);
            return false;
        }
        outputMatrix(resultMatrix(r), console);
        if (!r.errorMessage.isEmpty())
            outputText(r.errorMessage, console);
        return true;
    } catch (const std::exception& e) {
        reportError(QStringLiteral("右除失败: %1").arg(QString::fromUtf8(e.what())), console);
        return false;
    }
}
