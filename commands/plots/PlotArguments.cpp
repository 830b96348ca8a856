/*
 * Reads the numbers, texts and sizes of a drawing call for the series readers. A cursor *i runs
 * through one list of values: numericArgs moves it past numbers, takeSpec past one line style, and
 * finish hands what is left to PlotStyle::applyProperties. They must run in that order, since each
 * one starts where the one before stopped. A false return comes with a reason for the user in
 * *error.
 */
#include "commands/plots/PlotArguments.h"

#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"

#include <QCoreApplication>

bool PlotArguments::isText(const QVariant& v)
{
    return CompactText::isText(v);
}

qint64 PlotArguments::count(const NVRMatrixDouble& m)
{
    // The cast comes before the multiplication, so the product is formed in 64 bits.
    return static_cast<qint64>(m.rows()) * m.cols();
}

bool PlotArguments::isVector(const NVRMatrixDouble& m)
{
    // A 1×1 scalar passes as a vector, and so does 0×1, but 0×0 does not.
    return m.rows() == 1 || m.cols() == 1;
}

QString PlotArguments::shape(const NVRMatrixDouble& m)
{
    return QStringLiteral("%1×%2").arg(m.rows()).arg(m.cols());
}

QVariant PlotArguments::asValue(const NVRMatrixDouble& m)
{
    return QVariant::fromValue(m);
}

bool PlotArguments::matrixOf(const QVariant& v, NVRMatrixDouble* m, QString* error)
{
    if (VariantValues::toMatrix(v, m))
        return true;
    // A plain number becomes a 1×1 matrix, so callers handle one type.
    if (const std::optional<double> d = VariantValues::toDouble(v)) {
        *m = NVRMatrixDouble(1, 1, *d);
        return true;
    }
    *error = QCoreApplication::translate("PlotSeries", "Plot data must be real numbers");
    return false;
}

bool PlotArguments::numericArgs(const QVariantList& values, int* i, int most, QList<NVRMatrixDouble>* out,
                                QString* error, QList<NVRMatrixDouble>* imaginary)
{
    // The limit counts what out already holds, so callers pass an empty list. The text test makes
    // plot(y, 'r') stop with *i on 'r'.
    while (*i < values.size() && out->size() < most && !isText(values.at(*i))) {
        const QVariant& v = values.at(*i);
        NVRComplexMatrix z;
        const bool complex = isComplexMatrix(v) || v.metaType().id() == nvrComplexTypeId();
        if (complex && imaginary && toComplexMatrix(v, &z)) {
            *out << z.real();
            *imaginary << z.imag();
        } else {
            NVRMatrixDouble m;
            if (!matrixOf(v, &m, error))
                return false;
            *out << m;
            // The empty matrix keeps both lists in step, so imaginary.at(k) belongs to out.at(k).
            if (imaginary)
                *imaginary << NVRMatrixDouble();
        }
        ++*i;
    }
    return true;
}

QString PlotArguments::imaginaryPartsIgnored()
{
    return QCoreApplication::translate("PlotSeries", "Imaginary parts of complex X and/or Y arguments ignored.");
}

bool PlotArguments::takeSpec(const QVariantList& values, int* i, QVariantMap* style, QString* error,
                             bool markerAloneDrawsNoLine)
{
    // The bounds test must come first, as values.at needs a valid index. A property name stays
    // unread for applyProperties.
    if (*i >= values.size() || !isText(values.at(*i)) || PlotStyle::isPropertyName(values.at(*i).toString()))
        return true;
    if (!PlotStyle::parseLineSpec(values.at(*i).toString(), style, error, markerAloneDrawsNoLine))
        return false;
    ++*i;
    return true;
}

bool PlotArguments::gridFits(const NVRMatrixDouble& x, const NVRMatrixDouble& y, const NVRMatrixDouble& z,
                             QString* error)
{
    const bool grids = x.rows() == z.rows() && x.cols() == z.cols() && y.rows() == z.rows() && y.cols() == z.cols();
    // For a 3×4 Z, x needs 4 values and y needs 3; their orientation is free.
    const bool vectors = isVector(x) && isVector(y) && count(x) == z.cols() && count(y) == z.rows();
    if (grids || vectors)
        return true;
    *error = QCoreApplication::translate("PlotSeries",
                                         "X and Y must be matrices of the size of Z (%1) or vectors of its column "
                                         "and row counts")
                 .arg(shape(z));
    return false;
}

bool PlotArguments::finish(PlotStyle::Kind kind, const QVariantList& values, int i, const QVariantMap& s,
                           QVariantMap* data, QString* error)
{
    // The style from the line spec is the starting point, and the name-value properties are
    // applied on top of it.
    QVariantMap style = s.value(QStringLiteral("style")).toMap();
    if (!PlotStyle::applyProperties(kind, values, i, &style, error))
        return false;
    QVariantMap series = s;
    series.remove(QStringLiteral("style"));
    // Other keys that the reader put in data, such as "levels" or "sizes", stay beside the series.
    data->insert(QStringLiteral("series"), QVariantList{series});
    data->insert(QStringLiteral("style"), style);
    return true;
}
