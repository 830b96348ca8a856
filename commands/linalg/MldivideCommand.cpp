/*
 * Solves A x = b through the evaluator's mldivide built-in and prints the solution with the method
 * named. run handles the argument count, the resolution and the row check; solve does the
 * computation and the output. The printed order is method, solution, the built-in's message if
 * there is one, then the residual.
 */
#include "commands/linalg/MldivideCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"

#include <exception>
#include <QCoreApplication>

MldivideCommand::MldivideCommand()
    : LinearAlgebraCommand(QStringLiteral("mldivide"), QCoreApplication::translate("MldivideCommand", "矩阵左除法（求解线性方程组）"))
{
}

bool MldivideCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString MldivideCommand::getUsage() const
{
    return QCoreApplication::translate("MldivideCommand", "用法: mldivide(A,b) - 求解线性方程组 Ax = b\n"
                          "示例: mldivide [3 2 1; 1 4 2; 2 1 3] [10; 12; 8]\n"
                          "      等价于 A \\ b");
}

bool MldivideCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        outputText(QCoreApplication::translate("MldivideCommand", "错误: %1").arg(getUsage()), console);
        return false;
    }
    // Stays in force until run returns, solve included, so an exception from resolving or
    // computing is worded with this pattern.
    const FailureScope wording(this, QCoreApplication::translate("MldivideCommand", "求解失败: %1"), Line::Output);
    const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
    const NVRMatrixDouble b = resolveMatrixVariable(args.at(1), console);
    if (a.rows() != b.rows()) {
        outputText(QCoreApplication::translate("MldivideCommand", "错误: 矩阵维度不兼容 - A有%1行，b有%2行").arg(a.rows()).arg(b.rows()),
                   console);
        return false;
    }
    return solve(a, b, console);
}

bool MldivideCommand::solve(const NVRMatrixDouble& a, const NVRMatrixDouble& b, ConsoleOutput* console) const
{
    // The built-in is what A\b computes: LU for a square A, least squares
    // otherwise. What it refuses (a singular A, NaN data) is refused here
    // too, with its message.
    const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("mldivide"), {a, b});
    // A failed result is reported here with its own message, before value() could throw and bring
    // in the wording set up by run.
    if (!r.isSuccess()) {
        reportError(r.errorMessage, console);
        return false;
    }
    const NVRMatrixDouble x = MatrixBuiltinCall::value(r);
    QString method;
    // The label follows from the shape alone: 3 x 3 names LU, 3 x 2 least squares, 2 x 3 minimum
    // norm.
    if (a.isSquare())
        method = QCoreApplication::translate("MldivideCommand", "使用LU分解求解:");
    else
        method = a.rows() > a.cols() ? QCoreApplication::translate("MldivideCommand", "超定系统 - 使用最小二乘解:")
                                     : QCoreApplication::translate("MldivideCommand", "欠定系统 - 使用最小范数解:");
    outputText(method, console);
    outputMatrix(x, console);
    if (!r.errorMessage.isEmpty())
        outputText(r.errorMessage, console);
    // For A = [1; 1] and b = [1; 2], x is 1.5, the differences are 0.5 and -0.5, and the line
    // shows 7.071e-01. The limit 1e-10 is absolute and doesn't scale with b. Systems with fewer
    // rows than columns skip this step.
    if (a.rows() >= a.cols() && !x.isEmpty()) {
        const double residual = (a * x - b).norm();
        if (residual > 1e-10)
            outputText(QCoreApplication::translate("MldivideCommand", "残差范数: %1").arg(residual, 0, 'e', 3), console);
    }
    return true;
}
