/*
 * Solves a linear system with the evaluator's mldivide built-in and falls back to least squares
 * when a square matrix can't be solved that way. Both operands are resolved and their row counts
 * compared before the built-in runs.
 */
#include "commands/linalg/LinsolveCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

LinsolveCommand::LinsolveCommand()
    : AdvancedLinearAlgebraCommand(QStringLiteral("linsolve"), QCoreApplication::translate("LinsolveCommand", "线性方程求解"))
{
}

bool LinsolveCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString LinsolveCommand::getUsage() const
{
    return QCoreApplication::translate("LinsolveCommand", "用法: linsolve(A,B)\n  方阵使用精确解，奇异/非方阵使用最小二乘");
}

bool LinsolveCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("LinsolveCommand", "linsolve 失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        const NVRMatrixDouble b = resolveMatrixVariable(args.at(1), console);
        if (!check(a.rows() == b.rows(), QCoreApplication::translate("LinsolveCommand", "A 与 B 的行数必须一致"), console))
            return false;
        // What A\B computes; a square A found singular gets the
        // minimum-norm least-squares solution.
        const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("mldivide"), {a, b});
        // Only a ComputationError on a square A takes the fallback: A = [1 1; 1 1] with B = [2; 2]
        // gives [1; 1]. Other failures go on to value(), which throws with the built-in's message.
        if (a.isSquare() && r.status == ComputationError) {
            finish(a.leastSquares(b), {}, QString(), console);
            return true;
        }
        finish(MatrixBuiltinCall::value(r), {}, r.errorMessage, console);
        return true;
    });
}
