/*
 * Checks a grid, its values and the query points, then has the built-in interp2 do the bilinear
 * interpolation. Two argument layouts share one path: run works out whether grid vectors were
 * given and shifts its indexes to match, and gridRefusal supplies default vectors when they were
 * not. That call must therefore come before the built-in one, which needs x and y in both layouts.
 */
#include "commands/matrices/Interp2Command.h"

#include "commands/matrices/BuiltinCall.h"
#include <numeric>
#include <QCoreApplication>

Interp2Command::Interp2Command()
    : InterpolationCommand(QStringLiteral("interp2"), QCoreApplication::translate("Interp2Command", "二维插值"))
{
}

bool Interp2Command::validateArgs(const QStringList& args) const
{
    return args.size() >= 3 && args.size() <= 6;
}

QString Interp2Command::getUsage() const
{
    return QCoreApplication::translate("Interp2Command", "用法: interp2(Z, XI, YI [, method]) 或 interp2(X, Y, Z, XI, YI [, method])\n  Z: 原始网格上的函数值矩阵 (m x n)\n  X: 可选，列方向网格坐标（长度为 n 的递增向量）\n  Y: 可选，行方向网格坐标（长度为 m 的递增向量）\n  XI, YI: 查询点坐标矩阵（尺寸需一致）\n  method: 当前仅支持 'linear'（默认）\n  超出网格范围的点将返回 NaN");
}

bool Interp2Command::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (reportSyntaxError(args, console))
        return false;
    if (args.isEmpty() || !validateArgs(args))
        return refuseCount(QCoreApplication::translate("Interp2Command", "参数数量不正确"), console);
    const FailureScope wording(this, QCoreApplication::translate("Interp2Command", "interp2错误: %1"));
    // Three or four arguments start with Z, five or six with X and Y. `at` is the index of Z, so
    // XI and YI sit at at + 1 and at + 2, and a method can only sit at at + 3.
    const bool given = args.size() >= 5;
    const int at = given ? 2 : 0;
    std::vector<double> x, y;
    // In the short layout args[0] is Z, so testing `given` first keeps it from being read as X.
    if (given && (!matrixToVector(readMatrix(args[0], console), x)
                  || !matrixToVector(readMatrix(args[1], console), y))) {
        reportError(QCoreApplication::translate("Interp2Command", "X 和 Y 必须是一维向量"), console);
        return false;
    }
    const NVRMatrixDouble z = readMatrix(args[at], console);
    if (const char* refusal = gridRefusal(z, x, y, given)) {
        reportError(QCoreApplication::translate("Interp2Command", refusal), console);
        return false;
    }
    const NVRMatrixDouble xi = readMatrix(args[at + 1], console);
    const NVRMatrixDouble yi = readMatrix(args[at + 2], console);
    if (xi.rows() != yi.rows() || xi.cols() != yi.cols()) {
        reportError(QCoreApplication::translate("Interp2Command", "XI 和 YI 的尺寸必须一致"), console);
        return false;
    }
    // True for 4 arguments with at = 0 and for 6 with at = 2; counts of 3 and 5 carry no method
    // and skip the check.
    if (args.size() == at + 4) {
        const QString method = args[at + 3].trimmed().toLower();
        if (method != QLatin1String("linear") && method != QLatin1String("bilinear")) {
            reportError(QCoreApplication::translate("Interp2Command", "当前仅支持线性插值 (linear)"), console);
            return false;
        }
    }
    // The method word is fixed because bilinear is accepted above as another name for linear.
    outputMatrix(BuiltinCall::matrix(QStringLiteral("interp2"),
                                     {QVariant::fromValue(NVRMatrixDouble({x})), QVariant::fromValue(NVRMatrixDouble({y})),
                                      QVariant::fromValue(z), QVariant::fromValue(xi), QVariant::fromValue(yi),
                                      QStringLiteral("linear")}),
                 console);
    return true;
}

// Besides checking, this fills x and y when they were not given, hence the non-const references.
const char* Interp2Command::gridRefusal(const NVRMatrixDouble& z, std::vector<double>& x,
                                        std::vector<double>& y, bool given)
{
    if (z.rows() < 2 || z.cols() < 2)
        return QT_TRANSLATE_NOOP("Interp2Command", "Z 必须至少为 2x2 的矩阵");
    // Columns run along x and rows along y: a 2x3 Z needs three x values and two y values.
    if (given && (int(x.size()) != z.cols() || int(y.size()) != z.rows()))
        return QT_TRANSLATE_NOOP("Interp2Command", "X/Y 与 Z 的尺寸不匹配");
    // Default coordinates count from 1, so a 2x3 Z gets x = 1, 2, 3 and y = 1, 2.
    if (!given) {
        x.resize(static_cast<std::size_t>(z.cols()));
        y.resize(static_cast<std::size_t>(z.rows()));
        std::iota(x.begin(), x.end(), 1.0);
        std::iota(y.begin(), y.end(), 1.0);
    }
    if (!strictlyIncreasing(x) || !strictlyIncreasing(y))
        return QT_TRANSLATE_NOOP("Interp2Command", "X 和 Y 必须严格递增");
    return nullptr;
}
