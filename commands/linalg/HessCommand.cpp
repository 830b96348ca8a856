/*
 * Checks that the argument is a square matrix, lets the evaluator's hess built-in factor it and
 * passes one factor on to finish.
 */
#include "commands/linalg/HessCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

HessCommand::HessCommand()
    : AdvancedLinearAlgebraCommand(QStringLiteral("hess"), QCoreApplication::translate("HessCommand", "Hessenberg分解"))
{
}

bool HessCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString HessCommand::getUsage() const
{
    return QCoreApplication::translate("HessCommand", "用法: hess(A)\n  返回: 上Hessenberg矩阵 H；[P, H] = hess(A) 同时给出相似矩阵 P");
}

bool HessCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("HessCommand", "hess 计算失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        if (!check(a.isSquare(), QCoreApplication::translate("HessCommand", "输入必须是方阵"), console))
            return false;
        const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("hess"), {a});
        // Outputs count from 0 in the order [P, H], so 1 picks H. output() throws when the call
        // failed or gave fewer than two values, so finish runs only with a real matrix.
        finish(MatrixBuiltinCall::output(r, 1), {}, QString(), console);
        return true;
    });
}
