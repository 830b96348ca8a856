/*
 * Runs the schur builtin on one square matrix and hands the triangular factor to finish. The
 * squareness test comes first, so a rectangular matrix gets this command's own message and never
 * reaches the builtin.
 */
#include "commands/linalg/SchurCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

SchurCommand::SchurCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("schur"), QCoreApplication::translate("SchurCommand", "Schur分解")) {}

bool SchurCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString SchurCommand::getUsage() const
{
    return QCoreApplication::translate("SchurCommand", "用法: schur(A)\n  返回: 上三角(准三角)矩阵 T；[U, T] = schur(A) 同时给出正交矩阵 U");
}

bool SchurCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("SchurCommand", "schur 计算失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        if (!check(a.isSquare(), QCoreApplication::translate("SchurCommand", "输入必须是方阵"), console))
            return false;
        const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("schur"), {a});
        // The builtin's outputs are ordered U, T and counted from 0, so index 1 is T; index 0
        // would give the orthogonal factor.
        finish(MatrixBuiltinCall::output(r, 1), {}, QString(), console);
        return true;
    });
}
