/*
 * Turns complex numbers into console text without printing anything itself. matrixLines formats
 * each element through element, pads the columns to equal width and returns the lines for the
 * caller to output.
 */
#include "commands/ComplexDisplay.h"

#include "commands/FormatCommand.h"
#include "core/NVRComplexMatrix.h"

#include <QCoreApplication>

#include <cmath>
#include <vector>

QString ComplexDisplay::element(const std::complex<double>& z)
{
    const double im = z.imag();
    // The sign goes between the parts; a zero shows no sign.
    const bool minus = im < 0;
    // Negative zero compares equal to 0.0, so this replaces it with plain zero and no "-0"
    // appears.
    const double re = z.real() == 0.0 ? 0.0 : z.real();
    return QStringLiteral("%1 %2 %3i")
        .arg(FormatCommand::formatNumber(re), minus ? QStringLiteral("-") : QStringLiteral("+"),
             FormatCommand::formatNumber(std::fabs(im)));
}

QStringList ComplexDisplay::matrixLines(const NVRComplexMatrix& m)
{
    QStringList lines;
    // The limit itself still prints in full: 1000x100 is shown, 1000x101 gives just the size line.
    if (m.numel() > kMaxShownElements) {
        lines << QCoreApplication::translate("ComplexDisplay", "    <%1x%2 复数矩阵>").arg(m.rows()).arg(m.cols());
        return lines;
    }
    // All the texts are built before any row is joined, because a column's width depends on its
    // longest element.
    std::vector<QStringList> columns(static_cast<std::size_t>(m.cols()));
    std::vector<int> widths(static_cast<std::size_t>(m.cols()), 0);
    for (int c = 0; c < m.cols(); ++c) {
        QStringList& column = columns[std::size_t(c)];
        for (int r = 0; r < m.rows(); ++r) {
            column << element(m.at(r, c));
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], int(column.back().size()));
        }
    }
    for (int r = 0; r < m.rows(); ++r) {
        QStringList fields;
        for (int c = 0; c < m.cols(); ++c)
            fields << columns[std::size_t(c)].at(r).rightJustified(widths[std::size_t(c)], QLatin1Char(' '));
        lines << QStringLiteral("    ") + fields.join(QStringLiteral("   "));
    }
    lines << QString();
    return lines;
}
