/*
 * Implements balance as a thin body for runFlow: resolve one matrix, insist that it is square, let
 * CanonicalForms::balance do the numerical work and pass the balanced matrix to finish.
 */
#include "commands/linalg/BalanceCommand.h"

#include "builtins/linalg/CanonicalForms.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

BalanceCommand::BalanceCommand()
    : AdvancedLinearAlgebraCommand(QStringLiteral("balance"), QCoreApplication::translate("BalanceCommand", "矩阵平衡化"))
{
}

bool BalanceCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString BalanceCommand::getUsage() const
{
    return QCoreApplication::translate("BalanceCommand", "用法: balance(A)\n  返回: 平衡化后的矩阵 B；[T, B] = balance(A) 同时给出缩放矩阵 T");
}

bool BalanceCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("BalanceCommand", "balance 失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        // Balancing is a similarity transform, so rows and columns share one scale vector and
        // their counts must agree.
        if (!check(a.isSquare(), QCoreApplication::translate("BalanceCommand", "平衡化仅对方阵定义"), console))
            return false;
        Eigen::MatrixXd b;
        Eigen::VectorXd d;
        // With scales (4, 1), entry (1,2) is divided by 4 and entry (2,1) multiplied by 4; the
        // eigenvalues stay the same.
        CanonicalForms::balance(a.eigen(), &b, &d);
        finish(NVRMatrixDouble(b), {}, QString(), console);
        return true;
    });
}
