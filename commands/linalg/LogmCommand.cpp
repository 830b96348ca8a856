/*
 * Passes a square matrix to the evaluator's logm built-in and splits its failures in two: a
 * refusal of the matrix gets a fixed message here, while an error caught during the computation
 * keeps the built-in's own text.
 */
#include "commands/linalg/LogmCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

LogmCommand::LogmCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("logm"), QCoreApplication::translate("LogmCommand", "矩阵对数")) {}

bool LogmCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString LogmCommand::getUsage() const
{
    return QCoreApplication::translate("LogmCommand", "用法: logm(A)\n  A: 具有正特征值的方阵");
}

bool LogmCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, true, QCoreApplication::translate("LogmCommand", "logm 计算失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        if (!check(a.isSquare(), QCoreApplication::translate("LogmCommand", "矩阵必须为方阵"), console))
            return false;
        const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("logm"), {a});
        // The built-in refuses exactly the matrices with a real eigenvalue
        // at or below zero, whose logarithm is not real.
        const QString caughtPrefix =
            QCoreApplication::translate("LinalgArguments", "Logm计算错误: %1").section(QLatin1String("%1"), 0, 0);
        // The text before %1, "Logm计算错误: " when untranslated, marks an error the built-in caught
        // and wrapped. Such a result skips this branch and makes value() throw instead. The
        // context and source text above must stay equal to the built-in's, or the two kinds get
        // confused.
        if (r.status == ComputationError && !r.errorMessage.startsWith(caughtPrefix)) {
            reportError(QCoreApplication::translate("LogmCommand", "logm 仅支持具有正特征值的实矩阵"), console);
            return false;
        }
        finish(MatrixBuiltinCall::value(r), {}, r.errorMessage, console);
        return true;
    });
}
