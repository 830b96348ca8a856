/*
 * Checks the samples and query points of a one-dimensional interpolation, then leaves the
 * arithmetic to the built-in interp1. Control in run goes from the argument count to reading three
 * matrices, then through one chain of shape and order checks, and last to methodName, which
 * normalises the optional method word. The built-in is reached only when the whole chain has
 * passed.
 */
#include "commands/matrices/Interp1Command.h"

#include "commands/matrices/BuiltinCall.h"
#include <QCoreApplication>

Interp1Command::Interp1Command()
    : InterpolationCommand(QStringLiteral("interp1"), QCoreApplication::translate("Interp1Command", "一维插值"))
{
}

bool Interp1Command::validateArgs(const QStringList& args) const
{
    return args.size() == 3 || args.size() == 4;
}

QString Interp1Command::getUsage() const
{
    return QCoreApplication::translate("Interp1Command", "用法: interp1(x, y, xi) 或 interp1(x, y, xi, method)\n  x: 样本点的 x 坐标（必须单调递增）\n  y: 样本点的 y 坐标\n  xi: 需要插值的 x 坐标\n  method: 插值方法（可选）\n    'linear' - 线性插值（默认）\n    'nearest' - 最近邻插值\n    'next' - 下一个邻点\n    'previous' - 上一个邻点\n  示例: x=[1 2 3 4 5]; y=[1 4 9 16 25]; xi=[1.5 2.5];\n        yi = interp1(x, y, xi)");
}

bool Interp1Command::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args))
        return refuseCount(QCoreApplication::translate("Interp1Command", "参数错误"), console);
    const FailureScope wording(this, QCoreApplication::translate("Interp1Command", "interp1错误: %1"));
    const NVRMatrixDouble xm = readMatrix(args[0], console);
    const NVRMatrixDouble ym = readMatrix(args[1], console);
    const NVRMatrixDouble xim = readMatrix(args[2], console);
    std::vector<double> x, y, xi;
    // The order matters: each matrixToVector call also fills its vector, and the length and order
    // tests need x and y filled. The first failing test picks the message. QT_TRANSLATE_NOOP only
    // marks the literals for extraction; the chosen one is translated when it is reported.
    const char* refusal = !matrixToVector(xm, x) ? QT_TRANSLATE_NOOP("Interp1Command", "x 必须是向量")
                          : !matrixToVector(ym, y) ? QT_TRANSLATE_NOOP("Interp1Command", "y 必须是向量")
                          : !matrixToVector(xim, xi) ? QT_TRANSLATE_NOOP("Interp1Command", "xi 必须是向量")
                          : x.size() != y.size() ? QT_TRANSLATE_NOOP("Interp1Command", "x 和 y 的长度必须相同")
                          : !strictlyIncreasing(x) ? QT_TRANSLATE_NOOP("Interp1Command", "x 必须是单调递增的")
                                                   : nullptr;
    if (refusal) {
        reportError(QCoreApplication::translate("Interp1Command", refusal), console);
        return false;
    }
    const QString method = methodName(args.size() == 4 ? args[3] : QString());
    // The matrices are passed as they were read; the vectors serve the checks alone.
    const NVRMatrixDouble r = BuiltinCall::matrix(QStringLiteral("interp1"),
        {QVariant::fromValue(xm), QVariant::fromValue(ym), QVariant::fromValue(xim), method});
    emitColoredMatrix(r, QCoreApplication::translate("Interp1Command", "插值结果"), console);
    return true;
}

// prev stands for previous; an unknown method is linear.
QString Interp1Command::methodName(const QString& text)
{
    // The word as typed, quotes or not; the built-in refuses a method it
    // does not know.
    QString m = text.trimmed().toLower();
    // The length test keeps a lone quote from counting as both opening and closing mark. A quoted
    // 'Prev' is already lower case here, loses its quotes and leaves as previous; an empty quoted
    // word becomes linear.
    if (m.size() >= 2 && (m.front() == u'\'' || m.front() == u'"') && m.back() == m.front())
        m = m.mid(1, m.size() - 2);
    if (m.isEmpty())
        return QStringLiteral("linear");
    if (m == QLatin1String("prev"))
        return QStringLiteral("previous");
    return m;
}
