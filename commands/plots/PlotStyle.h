#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The look of a drawn series, read and checked here before anything reaches
// Python: line styles ('r--o') and name-value properties
// ('LineWidth', 2). A style is a map of lower-case property names to checked
// values: colours as [r, g, b] in 0..1 or "none", line styles and markers in
// matplotlib's spelling, widths and sizes as positive numbers, labels as
// text. The figure exchange only maps these names to matplotlib's.
class PlotStyle
{
public:
    // Which properties a series accepts.
    enum class Kind { Line, Marker, Patch, Surface, Contour };

    // False (with the reason) when spec is not a line style (read by
    // LineSpec). A marker alone sets the line style "none" unless the
    // drawing keeps its lines (a stem's stems).
    static bool parseLineSpec(const QString& spec, QVariantMap* style, QString* error,
                              bool markerAloneDrawsNoLine = true);

    // A colour name ('red'), short code ('r'), '#rrggbb' or an RGB triple
    // in 0..1; with allowNone also 'none'. False with the reason otherwise.
    static bool parseColor(const QVariant& value, bool allowNone, QVariant* color, QString* error);

    // True when name (any letter case) is a property some series accepts.
    static bool isPropertyName(const QString& name);

    // Checks one name-value pair for a series of this kind and adds it.
    static bool applyProperty(Kind kind, const QString& name, const QVariant& value, QVariantMap* style,
                              QString* error);

    // Reads name-value pairs from values[from..]; false at the first bad one.
    static bool applyProperties(Kind kind, const QVariantList& values, int from, QVariantMap* style,
                                QString* error);
};
