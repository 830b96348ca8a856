#include "core/ValueFormatter.h"

#include "core/GlobalDisplayFormat.h"
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// How every element of one value is written.
struct Columns {
    enum Kind { Whole, Fixed, Exponent, General, Hex, Bank } kind = Whole;
    int digits = 4;          // decimals (Fixed, Exponent) or significant digits (General)
    bool scaled = false;     // Fixed values divided by 10^scaleExponent
    int scaleExponent = 0;
};

// What the finite elements have in common.
struct Extent {
    bool allWhole = true;
    double maxAbs = 0.0;
};

bool longMode()
{
    const int mode = GlobalDisplayFormat::mode;
    return mode == GlobalDisplayFormat::Long || mode == GlobalDisplayFormat::LongE
           || mode == GlobalDisplayFormat::LongG;
}

Extent extentOf(const double* data, long long count)
{
    Extent e;
    for (long long k = 0; k < count; ++k) {
        const double x = data[k];
        if (!std::isfinite(x))
            continue;
        e.maxAbs = std::max(e.maxAbs, std::fabs(x));
        if (e.allWhole && x != std::trunc(x))
            e.allWhole = false;
    }
    return e;
}

// A scalar leaves the fixed range in exponent form; a matrix keeps fixed
// fields under a common scale factor.
Columns columnsFor(const Extent& e, bool scalar)
{
    Columns c;
    const bool wide = longMode();
    const bool wholeFits = e.allWhole && e.maxAbs < std::pow(10.0, wide ? 15 : 9);
    switch (GlobalDisplayFormat::mode) {
    case GlobalDisplayFormat::Hex:
        c.kind = Columns::Hex;
        return c;
    case GlobalDisplayFormat::Bank:
        c.kind = Columns::Bank;
        c.digits = 2;
        return c;
    case GlobalDisplayFormat::ShortE:
    case GlobalDisplayFormat::LongE:
        c.kind = Columns::Exponent;
        c.digits = wide ? 15 : 4;
        return c;
    case GlobalDisplayFormat::ShortG:
    case GlobalDisplayFormat::LongG:
        c.kind = wholeFits ? Columns::Whole : Columns::General;
        c.digits = wide ? 15 : 5;
        return c;
    default:
        break;
    }
    c.digits = wide ? 15 : 4;
    if (wholeFits) {
        c.kind = Columns::Whole;
        return c;
    }
    const double upper = wide ? 100.0 : 1000.0;
    if (e.maxAbs >= 1e-3 && e.maxAbs < upper) {
        c.kind = Columns::Fixed;
        return c;
    }
    if (scalar) {
        c.kind = Columns::Exponent;
        return c;
    }
    c.kind = Columns::Fixed;
    c.scaled = true;
    c.scaleExponent = static_cast<int>(std::floor(std::log10(e.maxAbs)));
    return c;
}

QString hexText(double x)
{
    quint64 bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return QStringLiteral("0x%1").arg(QString::number(bits, 16));
}

QString elementText(double x, const Columns& c)
{
    if (c.kind == Columns::Hex)
        return hexText(x);
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    switch (c.kind) {
    case Columns::Whole:
        return x == 0.0 ? QStringLiteral("0") : QString::number(x, 'f', 0);
    case Columns::Fixed:
        if (x == 0.0)
            return QStringLiteral("0");
        return QString::number(c.scaled ? x / std::pow(10.0, c.scaleExponent) : x, 'f', c.digits);
    case Columns::Exponent:
        return QString::number(x, 'e', c.digits);
    case Columns::General:
        return QString::number(x, 'g', c.digits);
    case Columns::Bank:
        return QString::number(x, 'f', 2);
    default:
        return QString::number(x);
    }
}

QString joinShape(const std::vector<int>& shape)
{
    QStringList parts;
    for (int d : shape)
        parts << QString::number(d);
    return parts.join(QLatin1Char('x'));
}

QString blockHeader(int first, int last)
{
    if (first == last)
        return QStringLiteral("  ") + QCoreApplication::translate("ValueFormatter", "Column %1").arg(first);
    return QStringLiteral("  ")
           + QCoreApplication::translate("ValueFormatter", "Columns %1 through %2").arg(first).arg(last);
}

// The rows of columns [first, last) in fields of `field` characters.
void appendRows(const NVRMatrixDouble& m, const QStringList& texts, int first, int last, int field,
                QStringList* out)
{
    const int rows = m.rows();
    for (int r = 0; r < rows; ++r) {
        QString line = QStringLiteral("    ");
        for (int c = first; c < last; ++c) {
            if (c > first)
                line += QStringLiteral("  ");
            line += texts.at(static_cast<qsizetype>(c) * rows + r).rightJustified(field, QLatin1Char(' '));
        }
        *out << line;
    }
}

} // namespace

QString ValueFormatter::scalar(double x)
{
    const Columns c = columnsFor(extentOf(&x, 1), true);
    return elementText(x, c);
}

bool ValueFormatter::inlineRow(const NVRMatrixDouble& m, QString* text)
{
    if (m.rows() != 1 || m.isNDArray() || m.cols() > kMaxInlineColumns)
        return false;
    if (m.cols() == 1) {
        *text = scalar(m(0, 0));
        return true;
    }
    const Columns c = columnsFor(extentOf(m.eigen().data(), m.cols()), false);
    if (c.scaled)
        return false;
    QStringList texts;
    for (int k = 0; k < m.cols(); ++k)
        texts << elementText(m(0, k), c);
    *text = QLatin1Char('[') + texts.join(QStringLiteral("  ")) + QLatin1Char(']');
    return true;
}

QStringList ValueFormatter::matrixLines(const NVRMatrixDouble& m, int width)
{
    if (m.isNDArray() && m.shape().size() > 2)
        return {QStringLiteral("    ") + QCoreApplication::translate("ValueFormatter", "<%1 array>").arg(joinShape(m.shape()))};
    const long long count = static_cast<long long>(m.rows()) * m.cols();
    if (count > kMaxShownElements)
        return {QStringLiteral("    ") + sizeLabel(m.rows(), m.cols())};
    if (count == 1)
        return {QStringLiteral("    ") + scalar(m(0, 0))};
    const bool loose = GlobalDisplayFormat::loose;
    QStringList out;
    if (m.rows() > 0 && m.cols() == 0) {
        for (int r = 0; r < m.rows(); ++r)
            out << QStringLiteral("    ");
    }
    if (count == 0) {
        if (loose)
            out << QString();
        return out;
    }
    const double* data = m.eigen().data();
    const Columns c = columnsFor(extentOf(data, count), false);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(count));
    int field = longMode() ? 20 : 12;
    for (long long k = 0; k < count; ++k) {
        texts << elementText(data[k], c);
        field = std::max(field, static_cast<int>(texts.last().size()));
    }
    if (c.scaled) {
        out << QString::asprintf("   1.0e%+03d *", c.scaleExponent);
        if (loose)
            out << QString();
    }
    const int perBlock = std::max(1, (std::max(width, 1) - 4 + 2) / (field + 2));
    const int cols = m.cols();
    for (int first = 0; first < cols; first += perBlock) {
        const int last = std::min(cols, first + perBlock);
        if (perBlock < cols) {
            out << blockHeader(first + 1, last);
            if (loose)
                out << QString();
        }
        appendRows(m, texts, first, last, field, &out);
        if (loose)
            out << QString();
    }
    return out;
}

QStringList ValueFormatter::dispLines(const NVRMatrixDouble& m, int width)
{
    QStringList lines = matrixLines(m, width);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString ValueFormatter::sizeLabel(int rows, int cols)
{
    return QCoreApplication::translate("ValueFormatter", "<%1x%2 矩阵>").arg(rows).arg(cols);
}
