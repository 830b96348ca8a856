/*
 * Prints the leading singular values of a matrix through the svds built-in, after checking that
 * the matrix has entries and settling how many values are wanted.
 */
#include "commands/linalg/SvdsCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"

#include <algorithm>
#include <QCoreApplication>

SvdsCommand::SvdsCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("svds"), QCoreApplication::translate("SvdsCommand", "截断奇异值")) {}

bool SvdsCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString SvdsCommand::getUsage() const
{
    return QCoreApplication::translate("SvdsCommand", "用法: svds(A [, k])\n  A: 任意矩阵\n  k: 可选，返回奇异值数量（默认最多6个）");
}

bool SvdsCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, true, QCoreApplication::translate("SvdsCommand", "svds 计算失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        // A matrix has as many singular values as its shorter side, so a 4×3 input has 3. A zero
        // here means an empty matrix, refused before the count is read.
        const int p = std::min(a.rows(), a.cols());
        if (!check(p > 0, QCoreApplication::translate("SvdsCommand", "输入矩阵不能为空"), console))
            return false;
        int k = 0;
        if (!readCount(args, p, &k, console))
            return false;
        // The matrix goes in the operand list, while the count travels as decimal text in a list
        // of its own.
        const EvaluationResult r =
            MatrixBuiltinCall::run(QStringLiteral("svds"), {a}, {QString::number(k)});
        finish(MatrixBuiltinCall::value(r), {}, QString(), console);
        return true;
    });
}
