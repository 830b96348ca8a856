/*
 * Interpolates scattered points at query positions. The command checks the method name, resolves
 * five matrices, compares their sizes and widens a row and column of query positions to a full
 * grid where needed. It packs everything into a named map for compute and prints the reply only if
 * it holds one value per query point.
 */
#include "commands/numerics/GriddataCommand.h"

#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

bool isRow(const NVRMatrixDouble& m)
{
    // Needs more than one column, so a 1 x 1 query is neither row nor column and is never widened.
    return m.rows() == 1 && m.cols() > 1;
}

bool isColumn(const NVRMatrixDouble& m)
{
    return m.cols() == 1 && m.rows() > 1;
}

// A row of x positions and a column of y positions span their grid.
void spanGrid(NVRMatrixDouble* xq, NVRMatrixDouble* yq)
{
    // Other combinations stay as they are; two rows of equal length, for instance, are read as
    // paired points.
    if (!isRow(*xq) || !isColumn(*yq))
        return;
    const int rows = yq->rows();
    const int cols = xq->cols();
    // New matrices are filled because the loop still reads both inputs. A row 0 1 2 with a column
    // 5 6 gives 2 x 3: each row of gx is 0 1 2, and gy is 5 in its first row and 6 in its second.
    NVRMatrixDouble gx(rows, cols);
    NVRMatrixDouble gy(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            gx(i, j) = (*xq)(0, j);
            gy(i, j) = (*yq)(i, 0);
        }
    *xq = gx;
    *yq = gy;
}

} // namespace

GriddataCommand::GriddataCommand()
    : NumericsCommand(QStringLiteral("griddata"), QCoreApplication::translate("GriddataCommand", "散点数据插值"))
{
}

bool GriddataCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString GriddataCommand::getUsage() const
{
    return QCoreApplication::translate("GriddataCommand", "griddata(x, y, v, xq, yq [, method]) - 散点数据插值，method 为 'linear'(默认)、'nearest' 或 'cubic'\n示例: griddata([0 1 0 1], [0 0 1 1], [1 2 3 4], 0.5, 0.5)");
}

bool GriddataCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (reportSyntaxError(args, console))
        return false;
    if (args.size() < 5 || args.size() > 6) {
        reportError(QCoreApplication::translate("GriddataCommand", "griddata 需要5或6个参数"), console);
        printUsage(console);
        return false;
    }
    QString method = QStringLiteral("linear");
    if (args.size() == 6) {
        // Lower case makes the names match in any spelling of case. An unknown one is refused
        // before any matrix argument is resolved.
        method = unquote(args.at(5).trimmed()).toLower();
        if (method != QLatin1String("linear") && method != QLatin1String("nearest") && method != QLatin1String("cubic")) {
            reportError(QCoreApplication::translate("GriddataCommand", "griddata 不支持的插值方法: %1").arg(method), console);
            return false;
        }
    }
    QList<NVRMatrixDouble> m;
    {
        const FailureScope wording(this, QCoreApplication::translate("GriddataCommand", "griddata 参数解析失败: %1"));
        for (int k = 0; k < 5; ++k)
            m << resolveMatrixVariable(args.at(k), console);
    }
    // Only element counts are compared, so a row x may go with a column y. Three is the minimum
    // because a triangulation needs at least one triangle.
    const int n = m.at(0).rows() * m.at(0).cols();
    if (n < 3 || m.at(1).rows() * m.at(1).cols() != n || m.at(2).rows() * m.at(2).cols() != n) {
        reportError(QCoreApplication::translate("GriddataCommand", "griddata 的 x、y、v 必须是长度相同的向量，且至少有3个点"), console);
        return false;
    }
    NVRMatrixDouble xq = m.at(3);
    NVRMatrixDouble yq = m.at(4);
    // Must run before the size check: 1 x 3 and 2 x 1 differ, but both are 2 x 3 once widened.
    spanGrid(&xq, &yq);
    if (xq.rows() != yq.rows() || xq.cols() != yq.cols()) {
        reportError(QCoreApplication::translate("GriddataCommand", "griddata 的 xq 和 yq 大小必须相同"), console);
        return false;
    }
    QVariantMap data;
    // The order follows the first three arguments, since key k is paired with matrix k.
    const QStringList keys{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("v")};
    for (int k = 0; k < 3; ++k)
        data.insert(keys.at(k), matrixValue(m.at(k)));
    data.insert(QStringLiteral("xq"), matrixValue(xq));
    data.insert(QStringLiteral("yq"), matrixValue(yq));
    data.insert(QStringLiteral("method"), method);
    QVariantMap result;
    if (!compute(QStringLiteral("griddata"), data, console, &result))
        return false;
    NVRMatrixDouble out;
    // The reply must convert to a matrix and match the number of query points. Its shape is not
    // compared, and it is printed in the shape it arrives in.
    if (!toMatrix(result.value(QStringLiteral("value")), &out) || out.rows() * out.cols() != xq.rows() * xq.cols()) {
        reportError(QCoreApplication::translate("GriddataCommand", "griddata 计算失败"), console);
        return false;
    }
    outputMatrix(out, console);
    return true;
}
