#include "core/ValueFormatter.h"

#include "core/GlobalDisplayFormat.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/NumberColumns.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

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

// The rows of columns [first, last) of a column-major list of texts, each
// right-aligned in `field` characters, `gap` blanks apart.
void appendRows(const QStringList& texts, int rows, int first, int last, int field, int gap, QStringList* out)
{
    const QString between(gap, QLatin1Char(' '));
    for (int r = 0; r < rows; ++r) {
        QString line = QStringLiteral("    ");
        for (int c = first; c < last; ++c) {
            if (c > first)
                line += between;
            line += texts.at(static_cast<qsizetype>(c) * rows + r).rightJustified(field, QLatin1Char(' '));
        }
        *out << line;
    }
}

// The texts as rows wrapped into numbered column blocks that fit `width`
// characters; a blank line closes each block unless the format is compact.
void appendBlocks(const QStringList& texts, int rows, int cols, int field, int gap, int width, QStringList* out)
{
    const bool loose = GlobalDisplayFormat::loose;
    const int perBlock = std::max(1, (std::max(width, 1) - 4 + gap) / (field + gap));
    for (int first = 0; first < cols; first += perBlock) {
        const int last = std::min(cols, first + perBlock);
        if (perBlock < cols) {
            *out << blockHeader(first + 1, last);
            if (loose)
                *out << QString();
        }
        appendRows(texts, rows, first, last, field, gap, out);
        if (loose)
            *out << QString();
    }
}

// One part of a complex element. In a column of fixed-point numbers a zero
// part keeps the column's digits ("0.0000"), so the parts line up.
QString partText(double x, const NumberColumns& c)
{
    if (x == 0.0 && c.kind == NumberColumns::Fixed)
        return QString::number(0.0, 'f', c.digits);
    return c.text(x);
}

// "re + imi" for every element, both parts in the column's form and each
// part right-aligned with the same part of the other elements.
QStringList complexTexts(const NVRComplexMatrix& m, const NumberColumns& c)
{
    const long long count = m.numel();
    QStringList re, im;
    re.reserve(static_cast<qsizetype>(count));
    im.reserve(static_cast<qsizetype>(count));
    int reWidth = 0;
    int imWidth = 0;
    for (long long k = 0; k < count; ++k) {
        const NVRComplexMatrix::Complex z = m.linear(k);
        re << partText(z.real() == 0.0 ? 0.0 : z.real(), c);
        im << QString(z.imag() < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                  + QLatin1Char(' ') + partText(std::fabs(z.imag()), c);
        reWidth = std::max(reWidth, static_cast<int>(re.last().size()));
        imWidth = std::max(imWidth, static_cast<int>(im.last().size()) - 2);
    }
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(count));
    for (qsizetype k = 0; k < re.size(); ++k) {
        const QString& part = im.at(k);
        texts << re.at(k).rightJustified(reWidth, QLatin1Char(' ')) + QLatin1Char(' ') + part.left(2)
                     + part.mid(2).rightJustified(imWidth, QLatin1Char(' ')) + QLatin1Char('i');
    }
    return texts;
}

// An int32 value's elements as whole numbers: no decimals, no scale factor.
QStringList integerTexts(const NVRMatrixDouble& m, int* field)
{
    const long long count = m.numel();
    const double* data = m.eigen().data();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(count));
    *field = 1;
    for (long long k = 0; k < count; ++k) {
        texts << ValueFormatter::integer(data[k]);
        *field = std::max(*field, static_cast<int>(texts.last().size()));
    }
    return texts;
}

} // namespace

QString ValueFormatter::integer(double x)
{
    return QString::number(static_cast<long long>(x));
}

QString ValueFormatter::scalar(double x)
{
    return NumberColumns::of(&x, 1, true).text(x);
}

QString ValueFormatter::complexScalar(double re, double im)
{
    // The one element of a complex matrix, in the same form.
    const NVRComplexMatrix one(NVRMatrixDouble(1, 1, re), NVRMatrixDouble(1, 1, im));
    return complexTexts(one, NumberColumns::of(&re, &im, 1, true)).first();
}

bool ValueFormatter::inlineRow(const NVRMatrixDouble& m, QString* text)
{
    // An empty value says so on its name line: "[]", or its size when it
    // has rows or columns the user may want to see.
    if (!m.isNDArray() && m.rows() * static_cast<long long>(m.cols()) == 0) {
        *text = (m.rows() == 0 && m.cols() == 0) || m.rows() == 1 ? QStringLiteral("[]") : sizeLabel(m.rows(), m.cols());
        return true;
    }
    if (m.rows() != 1 || m.isNDArray() || m.cols() > kMaxInlineColumns)
        return false;
    if (m.cols() == 1) {
        *text = m.isInt32() ? integer(m(0, 0)) : scalar(m(0, 0));
        return true;
    }
    if (m.isInt32()) {
        int field = 0;
        *text = QLatin1Char('[') + integerTexts(m, &field).join(QStringLiteral("  ")) + QLatin1Char(']');
        return true;
    }
    const NumberColumns c = NumberColumns::of(m.eigen().data(), m.cols(), false);
    if (c.scaled)
        return false;
    QStringList texts;
    for (int k = 0; k < m.cols(); ++k)
        texts << c.text(m(0, k));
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
        return {QStringLiteral("    ") + (m.isInt32() ? integer(m(0, 0)) : scalar(m(0, 0)))};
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
    if (m.isInt32()) {
        int field = 0;
        const QStringList texts = integerTexts(m, &field);
        appendBlocks(texts, m.rows(), m.cols(), field, 2, width, &out);
        return out;
    }
    const double* data = m.eigen().data();
    const NumberColumns c = NumberColumns::of(data, count, false);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(count));
    // Whole numbers take the room of their digits, so a row like 1:25 shows
    // many to a block; other forms share the format's fixed field.
    int field = c.kind == NumberColumns::Whole ? 4 : NumberColumns::longMode() ? 20 : 12;
    for (long long k = 0; k < count; ++k) {
        texts << c.text(data[k]);
        field = std::max(field, static_cast<int>(texts.last().size()));
    }
    if (c.scaled) {
        out << c.scaleLine();
        if (loose)
            out << QString();
    }
    appendBlocks(texts, m.rows(), m.cols(), field, 2, width, &out);
    return out;
}

QStringList ValueFormatter::complexMatrixLines(const NVRComplexMatrix& m, int width)
{
    // An array (fftn of one) is named by its sides, as a real one is.
    if (m.real().isNDArray() && m.real().shape().size() > 2)
        return {QStringLiteral("    ") + QCoreApplication::translate("ValueFormatter", "<%1 array>").arg(joinShape(m.real().shape()))};
    const long long count = m.numel();
    if (count > kMaxShownElements)
        return {QStringLiteral("    ")
                + QCoreApplication::translate("ValueFormatter", "<%1x%2 复数矩阵>").arg(m.rows()).arg(m.cols())};
    QStringList out;
    if (count == 0)
        return out;
    const NumberColumns c = NumberColumns::of(m.real().eigen().data(), m.imag().eigen().data(), count, false);
    if (c.scaled) {
        out << c.scaleLine();
        if (GlobalDisplayFormat::loose)
            out << QString();
    }
    const QStringList texts = complexTexts(m, c);
    const int field = texts.isEmpty() ? 0 : static_cast<int>(texts.first().size());
    appendBlocks(texts, m.rows(), m.cols(), field, 3, width, &out);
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
