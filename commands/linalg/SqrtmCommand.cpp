/*
 * Takes the square root of a square matrix through the sqrtm built-in, stores it as "ans" and
 * prints it. The shape is checked before the built-in is called, and the built-in's message is
 * checked before anything is stored, so a refused root leaves "ans" as it was.
 */
#include "commands/linalg/SqrtmCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include <QCoreApplication>

SqrtmCommand::SqrtmCommand()
    : AdvancedLinearAlgebraCommand(QStringLiteral("sqrtm"), QCoreApplication::translate("SqrtmCommand", "矩阵平方根"))
{
}

bool SqrtmCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString SqrtmCommand::getUsage() const
{
    return QCoreApplication::translate("SqrtmCommand", "用法: sqrtm(A)\n  A: 方阵\n  返回: 矩阵 X 使得 X * X = A\n"
                          "  注意: 仅当A的所有特征值非负时才能计算实数平方根\n"
                          "  示例: A = [7 10; 15 22]; X = sqrtm(A)");
}

bool SqrtmCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("SqrtmCommand", "sqrtm错误: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        if (!check(a.isSquare(), QCoreApplication::translate("SqrtmCommand", "输入必须是方阵"), console))
            return false;
        // The whole result is kept because its message is needed as well as its value. The refusal
        // below looks for a translated fragment in that message, so the fragment and the
        // built-in's wording have to change together.
        const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("sqrtm"), {a});
        const NVRMatrixDouble x = MatrixBuiltinCall::value(r);
        // A negative real eigenvalue makes the principal root complex; its
        // real part alone is no root, so it is refused.
        if (!check(!r.errorMessage.contains(QCoreApplication::translate("SqrtmCommand", "含复数")),
                   QCoreApplication::translate("SqrtmCommand", "矩阵平方根计算失败（矩阵可能有负特征值）"), console))
            return false;
        // Without a console there is no workspace to reach, so the run ends as a success with
        // nothing stored.
        if (!console)
            return true;
        updateWorkspaceVariable(ConsoleAccess::workspace(console), QStringLiteral("ans"), MatrixType,
                                QVariant::fromValue(x), QCoreApplication::translate("SqrtmCommand", "矩阵平方根"));
        ConsoleAccess::appendColoredText(console, QStringLiteral("ans = "), QColor(QStringLiteral("#0066cc")), 700);
        ConsoleAccess::printValue(console, x);
        // A message that gets this far did not speak of complex values. It is printed after the
        // matrix as a note, and the command still succeeds.
        if (!r.errorMessage.isEmpty())
            outputText(r.errorMessage, console);
        return true;
    });
}
