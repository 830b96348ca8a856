/*
 * Solves linear programs and linear least-squares problems typed at the console. run splits the
 * line and sends linprog one way and the remaining names the other. Both paths read matrices into
 * a map whose keys name the solver's inputs, pass it to the inherited compute, then turn the
 * answer's x entry back into a matrix and print it. Required arguments are read directly, optional
 * ones through readOptional, which leaves out of the map what was not given. The command name
 * fixed at construction selects the texts, the map keys and the checks on the answer.
 */
#include "commands/numerics/MatrixOptimizationCommand.h"

#include "commands/plots/NamedRows.h"

#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <stdexcept>
#include <QCoreApplication>

namespace {

struct ProblemInfo {
    const char* name;
    const char* description;
    const char* usage;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction; they are translated where they are used.
// The context string here must match the one passed to translate there, or the lookup falls back
// to the source text.
const ProblemInfo kInfo[] = {
    {"linprog", QT_TRANSLATE_NOOP("MatrixOptimizationCommand", "线性规划"), QT_TRANSLATE_NOOP("MatrixOptimizationCommand", "linprog(f, A, b [, Aeq] [, beq] [, lb] [, ub]) - 线性规划\n示例: linprog([-1 -1], [1 2; -1 2], [2;1], [], [], [0;0])")},
    {"lsqlin", QT_TRANSLATE_NOOP("MatrixOptimizationCommand", "带约束的线性最小二乘"), QT_TRANSLATE_NOOP("MatrixOptimizationCommand", "lsqlin(C, d [, A, b] [, Aeq, beq] [, lb] [, ub]) - 线性最小二乘带约束\n示例: lsqlin([1 2;3 4;5 6], [1;2;2], [], [], [], [], [0;0], [10;10])")},
    {"lsqminnorm", QT_TRANSLATE_NOOP("MatrixOptimizationCommand", "最小范数解"), QT_TRANSLATE_NOOP("MatrixOptimizationCommand", "lsqminnorm(A, b) - 最小范数解\n示例: lsqminnorm([1 0;0 0], [1;0])")},
    {"lsqnonneg", QT_TRANSLATE_NOOP("MatrixOptimizationCommand", "非负线性最小二乘"), QT_TRANSLATE_NOOP("MatrixOptimizationCommand", "lsqnonneg(A, b) - 非负最小二乘\n示例: lsqnonneg([1 2;3 4], [1;1])")},
};

// The constructor and getUsage both look up their text here, so a name given to this class needs a
// row in kInfo.
const ProblemInfo& infoOf(const QString& name)
{
    return NamedRows::find(kInfo, name);
}

} // namespace

MatrixOptimizationCommand::MatrixOptimizationCommand(const QString& name)
    : NumericsCommand(name, QCoreApplication::translate("MatrixOptimizationCommand", infoOf(name).description))
{
}

// Accepts any count, because runLinprog and runLeastSquares check the minimum themselves and print
// a fitting error with the usage text.
bool MatrixOptimizationCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString MatrixOptimizationCommand::getUsage() const
{
    return QCoreApplication::translate("MatrixOptimizationCommand", infoOf(commandName()).usage);
}

bool MatrixOptimizationCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (reportSyntaxError(args, console))
        return false;
    if (commandName() == QLatin1String("linprog"))
        return runLinprog(args, console);
    // Takes every name other than linprog, so a new problem with its own argument layout needs its
    // own branch above this line.
    return runLeastSquares(args, console);
}

bool MatrixOptimizationCommand::readOptional(const QStringList& args, int i, const QString& key, QVariantMap* data,
                                             ConsoleOutput* console, const QString& failure)
{
    // A position past the end and a blank argument both mean not given. That is a success without
    // an insert, so the caller goes on to the next key.
    if (i >= args.size() || args.at(i).trimmed().isEmpty())
        return true;
    NVRMatrixDouble m;
    {
        // The inner braces end the failure wording right after the read, so it does not cover
        // later steps.
        const FailureScope wording(this, failure);
        m = resolveMatrixVariable(args.at(i), console);
    }
    // A matrix with zero rows or zero columns counts as no constraint: its key stays out of the
    // map instead of being sent as an empty array.
    if (m.rows() * m.cols() > 0)
        data->insert(key, matrixValue(m));
    return true;
}

bool MatrixOptimizationCommand::runLinprog(const QStringList& args, ConsoleOutput* console)
{
    if (args.isEmpty()) {
        reportError(QCoreApplication::translate("MatrixOptimizationCommand", "linprog 需要至少一个目标数组"), console);
        printUsage(console);
        return false;
    }
    QVariantMap data;
    {
        const FailureScope wording(this, QCoreApplication::translate("MatrixOptimizationCommand", "目标函数解析失败: %1"));
        data.insert(QStringLiteral("f"), matrixValue(resolveMatrixVariable(args.at(0), console)));
    }
    // The order of the keys is the order of the typed arguments after f. In linprog(f, A, b, [],
    // [], lb) the lower bound is argument 5, reached with k = 4, while arguments 3 and 4 leave Aeq
    // and beq out.
    const QStringList keys{"A", "b", "Aeq", "beq", "lb", "ub"};
    // Filling %2 with the text %1 keeps one slot open for the reason of the failure. For Aeq the
    // wording becomes 参数 Aeq 解析失败: %1.
    for (int k = 0; k < keys.size(); ++k)
        if (!readOptional(args, k + 1, keys.at(k), &data, console,
                          QCoreApplication::translate("MatrixOptimizationCommand", "参数 %1 解析失败: %2").arg(keys.at(k), QStringLiteral("%1"))))
            return false;
    QVariantMap result;
    if (!compute(QStringLiteral("linprog"), data, console, &result))
        return false;
    NVRMatrixDouble x;
    // Both tests are needed: toMatrix refuses a missing or null x, but accepts an empty list and
    // gives back an empty matrix. Either way there is no solution to print, and the solver's
    // message follows the error.
    if (!toMatrix(result.value(QStringLiteral("x")), &x) || x.rows() * x.cols() == 0) {
        reportError(QCoreApplication::translate("MatrixOptimizationCommand", "linprog 求解失败"), console);
        outputText(result.value(QStringLiteral("message")).toString(), console);
        return false;
    }
    outputMatrix(x, console);
    outputText(QCoreApplication::translate("MatrixOptimizationCommand", "最小目标值: %1").arg(number(result.value(QStringLiteral("fun"))), 0, 'g', 12), console);
    // An x can come back without success. The point is still printed and the command still returns
    // true, with the solver's message as a warning.
    if (!result.value(QStringLiteral("success")).toBool())
        outputText(QCoreApplication::translate("MatrixOptimizationCommand", "警告: %1").arg(result.value(QStringLiteral("message")).toString()), console);
    return true;
}

bool MatrixOptimizationCommand::runLeastSquares(const QStringList& args, ConsoleOutput* console)
{
    const QString name = commandName();
    if (args.size() < 2) {
        reportError(name == QLatin1String("lsqlin") ? QCoreApplication::translate("MatrixOptimizationCommand", "lsqlin 需要矩阵 C 和向量 d")
                                                    : QCoreApplication::translate("MatrixOptimizationCommand", "%1 需要矩阵 A 和向量 b").arg(name),
                    console);
        printUsage(console);
        return false;
    }
    // lsqlin takes C and d first; the constraints follow as in linprog.
    const bool lsqlin = name == QLatin1String("lsqlin");
    QVariantMap data;
    {
        const FailureScope wording(this, QCoreApplication::translate("MatrixOptimizationCommand", "参数解析失败: %1"));
        // lsqlin stores its first two arguments as C and d because A and b are the keys of its
        // inequality constraints. The other two problems have no constraints and use A and b for
        // the system itself.
        data.insert(lsqlin ? QStringLiteral("C") : QStringLiteral("A"),
                    matrixValue(resolveMatrixVariable(args.at(0), console)));
        data.insert(lsqlin ? QStringLiteral("d") : QStringLiteral("b"),
                    matrixValue(resolveMatrixVariable(args.at(1), console)));
    }
    if (lsqlin) {
        // The offset is 2 here because C and d come first. In the usage example the lower bound
        // [0;0] is argument 6, reached with k = 4, and the upper bound is argument 7.
        const QStringList keys{"A", "b", "Aeq", "beq", "lb", "ub"};
        for (int k = 0; k < keys.size(); ++k)
            if (!readOptional(args, k + 2, keys.at(k), &data, console,
                              QCoreApplication::translate("MatrixOptimizationCommand", "参数 %1 解析失败: %2").arg(keys.at(k), QStringLiteral("%1"))))
                return false;
    }
    QVariantMap result;
    if (!compute(name, data, console, &result))
        return false;
    NVRMatrixDouble x;
    if (!toMatrix(result.value(QStringLiteral("x")), &x)) {
        reportError(QCoreApplication::translate("MatrixOptimizationCommand", "%1 求解失败").arg(name), console);
        return false;
    }
    // Only lsqlin treats an empty x as a failed solve; for the other names the matrix goes on to
    // the output as it is.
    if (name == QLatin1String("lsqlin") && x.rows() * x.cols() == 0) {
        reportError(QCoreApplication::translate("MatrixOptimizationCommand", "lsqlin 求解失败"), console);
        outputText(result.value(QStringLiteral("message")).toString(), console);
        return false;
    }
    outputMatrix(x, console);
    // The answer holds the squared norm, so the root is taken before printing: a resnorm of 0.25
    // shows as 0.5. A missing value becomes NaN in number and stays NaN through the root.
    if (name == QLatin1String("lsqnonneg"))
        outputText(QCoreApplication::translate("MatrixOptimizationCommand", "残差范数: %1")
                       .arg(std::sqrt(number(result.value(QStringLiteral("resnorm")))), 0, 'g', 12),
                   console);
    if (name == QLatin1String("lsqlin") && !result.value(QStringLiteral("success")).toBool())
        outputText(QCoreApplication::translate("MatrixOptimizationCommand", "警告: %1").arg(result.value(QStringLiteral("message")).toString()), console);
    return true;
}
