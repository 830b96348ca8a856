// Line styles and name-value properties are read and checked before
// anything reaches Python: each row gives the checked style or the reason.
#include "commands/plots/PlotStyle.h"
#include "core/NVRMatrixDouble.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QVariantList>

namespace {

// Colours are expected as lists of three doubles, while row() builds the matrix a command argument
// carries. A table line that passes row({0, 0.5, 1}) and expects rgb(0, 0.5, 1) therefore checks
// the conversion between the two forms as well as the numbers.
QVariant rgb(double r, double g, double b)
{
    return QVariantList{r, g, b};
}

// The result is always 1-by-n, so row({2}) is a 1-by-1 matrix: a plain number in matrix form,
// which a property taking a single number has to unwrap.
QVariant row(std::initializer_list<double> values)
{
    NVRMatrixDouble m(1, static_cast<int>(values.size()));
    int c = 0;
    for (double v : values)
        m(0, c++) = v;
    return QVariant::fromValue(m);
}

// The style is compared as a whole map, so a row has to list each key the parser sets. An empty
// map is reserved for refusal and cannot stand for a specification that is accepted but sets
// nothing.
struct SpecCase {
    const char* spec;
    QVariantMap style; // empty: refused
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of its type. Without it a failing row would be printed as raw bytes.
void PrintTo(const SpecCase& c, std::ostream* os) { *os << c.spec; }

class LineSpecs : public ::testing::TestWithParam<SpecCase> {};

TEST_P(LineSpecs, ReadAsTheLanguageDoes)
{
    QVariantMap style;
    QString error;
    const bool ok = PlotStyle::parseLineSpec(QString::fromUtf8(GetParam().spec), &style, &error);
    if (GetParam().style.isEmpty()) {
        EXPECT_FALSE(ok);
        // The message has to quote the specification as it was typed, so that the user can see
        // which argument was refused.
        EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().spec))) << error.toStdString();
        return;
    }
    ASSERT_TRUE(ok) << error.toStdString();
    // Comparing the maps also catches surplus keys: "b" may set the colour only, and a default
    // line style slipped in beside it would fail here.
    EXPECT_EQ(style, GetParam().style);
}

// The rows pin down how a specification splits. Parts may come in either order, as in ":k"; "-."
// is one line style and not "-" followed by a marker; and the "d" of "gd" is stored as "D". A
// second part of the same sort is refused: "rr" has two colours and "--:" two line styles.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineSpecs,
    ::testing::ValuesIn(std::vector<SpecCase>{
        {"r--o", {{"color", rgb(1, 0, 0)}, {"linestyle", "--"}, {"marker", "o"}}},
        {"b", {{"color", rgb(0, 0, 1)}}},
        {"-.", {{"linestyle", "-."}}},
        {":k", {{"linestyle", ":"}, {"color", rgb(0, 0, 0)}}},
        // a marker alone draws no line
        {"o", {{"linestyle", "none"}, {"marker", "o"}}},
        {"gd", {{"linestyle", "none"}, {"marker", "D"}, {"color", rgb(0, 1, 0)}}},
        {"m-*", {{"linestyle", "-"}, {"marker", "*"}, {"color", rgb(1, 0, 1)}}},
        {"notastyle", {}},
        {"rr", {}},
        {"--:", {}},
        {"LineWidth", {}},
        {"", {}},
    }),
    nvrtest::namedBy(&SpecCase::spec));

// A default-constructed expected value, written {} in the table, marks a refusal, and message is
// looked at only then. The text "none" is a valid value and so counts as an accepted result.
struct PropertyCase {
    const char* name;
    PlotStyle::Kind kind;
    QVariant value;
    QVariant expected;    // invalid: refused
    const char* message;  // part of the refusal
};

void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name << " " << c.message; }

// The index comes first because test names must be unique and the table repeats its properties:
// the first row becomes 0_LineWidth and the third 2_LineWidth.
std::string propertyName(const ::testing::TestParamInfo<PropertyCase>& info)
{
    return std::to_string(info.index) + "_" + info.param.name;
}

class Properties : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(Properties, AreCheckedNatively)
{
    const PropertyCase& c = GetParam();
    QVariantMap style;
    QString error;
    const bool ok = PlotStyle::applyProperty(c.kind, QString::fromUtf8(c.name), c.value, &style, &error);
    if (!c.expected.isValid()) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        // A refused property must leave the map untouched, not half filled with a value that
        // failed its check.
        EXPECT_TRUE(style.isEmpty());
        return;
    }
    ASSERT_TRUE(ok) << error.toStdString();
    // Styles are keyed by the lower-case property name whatever the spelling of the argument: both
    // "LineWidth" and "linewidth" end up under "linewidth".
    EXPECT_EQ(style.value(QString::fromUtf8(c.name).toLower()), c.expected);
}

using K = PlotStyle::Kind;

// Numbers arrive as 1-by-1 matrices or plain doubles and are stored as doubles. In "#ff8000" the
// middle byte 0x80 is 128, hence 128 / 255.0. The text "none" is accepted for MarkerFaceColor but
// refused for Color. The last rows separate two refusals: a known property on the wrong kind of
// object "has no property", while a name known to no kind is "Unknown property".
INSTANTIATE_TEST_SUITE_P(
    Rows, Properties,
    ::testing::ValuesIn(std::vector<PropertyCase>{
        {"LineWidth", K::Line, row({2}), 2.0, ""},
        {"linewidth", K::Line, 0.5, 0.5, ""},
        {"LineWidth", K::Line, row({-1}), {}, "positive number"},
        {"LineWidth", K::Line, QStringLiteral("thick"), {}, "positive number"},
        {"LineWidth", K::Line, row({1, 2}), {}, "positive number"},
        {"Color", K::Line, QStringLiteral("red"), rgb(1, 0, 0), ""},
        {"Color", K::Line, QStringLiteral("r"), rgb(1, 0, 0), ""},
        {"Color", K::Line, QStringLiteral("Magenta"), rgb(1, 0, 1), ""},
        {"Color", K::Line, row({0, 0.5, 1}), rgb(0, 0.5, 1), ""},
        {"Color", K::Line, QStringLiteral("#ff8000"), rgb(1, 128 / 255.0, 0), ""},
        {"Color", K::Line, row({1, 0, 0, 0.5}), {}, "four values (RGBA) are not accepted"},
        {"Color", K::Line, row({1, 2, 0}), {}, "from 0 to 1"},
        {"Color", K::Line, QStringLiteral("purple"), {}, "'purple' is not a colour"},
        {"Color", K::Line, QStringLiteral("none"), {}, "'none' is not a colour"},
        {"MarkerFaceColor", K::Line, QStringLiteral("none"), QStringLiteral("none"), ""},
        {"MarkerFaceColor", K::Line, row({0, 0.5, 1}), rgb(0, 0.5, 1), ""},
        {"MarkerSize", K::Line, row({9}), 9.0, ""},
        {"MarkerSize", K::Line, row({0}), {}, "positive number"},
        {"LineStyle", K::Line, QStringLiteral("--"), QStringLiteral("--"), ""},
        {"LineStyle", K::Line, QStringLiteral("none"), QStringLiteral("none"), ""},
        {"LineStyle", K::Line, QStringLiteral("dashed"), {}, "must be a line style"},
        {"Marker", K::Line, QStringLiteral("square"), QStringLiteral("s"), ""},
        {"Marker", K::Line, QStringLiteral("q"), {}, "must be a marker"},
        {"DisplayName", K::Line, QStringLiteral("data 1"), QStringLiteral("data 1"), ""},
        {"DisplayName", K::Line, row({3}), {}, "must be text"},
        {"FaceColor", K::Patch, QStringLiteral("g"), rgb(0, 1, 0), ""},
        {"FaceColor", K::Surface, QStringLiteral("interp"), QStringLiteral("interp"), ""},
        {"EdgeColor", K::Surface, QStringLiteral("none"), QStringLiteral("none"), ""},
        {"FaceAlpha", K::Surface, row({0.5}), 0.5, ""},
        {"FaceAlpha", K::Surface, row({2}), {}, "from 0 to 1"},
        {"MarkerSize", K::Patch, row({3}), {}, "has no property 'MarkerSize'"},
        {"FaceColor", K::Line, QStringLiteral("r"), {}, "has no property 'FaceColor'"},
        {"Thickness", K::Line, row({3}), {}, "Unknown property 'Thickness'"},
    }),
    propertyName);

TEST(PropertyPairs, NeedAValueEach)
{
    QVariantMap style;
    QString error;
    EXPECT_TRUE(PlotStyle::applyProperties(K::Line, {QStringLiteral("LineWidth"), row({2}), QStringLiteral("Color"),
                                                      QStringLiteral("k")},
                                           0, &style, &error))
        << error.toStdString();
    EXPECT_EQ(style.value(QStringLiteral("linewidth")), 2.0);
    EXPECT_EQ(style.value(QStringLiteral("color")), rgb(0, 0, 0));
    // A name at the end of the list with nothing after it is an error. The map still holds the two
    // values from the first call, so only the result and the message are checked from here on.
    EXPECT_FALSE(PlotStyle::applyProperties(K::Line, {QStringLiteral("LineWidth")}, 0, &style, &error));
    EXPECT_EQ(error, QStringLiteral("Property 'LineWidth' has no value"));
    EXPECT_FALSE(PlotStyle::applyProperties(K::Line, {row({1}), row({2})}, 0, &style, &error));
    // The matrix standing where a name belongs is at list index 0 and is reported as argument 1:
    // positions in messages count from one. The exact comparison also shows that the previous
    // error text was replaced, not extended.
    EXPECT_EQ(error, QStringLiteral("Expected a property name at argument 1"));
}

} // namespace
