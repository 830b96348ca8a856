/*
 * Computes the generalized Schur form of two square matrices of equal order and hands its first
 * factor to finish. The shapes are tested before CanonicalForms::qz is called, and finish is
 * reached only when that call reports success.
 */
#include "commands/linalg/QzCommand.h"

#include "builtins/linalg/CanonicalForms.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

QzCommand::QzCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("qz"), QCoreApplication::translate("QzCommand", "广义Schur(QZ)分解")) {}

bool QzCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString QzCommand::getUsage() const
{
    return QCoreApplication::translate("QzCommand", "用法: qz(A,B)\n  返回: AA = Q * A * Z；[AA, BB, Q, Z] = qz(A, B) 给出全部输出");
}

bool QzCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("QzCommand", "qz 计算失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        const NVRMatrixDouble b = resolveMatrixVariable(args.at(1), console);
        if (!check(a.isSquare() && b.isSquare() && a.rows() == b.rows(), QCoreApplication::translate("QzCommand", "A 和 B 必须是同阶方阵"),
                   console))
            return false;
        CanonicalForms::Qz f;
        // f is filled through the pointer and read only after a true return. On false the run
        // stops with the convergence message, so no partial factor is passed on.
        if (!check(CanonicalForms::qz(a.eigen(), b.eigen(), &f), QCoreApplication::translate("QzCommand", "QZ 分解未收敛"), console))
            return false;
        finish(NVRMatrixDouble(f.s), {}, QString(), console);
        return true;
    });
}
