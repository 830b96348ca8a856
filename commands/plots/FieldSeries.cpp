/*
 * Checks the arguments of six drawing commands and packs them into a map with a "series" list plus
 * optional entries such as "clim", "scale" and "labels". FieldSeries::read picks a reader by
 * command name, and the reader leans on PlotArguments for conversion and shape tests. A reader
 * that refuses its input returns false with a translated message in *error. Entries may already be
 * in the map by then, so a caller must not draw from it after false.
 */
#include "commands/plots/FieldSeries.h"

#include "commands/plots/PlotArguments.h"
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using A = PlotArguments;
using Kind = PlotStyle::Kind;

bool nonEmpty(const NVRMatrixDouble& m, QString* error)
{
    if (A::count(m) > 0)
        return true;
    *error = QCoreApplication::translate("FieldSeries", "No data to plot");
    return false;
}

// [low high] with low < high: the colour limits of an image.
bool colourLimits(const NVRMatrixDouble& m, QVariantMap* data, QString* error)
{
    // The count is tested first so that both elements exist. The negated comparison refuses NaN as
    // well as [5 2] and [3 3].
    if (A::count(m) != 2 || !(m.toStdVector()[0] < m.toStdVector()[1])) {
        *error = QCoreApplication::translate("FieldSeries", "The colour limits must be [low high] with low < high");
        return false;
    }
    data->insert(QStringLiteral("clim"), QVariantList{m.toStdVector()[0], m.toStdVector()[1]});
    return true;
}

// imagesc(C), imagesc(x, y, C), imagesc(..., [low high]); image alike
// without limits; imshow(I), imshow(I, [low high]), imshow(I, []).
bool readImage(const QString& command, const QVariantList& values, QVariantMap* data, QString* error)
{
    // i is the position in values and moves past the numeric arguments taken into group; whatever
    // remains from i on has not been read.
    int i = 0;
    QList<NVRMatrixDouble> group;
    if (!A::numericArgs(values, &i, 4, &group, error))
        return false;
    const bool imshow = command == QLatin1String("imshow");
    const int limits = command == QLatin1String("image") ? 0 : 1;
    // With three or more numbers x and y come first and C is third. With two, as in imagesc(C, [0
    // 1]), C is first and the second is read as limits.
    const bool placed = !imshow && group.size() >= 3;
    // The largest group is 2 for imshow (1 + 1), 3 for image (3 + 0) and 4 for imagesc (3 + 1). An
    // argument left over after the numbers is refused too.
    if (group.isEmpty() || group.size() > (imshow ? 1 : 3) + limits || i < values.size()) {
        *error = imshow ? QCoreApplication::translate("FieldSeries", "imshow takes an image and optionally [low high]")
                        : QCoreApplication::translate("FieldSeries", "%1 takes C, or x, y and C").arg(command);
        return false;
    }
    const NVRMatrixDouble& c = group.at(placed ? 2 : 0);
    if (!nonEmpty(c, error))
        return false;
    QVariantMap s{{QStringLiteral("z"), A::asValue(c)}};
    if (placed) {
        // The message from nonEmpty is overwritten, so an empty x or y is reported as not being a
        // vector.
        for (int k = 0; k < 2; ++k)
            if (!A::isVector(group.at(k)) || !nonEmpty(group.at(k), error)) {
                *error = QCoreApplication::translate("FieldSeries", "x and y must be vectors");
                return false;
            }
        s.insert(QStringLiteral("x"), A::asValue(group.at(0)));
        s.insert(QStringLiteral("y"), A::asValue(group.at(1)));
    }
    const int limitAt = placed ? 3 : 1;
    if (group.size() > limitAt) {
        const NVRMatrixDouble& m = group.at(limitAt);
        // Empty limits mean "use the range of the data" for imshow alone; for the other commands
        // they reach colourLimits, which refuses them because it wants two elements.
        if (A::count(m) == 0 && imshow) {
            // c is known to be non-empty, so element 0 exists. If it is NaN, fmin and fmax drop it
            // at the first finite value: [NaN 2 5] gives limits 2 and 5.
            double low = c.toStdVector()[0], high = low;
            for (double v : c.toStdVector())
                if (std::isfinite(v))
                    low = std::fmin(low, v), high = std::fmax(high, v);
            // A constant image, or one of NaN alone, has no range, so no limits are stored; low <
            // high holds for limits taken from the data as well.
            if (high > low)
                data->insert(QStringLiteral("clim"), QVariantList{low, high});
        } else if (!colourLimits(m, data, error)) {
            return false;
        }
    }
    data->insert(QStringLiteral("series"), QVariantList{s});
    return true;
}

// quiver(U, V) or quiver(X, Y, U, V), an optional scale (0: arrows at their
// own length), a line style, properties.
bool readQuiver(const QVariantList& values, QVariantMap* data, QString* error)
{
    // Up to five numeric arguments are taken: X, Y, U, V and the scale. The style and the
    // properties follow from position i.
    int i = 0;
    QList<NVRMatrixDouble> group;
    if (!A::numericArgs(values, &i, 5, &group, error))
        return false;
    if (group.size() < 2) {
        *error = QCoreApplication::translate("FieldSeries", "quiver needs U and V, or X, Y, U and V");
        return false;
    }
    const bool placed = group.size() >= 4;
    // The count alone tells a scale from a field: 3 is U, V, scale and 5 is X, Y, U, V, scale,
    // while 2 and 4 have none.
    if (group.size() == (placed ? 5 : 3)) {
        const NVRMatrixDouble& scale = group.last();
        // One element is required before scale(0, 0) is read. Writing the test as !(... >= 0)
        // catches NaN along with negative numbers, and isfinite removes infinity.
        if (A::count(scale) != 1 || !(scale(0, 0) >= 0) || !std::isfinite(scale(0, 0))) {
            *error = QCoreApplication::translate("FieldSeries", "The arrow scale must be a number of at least 0");
            return false;
        }
        data->insert(QStringLiteral("scale"), scale(0, 0));
    }
    const NVRMatrixDouble& u = group.at(placed ? 2 : 0);
    const NVRMatrixDouble& v = group.at(placed ? 3 : 1);
    if (!nonEmpty(u, error))
        return false;
    // Testing U for data is enough, since V must have the same rows and columns.
    if (u.rows() != v.rows() || u.cols() != v.cols()) {
        *error = QCoreApplication::translate("FieldSeries", "U and V must have one size (%1 and %2)").arg(A::shape(u), A::shape(v));
        return false;
    }
    QVariantMap s{{QStringLiteral("u"), A::asValue(u)}, {QStringLiteral("v"), A::asValue(v)}};
    if (placed) {
        const NVRMatrixDouble& x = group.at(0);
        const NVRMatrixDouble& y = group.at(1);
        // X and Y may give one position per arrow, judged by element count and not by shape: for a
        // 2 by 3 U, six elements each will do. Otherwise gridFits decides whether they fit as a
        // grid.
        const bool sameAsU = A::count(x) == A::count(u) && A::count(y) == A::count(u);
        if (!sameAsU && !A::gridFits(x, y, u, error))
            return false;
        s.insert(QStringLiteral("x"), A::asValue(x));
        s.insert(QStringLiteral("y"), A::asValue(y));
    }
    QVariantMap style;
    // The line style has to be taken before finish, which receives i as the start of the remaining
    // properties.
    if (!A::takeSpec(values, &i, &style, error))
        return false;
    s.insert(QStringLiteral("style"), style);
    return A::finish(Kind::Line, values, i, s, data, error);
}

// A cell of texts, one per part.
bool readLabels(const QVariant& value, qint64 parts, QVariantMap* data, QString* error)
{
    // A bare text counts as a list of one, so pie(5, 'all') needs no cell.
    const QVariantList labels = value.userType() == QMetaType::QVariantList ? value.toList()
                                                                              : QVariantList{value};
    bool texts = labels.size() == parts;
    for (const QVariant& l : labels)
        texts = texts && A::isText(l);
    if (!texts) {
        *error = QCoreApplication::translate("FieldSeries", "The labels must be %1 texts, one per part").arg(parts);
        return false;
    }
    data->insert(QStringLiteral("labels"), labels);
    return true;
}

// boxplot(x) or boxplot(x, 'Labels', {...}): one box per column of x.
bool readBoxplot(const QVariantList& values, QVariantMap* data, QString* error)
{
    NVRMatrixDouble x;
    // The tests run in order and stop at the first failure, so nonEmpty sees a converted matrix.
    // The general message is used if no step left one, which relies on *error being empty on
    // entry.
    if (values.isEmpty() || A::isText(values.first()) || !A::matrixOf(values.first(), &x, error) || !nonEmpty(x, error)) {
        if (error->isEmpty())
            *error = QCoreApplication::translate("FieldSeries", "No data to plot");
        return false;
    }
    // A vector is one box whichever way it lies: 1 by 5 gives 1, not 5, while 10 by 3 gives 3.
    // This number also fixes how many labels are wanted.
    const qint64 boxes = A::isVector(x) ? 1 : x.cols();
    if (values.size() == 3 && A::isText(values.at(1)) && values.at(1).toString().compare(QLatin1String("Labels"), Qt::CaseInsensitive) == 0) {
        if (!readLabels(values.at(2), boxes, data, error))
            return false;
    } else if (values.size() != 1) {
        *error = QCoreApplication::translate("FieldSeries", "boxplot takes data and optionally 'Labels' with one text per box");
        return false;
    }
    data->insert(QStringLiteral("series"), QVariantList{QVariantMap{{QStringLiteral("y"), A::asValue(x)}}});
    return true;
}

// pie(x) or pie(x, labels): parts of at least 0, not all 0.
bool readPie(const QVariantList& values, QVariantMap* data, QString* error)
{
    NVRMatrixDouble x;
    if (values.isEmpty() || values.size() > 2 || A::isText(values.first()) || !A::matrixOf(values.first(), &x, error)) {
        if (error->isEmpty())
            *error = QCoreApplication::translate("FieldSeries", "pie takes the parts and optionally their labels");
        return false;
    }
    double total = 0;
    // The sum is used just for the zero test below; the parts are passed on as given, not as
    // shares.
    for (double v : x.toStdVector()) {
        if (!(v >= 0) || !std::isfinite(v)) {
            *error = QCoreApplication::translate("FieldSeries", "The parts of a pie must be finite numbers of at least 0");
            return false;
        }
        total += v;
    }
    // Empty data ends here too, because its sum stays 0.
    if (!(total > 0)) {
        *error = QCoreApplication::translate("FieldSeries", "The parts of a pie must not all be 0");
        return false;
    }
    // Parts of 0 count as well: [1 0 3] needs three labels.
    if (values.size() == 2 && !readLabels(values.at(1), A::count(x), data, error))
        return false;
    data->insert(QStringLiteral("series"), QVariantList{QVariantMap{{QStringLiteral("y"), A::asValue(x)}}});
    return true;
}

} // namespace

// The match is exact and case-sensitive. Callers should ask here before read, which treats a name
// it has no branch for as an image command.
bool FieldSeries::isFieldCommand(const QString& command)
{
    static const QStringList names{"imagesc", "image", "imshow", "quiver", "boxplot", "pie"};
    return names.contains(command);
}

bool FieldSeries::read(const QString& command, const QVariantList& values, QVariantMap* data, QString* error)
{
    if (command == QLatin1String("quiver"))
        return readQuiver(values, data, error);
    if (command == QLatin1String("boxplot"))
        return readBoxplot(values, data, error);
    if (command == QLatin1String("pie"))
        return readPie(values, data, error);
    return readImage(command, values, data, error);
}
