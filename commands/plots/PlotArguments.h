#pragma once
#include "commands/plots/PlotStyle.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class NVRMatrixDouble;

// The small readers every drawing command's arguments share: numbers out of
// evaluated values, sizes in messages, a line style in its place and the
// name-value properties that end a call.
class PlotArguments
{
public:
    static bool isText(const QVariant& v);
    static qint64 count(const NVRMatrixDouble& m);
    static bool isVector(const NVRMatrixDouble& m);
    // "3×4", as messages name a size.
    static QString shape(const NVRMatrixDouble& m);
    static QVariant asValue(const NVRMatrixDouble& m);
    // A real matrix or scalar; false with the reason otherwise.
    static bool matrixOf(const QVariant& v, NVRMatrixDouble* m, QString* error);
    // The leading numeric arguments (at most `most`) from values[*i]; stops at the first text.
    // With `imaginary`, complex data is taken: its real part in `out` and its
    // imaginary part there (an empty matrix for real data); otherwise refused.
    static bool numericArgs(const QVariantList& values, int* i, int most, QList<NVRMatrixDouble>* out,
                            QString* error, QList<NVRMatrixDouble>* imaginary = nullptr);
    // The warning of data whose imaginary parts a drawing leaves out.
    static QString imaginaryPartsIgnored();
    // A text in a line-style position: a property name ends the series,
    // anything else must be a line style.
    static bool takeSpec(const QVariantList& values, int* i, QVariantMap* style, QString* error,
                         bool markerAloneDrawsNoLine = true);
    // X and Y of a grid drawing: matrices of the size of Z, or vectors of
    // its column and row counts.
    static bool gridFits(const NVRMatrixDouble& x, const NVRMatrixDouble& y, const NVRMatrixDouble& z,
                         QString* error);
    // The one series `s` with the properties from values[i] on: {"series": [s], "style": {...}}.
    static bool finish(PlotStyle::Kind kind, const QVariantList& values, int i, const QVariantMap& s,
                       QVariantMap* data, QString* error);
};
