#include "commands/linalg/LuCommand.h"

#include "builtins/linalg/DecompositionBuiltins.h"
#include "commands/ConsoleAccess.h"
#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include <QCoreApplication>

LuCommand::LuCommand()
    : LinearAlgebraCommand(QStringLiteral("lu"), QCoreApplication::translate("LuCommand", "Compute LU decomposition"))
{
}

bool LuCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString LuCommand::getUsage() const
{
    return QCoreApplication::translate("LuCommand", "Usage: lu [matrix] - Compute LU decomposition (returns L matrix)");
}

bool LuCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("LuCommand", "LU decomposition failed: %1"),
                       [&](const QStringList&, const NVRMatrixDouble& a) {
        if (!requireSquare(a, QCoreApplication::translate("LuCommand", "Matrix must be square for LU decomposition"), console))
            return false;
        const EvaluationResult r = MatrixBuiltinCall::run(&DecompositionBuiltins::evaluateLU, {a});
        const NVRMatrixDouble l = MatrixBuiltinCall::output(r, 0);
        const NVRMatrixDouble u = MatrixBuiltinCall::output(r, 1);
        const NVRMatrixDouble p = MatrixBuiltinCall::output(r, 2);
        outputMatrix(u, console);
        if (WorkspaceStore* ws = ConsoleAccess::workspace(console)) {
            updateWorkspaceVariable(ws, QStringLiteral("lu_L"), MatrixType, QVariant::fromValue(l),
                                    QCoreApplication::translate("LuCommand", "LU分解的单位下三角矩阵 L"));
            updateWorkspaceVariable(ws, QStringLiteral("lu_P"), MatrixType, QVariant::fromValue(p),
                                    QCoreApplication::translate("LuCommand", "LU分解的置换矩阵 P"));
        }
        outputText(QCoreApplication::translate("LuCommand", "提示: P*A = L*U，L 与 P 分别保存为 lu_L、lu_P"), console);
        return true;
    });
}
