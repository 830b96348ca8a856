/*
 * Resolves the one argument to a matrix, refuses a non-square one and passes it to the evaluator's
 * expm built-in, so the command does no numerics itself. runFlow supplies the argument list and
 * takes the failure wording.
 */
#include "commands/linalg/ExpmCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

ExpmCommand::ExpmCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("expm"), QCoreApplication::translate("ExpmCommand", "矩阵指数")) {}

bool ExpmCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString ExpmCommand::getUsage() const
{
    return QCoreApplication::translate("ExpmCommand", "用法: expm(A)\n  A: 方阵\n  返回: e^A");
}

bool ExpmCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, true, QCoreApplication::translate("ExpmCommand", "expm 计算失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        if (!check(a.isSquare(), QCoreApplication::translate("ExpmCommand", "矩阵必须为方阵"), console))
            return false;
        const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("expm"), {a});
        // value() throws when the call failed, so the message handed to finish belongs to a
        // successful result.
        finish(MatrixBuiltinCall::value(r), {}, r.errorMessage, console);
        return true;
    });
}
