#include "commands/linalg/QzCommand.h"

#include "commands/linalg/CanonicalForms.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

QzCommand::QzCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("qz"), QCoreApplication::translate("QzCommand", "广义Schur(QZ)分解")) {}

bool QzCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString QzCommand::getUsage() const
{
    return QCoreApplication::translate("QzCommand", "用法: qz(A,B)\n  返回: S = Q^T * A * Z，T/Q/Z 保存到工作区");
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
        if (!check(CanonicalForms::qz(a.eigen(), b.eigen(), &f), QCoreApplication::translate("QzCommand", "QZ 分解未收敛"), console))
            return false;
        finish(NVRMatrixDouble(f.s),
               {{QStringLiteral("qz_T"), NVRMatrixDouble(f.t), QCoreApplication::translate("QzCommand", "QZ分解矩阵 T")},
                {QStringLiteral("qz_Q"), NVRMatrixDouble(f.q), QCoreApplication::translate("QzCommand", "QZ分解矩阵 Q")},
                {QStringLiteral("qz_Z"), NVRMatrixDouble(f.z), QCoreApplication::translate("QzCommand", "QZ分解矩阵 Z")}},
               QCoreApplication::translate("QzCommand", "提示: T/Q/Z 分别保存为 qz_T、qz_Q、qz_Z"), console);
        return true;
    });
}
