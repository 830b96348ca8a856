/*
 * Splits a line spec into line style, marker and colour, and answers single property values from
 * the same tables. read() scans left to right and tries the longest spellings first: long names,
 * then two-character styles, then single characters. A part given twice or a character that fits
 * nothing refuses the whole spec, and the caller's Parts is written only on success.
 */
#include "commands/plots/LineSpec.h"

#include <QCoreApplication>
#include <QVariantList>

namespace {

// Long names first where a spec is read: none of them is a run of valid
// letters, so the longest match is the only one.
bool startsWithName(const QString& spec, int at, const char* name)
{
    // mid() returns fewer characters near the end of the spec, so a cut-off name such as "re" does
    // not match "red".
    const QLatin1String n(name);
    return spec.mid(at, n.size()).compare(n, Qt::CaseInsensitive) == 0;
}

// Sets `slot` once; a second setting of the same part refuses the spec.
bool setOnce(QString* slot, const QString& value)
{
    // Emptiness marks a part as not yet given, so the values passed in must not be empty.
    if (!slot->isEmpty())
        return false;
    *slot = value;
    return true;
}

} // namespace

const std::vector<LineSpec::Colour>& LineSpec::colours()
{
    static const std::vector<Colour> table = {
        {"red", 'r', 1, 0, 0},     {"green", 'g', 0, 1, 0},   {"blue", 'b', 0, 0, 1},
        {"cyan", 'c', 0, 1, 1},    {"magenta", 'm', 1, 0, 1}, {"yellow", 'y', 1, 1, 0},
        {"black", 'k', 0, 0, 0},   {"white", 'w', 1, 1, 1},
    };
    return table;
}

// The drawn spelling can differ from the letter: d becomes "D", because matplotlib draws "d" as a
// thin diamond.
const std::vector<LineSpec::Marker>& LineSpec::markers()
{
    static const std::vector<Marker> table = {
        {'o', nullptr, "o"},   {'+', nullptr, "+"}, {'*', nullptr, "*"},         {'.', nullptr, "."},
        {'x', nullptr, "x"},   {'s', "square", "s"}, {'d', "diamond", "D"},      {'^', nullptr, "^"},
        {'v', nullptr, "v"},   {'>', nullptr, ">"}, {'<', nullptr, "<"},         {'p', "pentagram", "p"},
        {'h', "hexagram", "h"},
    };
    return table;
}

const QStringList& LineSpec::lineStyles()
{
    static const QStringList styles{QStringLiteral("-"), QStringLiteral("--"), QStringLiteral(":"),
                                    QStringLiteral("-.")};
    return styles;
}

QVariant LineSpec::rgb(const Colour& c)
{
    return QVariantList{c.r, c.g, c.b};
}

// Blanks around the text and letter case are ignored, so " K " finds black. The pointer refers to
// the static table and stays valid.
const LineSpec::Colour* LineSpec::colourNamed(const QString& text)
{
    const QString key = text.trimmed();
    for (const Colour& c : colours())
        if (key.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0
            || (key.size() == 1 && key.at(0).toLower() == QLatin1Char(c.code)))
            return &c;
    return nullptr;
}

QString LineSpec::markerNamed(const QString& text)
{
    const QString key = text.trimmed().toLower();
    for (const Marker& m : markers())
        if ((key.size() == 1 && key.at(0) == QLatin1Char(m.letter)) || (m.name && key == QLatin1String(m.name)))
            return QLatin1String(m.drawn);
    // Property values only: the bar markers and no marker.
    if (key == QLatin1String("_") || key == QLatin1String("|") || key == QLatin1String("none"))
        return key;
    return {};
}

bool LineSpec::isLineStyle(const QString& text)
{
    const QString key = text.trimmed().toLower();
    return lineStyles().contains(key) || key == QLatin1String("none");
}

// 'r--o' reads r as red at 0, "--" as the line at 1 and o as the marker at 3.
bool LineSpec::read(const QString& spec, Parts* out, QString* error)
{
    Parts parts;
    QString colourName;
    bool ok = !spec.isEmpty();
    for (int i = 0; ok && i < spec.size();) {
        const Colour* colour = nullptr;
        // Names come before letters; otherwise "black" would start as b, blue, and then fail at l.
        for (const Colour& c : colours())
            if (startsWithName(spec, i, c.name))
                colour = &c;
        if (colour) {
            // The colour's name is tracked apart from its value because setOnce() works on
            // strings. In 'rb' the second colour is refused.
            ok = setOnce(&colourName, QLatin1String(colour->name));
            parts.color = rgb(*colour);
            i += int(qstrlen(colour->name));
            continue;
        }
        const Marker* named = nullptr;
        for (const Marker& m : markers())
            if (m.name && startsWithName(spec, i, m.name))
                named = &m;
        if (named) {
            ok = setOnce(&parts.marker, QLatin1String(named->drawn));
            i += int(qstrlen(named->name));
            continue;
        }
        // Tested before the single "-", or "--" would count as two line styles and "-." as a line
        // plus a point marker.
        const QString two = spec.mid(i, 2);
        if (two == QLatin1String("--") || two == QLatin1String("-.")) {
            ok = setOnce(&parts.line, two);
            i += 2;
            continue;
        }
        // colourNamed() ignores case, so the lower-case test below is what keeps 'R' from being
        // read as red. Colour and marker letters do not overlap, so trying colours first hides no
        // marker.
        const QChar c = spec.at(i);
        if (c == QLatin1Char('-') || c == QLatin1Char(':')) {
            ok = setOnce(&parts.line, QString(c));
        } else if (const Colour* code = c.isLower() && c.isLetter() ? colourNamed(QString(c)) : nullptr) {
            ok = setOnce(&colourName, QLatin1String(code->name));
            parts.color = rgb(*code);
        } else {
            const Marker* letter = nullptr;
            for (const Marker& m : markers())
                if (c == QLatin1Char(m.letter))
                    letter = &m;
            ok = letter && setOnce(&parts.marker, QLatin1String(letter->drawn));
        }
        // Advances past single characters; the longer matches above have already moved i
        // themselves.
        ++i;
    }
    if (!ok) {
        *error = QCoreApplication::translate("PlotStyle", "'%1' is neither a line style (such as 'r--o') nor a property name")
                     .arg(spec);
        return false;
    }
    *out = parts;
    return true;
}
