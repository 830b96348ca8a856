/*
 * Turns the evaluated arguments of a drawing command into the map that is drawn from, or into an
 * error text. PlotSeries::read picks a reader by command name; the reader takes the leading
 * numbers, checks their sizes, takes flags and a line style, and leaves the rest to be read as
 * name-value properties. The result holds "series", a list of maps with the data, and "style",
 * with extras such as "sizes", "levels", "bins" or "warning" beside them. A reader that returns
 * false has set *error and may have left data partly filled, so the caller must not draw from it.
 */
#include "commands/plots/PlotSeries.h"

#include "commands/plots/FieldSeries.h"
#include "commands/plots/PlotArguments.h"
#include "commands/plots/PlotStyle.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using Kind = PlotStyle::Kind;
using A = PlotArguments;

// Uses the "PlotSeries" context, the same as PlotArguments, so the messages of both are translated
// together.
QString tr(const char* text)
{
    return QCoreApplication::translate("PlotSeries", text);
}

// plot's pairing: vectors of one length, a vector along one side of a
// matrix, or two matrices of one size.
bool pairs(const NVRMatrixDouble& x, const NVRMatrixDouble& y)
{
    // Two empty matrices pair whatever their shapes, such as 0×0 with 0×3, so drawing no points is
    // not an error.
    if (A::count(x) == 0 && A::count(y) == 0)
        return true;
    // Orientation does not matter between vectors: 1×5 pairs with 5×1.
    if (A::isVector(x) && A::isVector(y))
        return A::count(x) == A::count(y);
    // Three x values fit a 3×4 y by its rows, and four fit it by its columns.
    if (A::isVector(x))
        return A::count(x) == y.rows() || A::count(x) == y.cols();
    if (A::isVector(y))
        return A::count(y) == x.rows() || A::count(y) == x.cols();
    return x.rows() == y.rows() && x.cols() == y.cols();
}

// The group must not be empty, since the first matrix is the measure for the others. Vectors are
// compared by length and may differ in orientation; once a matrix is involved, rows and columns
// must agree, so 1×4 does not match 2×2.
bool sameLength(const QList<NVRMatrixDouble>& group, QString* error)
{
    for (const NVRMatrixDouble& m : group) {
        const bool ok = (A::isVector(m) && A::isVector(group.first())) ? A::count(m) == A::count(group.first())
                                                                  : m.rows() == group.first().rows() &&
                                                                        m.cols() == group.first().cols();
        if (!ok) {
            *error = tr("The data arguments must have matching sizes (%1 and %2)").arg(A::shape(group.first()), A::shape(m));
            return false;
        }
    }
    return true;
}

// The language's warning when any of the data read had imaginary parts,
// of which only the real parts are drawn.
void warnOfRealParts(const QList<NVRMatrixDouble>& imaginary, QVariantMap* data)
{
    for (const NVRMatrixDouble& im : imaginary)
        if (A::count(im) > 0)
            data->insert(QStringLiteral("warning"), A::imaginaryPartsIgnored());
}

// Reads plot (dims 2) and plot3 (dims 3), which may hold several series in one call. plot(x1, y1,
// 'r', x2, y2) gives two entries in "series", the first with its own style from 'r' and the second
// with an empty one. The properties that end the call go into the shared "style" instead.
bool readLines(int dims, const QVariantList& values, QVariantMap* data, QString* error)
{
    static const char* const axes[] = {"x", "y", "z"};
    QVariantList series;
    int i = 0;
    // Gathered over the whole call, so one warning covers several complex series.
    bool realPartsTaken = false;
    // The value at i is a number here, so numericArgs takes at least one or fails, and the loop
    // moves forward. A text left at this point starts the properties.
    while (i < values.size() && !A::isText(values.at(i))) {
        QList<NVRMatrixDouble> group;
        QList<NVRMatrixDouble> imaginary;
        if (!A::numericArgs(values, &i, dims, &group, error, dims == 2 ? &imaginary : nullptr))
            return false;
        if (group.size() == 1 && A::count(imaginary.first()) > 0) {
            // plot(z): the real parts against the imaginary ones.
            group << imaginary.first();
        } else {
            // In plot(x, z) with complex z the imaginary parts are not drawn, which calls for the
            // warning.
            for (const NVRMatrixDouble& im : imaginary)
                realPartsTaken = realPartsTaken || A::count(im) > 0;
        }
        QVariantMap s;
        if (dims == 3) {
            if (group.size() != 3) {
                *error = tr("plot3 needs x, y and z data");
                return false;
            }
            if (!sameLength(group, error))
                return false;
        } else if (group.size() == 2 && !pairs(group.at(0), group.at(1))) {
            *error = tr("The lengths of x and y do not match (%1 and %2)").arg(A::shape(group.at(0)), A::shape(group.at(1)));
            return false;
        }
        // A single argument is y data, so its key starts at axes[1]. With two or three arguments
        // the keys start at "x".
        const int first = group.size() == 1 ? 1 : 0;
        for (int k = 0; k < group.size(); ++k)
            s.insert(QLatin1String(axes[first + k]), A::asValue(group.at(k)));
        QVariantMap style;
        // A property name is left unread, and as a text it then ends the loop.
        if (!A::takeSpec(values, &i, &style, error))
            return false;
        s.insert(QStringLiteral("style"), style);
        series << s;
    }
    // Reached with no values at all, or when the call begins with a text.
    if (series.isEmpty()) {
        *error = tr("No data to plot");
        return false;
    }
    QVariantMap style;
    // i stands on the first text that no series took, or at the end of the values.
    if (!PlotStyle::applyProperties(Kind::Line, values, i, &style, error))
        return false;
    data->insert(QStringLiteral("series"), series);
    data->insert(QStringLiteral("style"), style);
    if (realPartsTaken)
        data->insert(QStringLiteral("warning"), A::imaginaryPartsIgnored());
    return true;
}

// One x/y series: (y) or (x, y) with matching vector lengths; `more` further
// numeric arguments may follow (a width, bins).
bool readXY(const QVariantList& values, int* i, QVariantMap* s, QList<NVRMatrixDouble>* extra, int more,
            QString* error, QList<NVRMatrixDouble>* imaginary = nullptr)
{
    QList<NVRMatrixDouble> group;
    // The limit leaves room for the x and y pair plus the extra numbers that the caller allows.
    if (!A::numericArgs(values, i, 2 + more, &group, error, imaginary))
        return false;
    if (group.isEmpty()) {
        *error = tr("No data to plot");
        return false;
    }
    // A scalar second argument after a longer vector is not x data.
    const bool pair = group.size() >= 2 && !(A::count(group.at(1)) == 1 && A::count(group.at(0)) > 1);
    // bar(y, 0.5) with five values in y is not a pair, so 0.5 goes to extra as the width. bar(3,
    // 0.5) is a pair, because the first argument is a scalar too, and draws 0.5 at x = 3.
    if (pair && !pairs(group.at(0), group.at(1))) {
        *error = tr("The lengths of x and y do not match (%1 and %2)").arg(A::shape(group.at(0)), A::shape(group.at(1)));
        return false;
    }
    if (pair)
        s->insert(QStringLiteral("x"), A::asValue(group.at(0)));
    s->insert(QStringLiteral("y"), A::asValue(group.at(pair ? 1 : 0)));
    *extra = group.mid(pair ? 2 : 1);
    return true;
}

// Each flag found is stored in data under its lower-case name with the value true. Reading stops
// at the first text that is not a flag, so calling this where no flag stands changes nothing.
bool readFlags(const QVariantList& values, int* i, const QStringList& flags, QVariantMap* data)
{
    while (*i < values.size() && A::isText(values.at(*i)) && flags.contains(values.at(*i).toString().toLower())) {
        data->insert(values.at(*i).toString().toLower(), true);
        ++*i;
    }
    return true;
}

// Both commands take one x/y series and a line style; stem also takes the word 'filled', before or
// after the style.
bool readStemOrStairs(const QString& command, const QVariantList& values, QVariantMap* data, QString* error)
{
    int i = 0;
    QVariantMap s;
    QList<NVRMatrixDouble> extra;
    QList<NVRMatrixDouble> imaginary;
    const bool stem = command == QLatin1String("stem");
    // Complex data draws the real parts, with the warning.
    if (!readXY(values, &i, &s, &extra, 0, error, &imaginary))
        return false;
    // readXY was given no room for further numbers, so this catches a scalar after a longer
    // vector, as in stem(y, 5).
    if (!extra.isEmpty()) {
        *error = tr("Too many data arguments");
        return false;
    }
    warnOfRealParts(imaginary, data);
    QVariantMap style;
    // Must come before takeSpec, which would try to parse the word as a line style.
    if (stem)
        readFlags(values, &i, {QStringLiteral("filled")}, data);
    // The last argument is false for stem and true for stairs, so a marker given alone is parsed
    // differently for the two.
    if (!A::takeSpec(values, &i, &style, error, !stem))
        return false;
    if (command == QLatin1String("stem"))
        readFlags(values, &i, {QStringLiteral("filled")}, data);
    s.insert(QStringLiteral("style"), style);
    return A::finish(Kind::Line, values, i, s, data, error);
}

// Reads scatter (dims 2) and scatter3 (dims 3): the coordinates, then optional marker sizes, then
// optional colours. For scatter these are group entries 2 and 3, for scatter3 entries 3 and 4.
bool readScatter(int dims, const QVariantList& values, QVariantMap* data, QString* error)
{
    static const char* const axes[] = {"x", "y", "z"};
    int i = 0;
    QList<NVRMatrixDouble> group;
    QList<NVRMatrixDouble> imaginary;
    if (!A::numericArgs(values, &i, dims + 2, &group, error, &imaginary))
        return false;
    warnOfRealParts(imaginary, data);
    bool ok = group.size() >= dims;
    // ok in the loop condition stops at the first bad coordinate, and keeps group.at(k) from being
    // called when there are too few arguments.
    for (int k = 0; ok && k < dims; ++k)
        ok = A::isVector(group.at(k)) && A::count(group.at(k)) == A::count(group.at(0));
    if (!ok) {
        *error = dims == 3 ? tr("scatter3 needs x, y and z vectors of one length")
                           : tr("scatter needs x and y vectors of one length");
        return false;
    }
    const qint64 n = A::count(group.at(0));
    QVariantMap s;
    for (int k = 0; k < dims; ++k)
        s.insert(QLatin1String(axes[k]), A::asValue(group.at(k)));
    QVariantMap style;
    // An empty size argument is passed over, so scatter(x, y, [], c) can give colours without
    // sizes.
    if (group.size() >= dims + 1 && A::count(group.at(dims)) > 0) {
        const NVRMatrixDouble& sz = group.at(dims);
        for (double v : sz.toStdVector()) {
            // Written as !(v > 0) so that NaN is refused too, since a comparison with NaN is
            // false. Infinity needs the isfinite test. One size serves the whole series; otherwise
            // there must be n of them.
            if (!(v > 0) || !std::isfinite(v) || (A::count(sz) != 1 && A::count(sz) != n)) {
                *error = tr("Marker sizes must be positive numbers, one or one per point");
                return false;
            }
        }
        data->insert(QStringLiteral("sizes"), A::asValue(sz));
    }
    if (group.size() == dims + 2) {
        const NVRMatrixDouble& c = group.at(dims + 1);
        // One value per point becomes colour data. With three points, three values would fit both
        // readings, and they are taken as one colour, so [1 0 0] colours the whole series.
        if (A::count(c) == n && A::isVector(c) && n != 3) {
            data->insert(QStringLiteral("cdata"), A::asValue(c));
        } else {
            QVariant color;
            if (!PlotStyle::parseColor(A::asValue(c), false, &color, error))
                return false;
            style.insert(QStringLiteral("color"), color);
        }
    }
    readFlags(values, &i, {QStringLiteral("filled")}, data);
    // Several style texts may follow one another, and they add to the same style map. 'filled' is
    // looked for again after each, so its place among them is free.
    while (i < values.size() && A::isText(values.at(i)) && !PlotStyle::isPropertyName(values.at(i).toString())) {
        if (!PlotStyle::parseLineSpec(values.at(i).toString(), &style, error))
            return false;
        // A scatter series has markers and no joining line, so the line part of the spec is
        // dropped.
        style.remove(QStringLiteral("linestyle"));
        ++i;
        readFlags(values, &i, {QStringLiteral("filled")}, data);
    }
    s.insert(QStringLiteral("style"), style);
    return A::finish(Kind::Marker, values, i, s, data, error);
}

// errorbar(y, err), errorbar(x, y, err) or errorbar(x, y, neg, pos).
bool readErrorbar(const QVariantList& values, QVariantMap* data, QString* error)
{
    int i = 0;
    QList<NVRMatrixDouble> group;
    // Called without an imaginary list, so complex data is not split into parts here.
    if (!A::numericArgs(values, &i, 4, &group, error))
        return false;
    if (group.size() < 2) {
        *error = tr("errorbar needs y and the error lengths");
        return false;
    }
    for (const NVRMatrixDouble& m : group) {
        if (!A::isVector(m) || A::count(m) != A::count(group.first())) {
            *error = tr("The data and error lengths must be vectors of one length");
            return false;
        }
    }
    QVariantMap s;
    // Two arguments are y and the error, so y is at 0; with three or four, x comes first and y is
    // at 1.
    const int y = group.size() == 2 ? 0 : 1;
    if (y == 1)
        s.insert(QStringLiteral("x"), A::asValue(group.at(0)));
    s.insert(QStringLiteral("y"), A::asValue(group.at(y)));
    s.insert(QStringLiteral("neg"), A::asValue(group.at(y + 1)));
    // With four arguments the upper lengths are entry 3. With two or three there is one error
    // vector, and it serves as both "neg" and "pos".
    s.insert(QStringLiteral("pos"), A::asValue(group.at(group.size() == 4 ? 3 : y + 1)));
    QVariantMap style;
    if (!A::takeSpec(values, &i, &style, error))
        return false;
    s.insert(QStringLiteral("style"), style);
    return A::finish(Kind::Line, values, i, s, data, error);
}

// contour(Z), contour(X, Y, Z), with a level count or level values after.
bool readContour(const QVariantList& values, QVariantMap* data, QString* error)
{
    int i = 0;
    QList<NVRMatrixDouble> group;
    if (!A::numericArgs(values, &i, 4, &group, error))
        return false;
    // Three or four numbers begin with X and Y; one or two begin with Z.
    const bool grid = group.size() >= 3;
    if (group.isEmpty()) {
        *error = tr("A contour plot needs Z, or X, Y and Z");
        return false;
    }
    // z refers into group, so group must not be changed while z is in use.
    const NVRMatrixDouble& z = group.at(grid ? 2 : 0);
    if (z.rows() < 2 || z.cols() < 2) {
        *error = tr("Z must be a matrix with at least two rows and two columns");
        return false;
    }
    QVariantMap s{{QStringLiteral("z"), A::asValue(z)}};
    if (grid) {
        if (!A::gridFits(group.at(0), group.at(1), z, error))
            return false;
        s.insert(QStringLiteral("x"), A::asValue(group.at(0)));
        s.insert(QStringLiteral("y"), A::asValue(group.at(1)));
    }
    // The levels are the last number in both forms: entry 1 after Z alone, entry 3 after X, Y and
    // Z.
    if (group.size() == (grid ? 4 : 2)) {
        const NVRMatrixDouble& levels = group.last();
        // A single number is how many levels to draw, and several are the level values themselves:
        // contour(Z, 10) sets "levels" to 10, contour(Z, [1 2 5]) sets "values".
        if (A::count(levels) == 1) {
            const double n = levels(0, 0);
            // The negated test refuses NaN. Infinity equals its own floor, so it is the upper
            // bound that stops it.
            if (!(n >= 1) || n != std::floor(n) || n > 1000) {
                *error = tr("The number of contour levels must be a whole number from 1 to 1000");
                return false;
            }
            data->insert(QStringLiteral("levels"), n);
        } else {
            data->insert(QStringLiteral("values"), A::asValue(levels));
        }
    }
    QVariantMap style;
    if (!A::takeSpec(values, &i, &style, error))
        return false;
    // A line spec may name a marker as well, which is dropped here so that just the line settings
    // and colour go on.
    style.remove(QStringLiteral("marker"));
    s.insert(QStringLiteral("style"), style);
    return A::finish(Kind::Contour, values, i, s, data, error);
}

// Reads bar, area, hist and histogram, which are drawn as filled patches. The number after the
// data means something different in each: a width for bar, bins for the histograms, and an error
// for area.
bool readBarLike(const QString& command, const QVariantList& values, QVariantMap* data, QString* error)
{
    int i = 0;
    QVariantMap s;
    QList<NVRMatrixDouble> extra;
    const bool hist = command == QLatin1String("hist") || command == QLatin1String("histogram");
    if (hist) {
        QList<NVRMatrixDouble> group;
        // The histograms do not go through readXY, because it would take data and centres of equal
        // length for an x and y pair.
        if (!A::numericArgs(values, &i, 2, &group, error))
            return false;
        if (group.isEmpty()) {
            *error = tr("No data to plot");
            return false;
        }
        s.insert(QStringLiteral("y"), A::asValue(group.at(0)));
        extra = group.mid(1);
    } else {
        // A bar of complex data draws the real parts, with the warning.
        QList<NVRMatrixDouble> imaginary;
        const bool bar = command == QLatin1String("bar");
        // bar alone may have a third number, the width, and alone has complex data split into
        // parts.
        if (!readXY(values, &i, &s, &extra, bar ? 1 : 0, error, bar ? &imaginary : nullptr))
            return false;
        warnOfRealParts(imaginary, data);
    }
    if (!extra.isEmpty() && command == QLatin1String("area")) {
        *error = tr("Too many data arguments");
        return false;
    }
    if (!extra.isEmpty()) {
        const NVRMatrixDouble& e = extra.first();
        // Several numbers are bin edges for histogram but bin centres for hist. One number is the
        // count of bins for both, so hist(data, 20) stores "bins" as 20.
        if (command == QLatin1String("histogram") && A::count(e) > 1) {
            data->insert(QStringLiteral("edges"), A::asValue(e));
        } else if (hist && A::count(e) == 1) {
            const double b = e(0, 0);
            // NaN fails the first test, a fraction such as 2.5 the second, and infinity the last.
            if (!(b >= 1) || b != std::floor(b) || b > 1e6) {
                *error = tr("The number of bins must be a positive whole number");
                return false;
            }
            data->insert(QStringLiteral("bins"), b);
        } else if (hist) {
            data->insert(QStringLiteral("centers"), A::asValue(e));
        } else if (A::count(e) != 1 || !(e(0, 0) > 0) || !std::isfinite(e(0, 0))) {
            *error = tr("The bar width must be a positive number");
            return false;
        } else {
            data->insert(QStringLiteral("width"), e(0, 0));
        }
    }
    QVariantMap style;
    // The text after the numbers of a bar is a colour for its face, not a line style, hence
    // parseColor instead of takeSpec. A property name is left for finish.
    if (command == QLatin1String("bar") && i < values.size() && A::isText(values.at(i))
        && !PlotStyle::isPropertyName(values.at(i).toString())) {
        QVariant color;
        if (!PlotStyle::parseColor(values.at(i), false, &color, error))
            return false;
        style.insert(QStringLiteral("facecolor"), color);
        ++i;
    }
    s.insert(QStringLiteral("style"), style);
    return A::finish(Kind::Patch, values, i, s, data, error);
}

bool readSurface(const QVariantList& values, QVariantMap* data, QString* error)
{
    int i = 0;
    QList<NVRMatrixDouble> group;
    if (!A::numericArgs(values, &i, 3, &group, error))
        return false;
    // Two numbers could not be told apart as coordinates and heights, so they are refused.
    if (group.size() != 1 && group.size() != 3) {
        *error = tr("A surface needs Z, or X, Y and Z");
        return false;
    }
    // The last entry is Z in both forms, at 0 or at 2.
    const NVRMatrixDouble& z = group.last();
    if (z.rows() < 2 || z.cols() < 2) {
        *error = tr("Z must be a matrix with at least two rows and two columns");
        return false;
    }
    QVariantMap s{{QStringLiteral("z"), A::asValue(z)}};
    if (group.size() == 3) {
        if (!A::gridFits(group.at(0), group.at(1), z, error))
            return false;
        s.insert(QStringLiteral("x"), A::asValue(group.at(0)));
        s.insert(QStringLiteral("y"), A::asValue(group.at(1)));
    }
    // No line style is read for a surface, so its style comes from the name-value properties
    // alone.
    return A::finish(Kind::Surface, values, i, s, data, error);
}

} // namespace

// The match is exact and case-sensitive. A command added to read needs its name here as well,
// unless FieldSeries claims it.
bool PlotSeries::isDrawingCommand(const QString& command)
{
    static const QStringList names{"plot", "plot_session", "plot3", "scatter", "scatter3", "bar", "hist",
                                   "histogram", "area", "stem", "stairs", "surf", "mesh", "pcolor", "contour", "errorbar"};
    return names.contains(command) || FieldSeries::isFieldCommand(command);
}

bool PlotSeries::read(const QString& command, const QVariantList& values, QVariantMap* data, QString* error)
{
    if (command == QLatin1String("plot") || command == QLatin1String("plot_session"))
        return readLines(2, values, data, error);
    if (command == QLatin1String("plot3"))
        return readLines(3, values, data, error);
    // Asked before the branches below, so a name that FieldSeries claims does not reach them.
    if (FieldSeries::isFieldCommand(command))
        return FieldSeries::read(command, values, data, error);
    if (command == QLatin1String("scatter") || command == QLatin1String("scatter3"))
        return readScatter(command == QLatin1String("scatter") ? 2 : 3, values, data, error);
    if (command == QLatin1String("errorbar"))
        return readErrorbar(values, data, error);
    if (command == QLatin1String("contour"))
        return readContour(values, data, error);
    if (command == QLatin1String("stem") || command == QLatin1String("stairs"))
        return readStemOrStairs(command, values, data, error);
    if (command == QLatin1String("surf") || command == QLatin1String("mesh") || command == QLatin1String("pcolor"))
        return readSurface(values, data, error);
    // bar, hist, histogram and area end here, as does a name that no branch above knows.
    return readBarLike(command, values, data, error);
}
