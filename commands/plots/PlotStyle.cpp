/*
 * Turns line specs, colours and name-value properties into checked entries of a style map.
 * applyProperties walks the pairs and hands each to applyProperty, which finds the name in one
 * table, tests that the kind of plot takes it, and lets readValue check the value by its type.
 * Colours from there and from direct callers meet in parseColor, which splits them into text and
 * numbers. A failure returns false with a translated reason in error, so error must point to a
 * string.
 */
#include "commands/plots/PlotStyle.h"

#include "commands/plots/LineSpec.h"
#include "core/CompactText.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

enum class ValueKind { Positive, Color, ColorOrNone, SurfaceColor, LineStyle, Marker, Text, Alpha };

// One bit per plot kind lets a table row list several: Line is 1, Marker 2, Patch 4, Surface 8 and
// Contour 16. A new Kind needs its bit here and in kAll, or the rows marked kAll refuse it.
constexpr unsigned kLine = 1u << int(PlotStyle::Kind::Line);
constexpr unsigned kMarker = 1u << int(PlotStyle::Kind::Marker);
constexpr unsigned kPatch = 1u << int(PlotStyle::Kind::Patch);
constexpr unsigned kSurface = 1u << int(PlotStyle::Kind::Surface);
constexpr unsigned kContour = 1u << int(PlotStyle::Kind::Contour);
constexpr unsigned kAll = kLine | kMarker | kPatch | kSurface | kContour;

struct Property {
    const char* key;   // lower case, the style map's key
    ValueKind value;
    unsigned kinds;
};

// Keys must be lower case, because findProperty lowers the typed name before it compares.
const Property kProperties[] = {
    {"linewidth", ValueKind::Positive, kAll},
    {"color", ValueKind::Color, kAll},
    {"markersize", ValueKind::Positive, kLine | kMarker},
    {"markerfacecolor", ValueKind::ColorOrNone, kLine | kMarker},
    {"markeredgecolor", ValueKind::ColorOrNone, kLine | kMarker},
    {"linestyle", ValueKind::LineStyle, kLine | kPatch | kSurface | kContour},
    {"marker", ValueKind::Marker, kLine | kMarker},
    {"displayname", ValueKind::Text, kLine | kMarker | kPatch | kSurface},
    {"facecolor", ValueKind::SurfaceColor, kPatch | kSurface},
    {"edgecolor", ValueKind::SurfaceColor, kPatch | kSurface},
    {"facealpha", ValueKind::Alpha, kPatch | kSurface},
};

const Property* findProperty(const QString& name)
{
    const QString key = name.trimmed().toLower();
    for (const Property& p : kProperties)
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("PlotStyle", text);
}

bool hexColor(const QString& text, QVariant* color)
{
    QString hex = text.mid(1);
    // The short form doubles each digit: '#f80' becomes ff8800, which gives 1, 136/255 (about
    // 0.533) and 0.
    if (hex.size() == 3)
        hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    // Other lengths stop here, so eight digits with an alpha part are refused.
    bool ok = hex.size() == 6;
    const uint value = ok ? hex.toUInt(&ok, 16) : 0;
    if (!ok)
        return false;
    *color = QVariantList{((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
    return true;
}

// Compares in lower case, but the error quotes the text as typed. 'none' is stored as a string and
// not as a triple, so readers of the style must expect both.
bool textColor(const QString& text, bool allowNone, QVariant* color, QString* error)
{
    const QString key = text.trimmed().toLower();
    if (allowNone && key == QLatin1String("none")) {
        *color = QStringLiteral("none");
        return true;
    }
    if (const LineSpec::Colour* named = LineSpec::colourNamed(key)) {
        *color = LineSpec::rgb(*named);
        return true;
    }
    if (key.startsWith(QLatin1Char('#')) && hexColor(key, color))
        return true;
    *error = tr("'%1' is not a colour: use a name such as 'red', a short code such as 'r', '#rrggbb' or an "
                "RGB triple [r g b] with values from 0 to 1")
                 .arg(text);
    return false;
}

bool numberColor(const NVRMatrixDouble& m, QVariant* color, QString* error)
{
    const std::vector<double> v = m.toStdVector();
    // A row and a column of three both pass; an empty matrix is refused as 0 values.
    if (v.size() != 3 || std::min(m.rows(), m.cols()) != 1) {
        *error = v.size() == 4 ? tr("A colour is an RGB triple [r g b]; four values (RGBA) are not accepted")
                               : tr("A colour is an RGB triple [r g b]; got %1 values").arg(v.size());
        return false;
    }
    // Components are fractions, so [255 0 0] is refused and not scaled down.
    for (double x : v) {
        if (!std::isfinite(x) || x < 0 || x > 1) {
            *error = tr("The values of an RGB triple must lie from 0 to 1");
            return false;
        }
    }
    *color = QVariantList{v[0], v[1], v[2]};
    return true;
}

bool readValue(const Property& p, const QString& name, const QVariant& value, QVariant* out, QString* error)
{
    const bool text = CompactText::isText(value);
    switch (p.value) {
    case ValueKind::Positive:
    case ValueKind::Alpha: {
        NVRMatrixDouble m;
        const bool scalar = !text && VariantValues::toMatrix(value, &m) && m.rows() * m.cols() == 1;
        const std::optional<double> d = scalar ? std::optional<double>(m(0, 0)) : VariantValues::toDouble(value);
        // Alpha includes both ends, 0 and 1, while a width or size of 0 is refused. NaN and
        // infinity fail for both.
        const bool fits = d && std::isfinite(*d) && (p.value == ValueKind::Alpha ? *d >= 0 && *d <= 1 : *d > 0);
        if (text || !fits) {
            *error = p.value == ValueKind::Alpha ? tr("The value of '%1' must be a number from 0 to 1").arg(name)
                                                 : tr("The value of '%1' must be a positive number").arg(name);
            return false;
        }
        *out = *d;
        return true;
    }
    case ValueKind::Color:
    case ValueKind::ColorOrNone:
    case ValueKind::SurfaceColor: {
        // 'flat' and 'interp' are kept as words, and only for face and edge colours; other text
        // goes on to parseColor.
        if (p.value == ValueKind::SurfaceColor && text) {
            const QString key = value.toString().trimmed().toLower();
            if (key == QLatin1String("flat") || key == QLatin1String("interp")) {
                *out = key;
                return true;
            }
        }
        // Only 'color' itself refuses 'none'; marker, face and edge colours accept it.
        return PlotStyle::parseColor(value, p.value != ValueKind::Color, out, error);
    }
    case ValueKind::LineStyle:
        if (!text || !LineSpec::isLineStyle(value.toString())) {
            *error = tr("The value of '%1' must be a line style: '-', '--', ':', '-.' or 'none'").arg(name);
            return false;
        }
        *out = value.toString().trimmed().toLower();
        return true;
    case ValueKind::Marker: {
        // A value that is no text becomes an empty marker, so one test refuses it together with an
        // unknown name.
        const QString marker = text ? LineSpec::markerNamed(value.toString()) : QString();
        if (marker.isEmpty()) {
            *error = tr("The value of '%1' must be a marker such as 'o', '+', '*', '.', 'x', 's', 'd', '^' or "
                        "'none'")
                         .arg(name);
            return false;
        }
        *out = marker;
        return true;
    }
    case ValueKind::Text:
        if (!text) {
            *error = tr("The value of '%1' must be text").arg(name);
            return false;
        }
        *out = value.toString();
        return true;
    }
    return false;
}

} // namespace

// The line style is always settled anew, while marker and colour change only when spec names them.
// After '--', a spec of 'r' removes the line style and sets the colour; 'o' stores the line style
// 'none' and the marker.
bool PlotStyle::parseLineSpec(const QString& spec, QVariantMap* style, QString* error, bool markerAloneDrawsNoLine)
{
    LineSpec::Parts parts;
    if (!LineSpec::read(spec, &parts, error))
        return false;
    // A marker alone draws no line between the points (plot's rule; a stem
    // keeps its stems).
    if (parts.line.isEmpty() && !parts.marker.isEmpty() && markerAloneDrawsNoLine)
        style->insert(QStringLiteral("linestyle"), QStringLiteral("none"));
    else if (!parts.line.isEmpty())
        style->insert(QStringLiteral("linestyle"), parts.line);
    else
        style->remove(QStringLiteral("linestyle"));
    if (!parts.marker.isEmpty())
        style->insert(QStringLiteral("marker"), parts.marker);
    if (parts.color.isValid())
        style->insert(QStringLiteral("color"), parts.color);
    return true;
}

bool PlotStyle::parseColor(const QVariant& value, bool allowNone, QVariant* color, QString* error)
{
    if (CompactText::isText(value))
        return textColor(value.toString(), allowNone, color, error);
    NVRMatrixDouble m;
    if (VariantValues::toMatrix(value, &m))
        return numberColor(m, color, error);
    *error = tr("A colour is a name, a short code or an RGB triple [r g b]");
    return false;
}

bool PlotStyle::isPropertyName(const QString& name)
{
    return findProperty(name) != nullptr;
}

bool PlotStyle::applyProperty(Kind kind, const QString& name, const QVariant& value, QVariantMap* style,
                              QString* error)
{
    const Property* p = findProperty(name);
    if (!p) {
        *error = tr("Unknown property '%1'").arg(name);
        return false;
    }
    // The mask of 'linestyle' is 1 + 4 + 8 + 16 = 29, which lacks the Marker bit 2, so a Marker
    // series refuses it.
    if (!(p->kinds & (1u << int(kind)))) {
        *error = tr("This kind of plot has no property '%1'").arg(name);
        return false;
    }
    // The value is read into a variable of its own, so a refused value leaves the style as it was.
    QVariant checked;
    if (!readValue(*p, name, value, &checked, error))
        return false;
    // Storing under the table's key makes 'LineWidth' and 'linewidth' one entry, where the later
    // value wins.
    style->insert(QLatin1String(p->key), checked);
    return true;
}

// Pairs read before a bad one stay in style, so after false the map may be partly filled. With
// from at or past the end there is nothing to read and the result is true.
bool PlotStyle::applyProperties(Kind kind, const QVariantList& values, int from, QVariantMap* style, QString* error)
{
    for (int i = from; i < values.size(); i += 2) {
        const QVariant& name = values.at(i);
        if (!CompactText::isText(name)) {
            *error = tr("Expected a property name at argument %1").arg(i + 1);
            return false;
        }
        // A last name without a value is still looked up, so a misspelt name is reported as
        // unknown and not as lacking a value.
        if (i + 1 >= values.size()) {
            *error = isPropertyName(name.toString()) ? tr("Property '%1' has no value").arg(name.toString())
                                                     : tr("Unknown property '%1'").arg(name.toString());
            return false;
        }
        if (!applyProperty(kind, name.toString(), values.at(i + 1), style, error))
            return false;
    }
    return true;
}
