/*
 * Words the error for two operands whose sizes clash, as translated text; the sizes are not
 * compared here, so callers decide beforehand that they mismatch.
 */
#include "core/SizeMismatch.h"

#include <QCoreApplication>

namespace {

QString sizeText(int rows, int cols)
{
    return QStringLiteral("%1x%2").arg(rows).arg(cols);
}

} // namespace

QString SizeMismatch::operation(const QString& op, int leftRows, int leftCols, int rightRows, int rightCols)
{
    const QString a = sizeText(leftRows, leftCols);
    const QString b = sizeText(rightRows, rightCols);
    // Just the plain "*" speaks of inner dimensions; ".*" takes the general wording, as in 2x3 .*
    // 3x2.
    if (op == QLatin1String("*"))
        return QCoreApplication::translate("SizeMismatch", "Inner matrix dimensions must agree: %1 * %2").arg(a, b);
    // One arg call fills all places at once, so a % in op is not expanded again.
    return QCoreApplication::translate("SizeMismatch", "Matrix dimensions must agree: %1 %2 %3").arg(a, op, b);
}

QString SizeMismatch::concatenation(bool vertical, int leftRows, int leftCols, int rightRows, int rightCols)
{
    const QString a = sizeText(leftRows, leftCols);
    const QString b = sizeText(rightRows, rightCols);
    if (vertical)
        return QCoreApplication::translate("SizeMismatch", "Vertical dimensions mismatch (%1 vs %2)").arg(a, b);
    return QCoreApplication::translate("SizeMismatch", "Horizontal dimensions mismatch (%1 vs %2)").arg(a, b);
}
