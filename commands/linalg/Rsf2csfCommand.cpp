/*
 * Turns a square real matrix into a complex Schur form, first bringing it to real Schur form if
 * needed. Because the result is complex, run stores it in the workspace and prints it itself
 * instead of going through finish as the sibling commands for real results do.
 */
#include "commands/linalg/Rsf2csfCommand.h"

#include "builtins/linalg/SpectralKernels.h"
#include "builtins/linalg/CanonicalForms.h"
#include "commands/ConsoleAccess.h"
#include "commands/ConsoleOutput.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <algorithm>
#include <QCoreApplication>

Rsf2csfCommand::Rsf2csfCommand()
    : AdvancedLinearAlgebraCommand(QStringLiteral("rsf2csf"), QCoreApplication::translate("Rsf2csfCommand", "实Schur到复Schur"))
{
}

bool Rsf2csfCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString Rsf2csfCommand::getUsage() const
{
    return QCoreApplication::translate("Rsf2csfCommand", "用法: rsf2csf(T)\n  返回复Schur形式");
}

bool Rsf2csfCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("Rsf2csfCommand", "rsf2csf 失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        if (!check(a.isSquare(), QCoreApplication::translate("Rsf2csfCommand", "输入必须是方阵"), console))
            return false;
        Eigen::MatrixXd t = a.eigen();
        // Largest magnitude times 1e-12, with a floor of 1e-12: a peak of 200 gives 2e-10. The
        // size test keeps maxCoeff off an empty matrix.
        const double tol = 1e-12 * std::max(1.0, t.size() == 0 ? 0.0 : t.cwiseAbs().maxCoeff());
        // A matrix that is not yet a real Schur form is brought to one first,
        // so its eigenvalues end up on the diagonal either way.
        if (!CanonicalForms::isQuasiTriangular(t, tol)) {
            Eigen::MatrixXd u;
            // The input is read from a, because t is overwritten with the result. u is needed for
            // the call but not used afterwards.
            if (!check(SpectralKernels::realSchur(a.eigen(), &u, &t), QCoreApplication::translate("Rsf2csfCommand", "特征值计算失败"), console))
                return false;
        }
        const Eigen::MatrixXcd c = CanonicalForms::complexSchur(t);
        // The complex form whole as "ans", and no variable besides.
        const NVRComplexMatrix form(c);
        // Storing and printing are guarded separately: without a workspace the form is still
        // printed, and without a console the run still returns true.
        if (WorkspaceStore* ws = ConsoleAccess::workspace(console))
            updateWorkspaceVariable(ws, QStringLiteral("ans"), valueTypeOf(QVariant::fromValue(form)), QVariant::fromValue(form),
                                    QCoreApplication::translate("Rsf2csfCommand", "复Schur形式"));
        if (console) {
            outputText(QStringLiteral("ans ="), console);
            console->printValue(form);
        }
        return true;
    });
}
