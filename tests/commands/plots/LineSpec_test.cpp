// The one line-spec reader, generated from its own tables: every colour
// (long name and letter) with every marker (letter and long name) and every
// line style, in every order, reads to its three parts; every drawing
// command that takes a line spec reads each of them; complex data is drawn
// by its real parts with the language's warning (real against imaginary
// for plot(z) alone).
#include "commands/plots/LineSpec.h"
#include "commands/plots/PlotArguments.h"
#include "commands/plots/PlotSeries.h"
#include "commands/plots/PlotStyle.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include <string>
#include <vector>

namespace {

// One entry of a table as a spec reads it: its text and what it must give.
struct Entry {
    QString text;
    QString expected; // colour name, marker spelling or line style; empty for none
};

std::vector<Entry> colourEntries()
{
    std::vector<Entry> out{{QString(), QString()}};
    for (const LineSpec::Colour& c : LineSpec::colours()) {
        out.push_back({QLatin1String(c.name), QLatin1String(c.name)});
        out.push_back({QString(QLatin1Char(c.code)), QLatin1String(c.name)});
    }
    return out;
}

std::vector<Entry> markerEntries()
{
    std::vector<Entry> out{{QString(), QString()}};
    for (const LineSpec::Marker& m : LineSpec::markers()) {
        out.push_back({QString(QLatin1Char(m.letter)), QLatin1String(m.drawn)});
        if (m.name)
            out.push_back({QLatin1String(m.name), QLatin1String(m.drawn)});
    }
    return out;
}

std::vector<Entry> styleEntries()
{
    std::vector<Entry> out{{QString(), QString()}};
    for (const QString& s : LineSpec::lineStyles())
        out.push_back({s, s});
    return out;
}

QVariant rgbOf(const QString& colourName)
{
    for (const LineSpec::Colour& c : LineSpec::colours())
        if (colourName == QLatin1String(c.name))
            return LineSpec::rgb(c);
    return {};
}

TEST(LineSpecTables, HoldEveryColourMarkerAndStyle)
{
    EXPECT_EQ(LineSpec::colours().size(), 8u);
    QString letters;
    for (const LineSpec::Marker& m : LineSpec::markers())
        letters += QLatin1Char(m.letter);
    EXPECT_EQ(letters, QStringLiteral("o+*.xsd^v><ph"));
    EXPECT_EQ(LineSpec::lineStyles(), (QStringList{"-", "--", ":", "-."}));
}

// One row per colour entry; inside, every marker and style in each order.
class EveryCombination : public ::testing::TestWithParam<Entry> {};

TEST_P(EveryCombination, ReadsToItsParts)
{
    const Entry colour = GetParam();
    for (const Entry& marker : markerEntries()) {
        for (const Entry& style : styleEntries()) {
            const QStringList orders{colour.text + style.text + marker.text, style.text + marker.text + colour.text,
                                     marker.text + colour.text + style.text};
            for (const QString& spec : orders) {
                SCOPED_TRACE(spec.toStdString());
                // '-' before the point marker is the dash-dot style itself.
                if (spec.contains(QStringLiteral("-.")) && style.text != QStringLiteral("-."))
                    continue;
                LineSpec::Parts parts;
                QString error;
                const bool ok = LineSpec::read(spec, &parts, &error);
                if (spec.isEmpty()) {
                    EXPECT_FALSE(ok);
                    continue;
                }
                ASSERT_TRUE(ok) << error.toStdString();
                EXPECT_EQ(parts.line, style.expected);
                EXPECT_EQ(parts.marker, marker.expected);
                EXPECT_EQ(parts.color, rgbOf(colour.expected));
                // Long names in capitals read the same.
                LineSpec::Parts upper;
                if (colour.text.size() > 1 && LineSpec::read(spec.toUpper(), &upper, &error)) {
                    EXPECT_EQ(upper.color, parts.color);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryCombination, ::testing::ValuesIn(colourEntries()),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                             return info.param.text.isEmpty() ? std::string("noColour")
                                                              : (info.param.text.size() == 1 ? "letter_" : "name_")
                                                                    + info.param.expected.toStdString();
                         });

TEST(LineSpecRefusals, NameTheSpec)
{
    for (const char* spec : {"rr", "redk", "--:", "oo", "pentagramh", "purple", "blac", "r-x-", "", "R"}) {
        LineSpec::Parts parts;
        QString error;
        EXPECT_FALSE(LineSpec::read(QString::fromLatin1(spec), &parts, &error)) << spec;
        EXPECT_TRUE(error.contains(QString::fromLatin1(spec))) << error.toStdString();
    }
}

// Plot's rule: a marker alone draws no line; a stem keeps its stems.
TEST(LineSpecRules, MarkerAloneHidesPlotLinesNotStems)
{
    QVariantMap plot;
    QString error;
    ASSERT_TRUE(PlotStyle::parseLineSpec(QStringLiteral("pr"), &plot, &error));
    EXPECT_EQ(plot.value(QStringLiteral("linestyle")), QStringLiteral("none"));
    EXPECT_EQ(plot.value(QStringLiteral("marker")), QStringLiteral("p"));
    QVariantMap stem;
    ASSERT_TRUE(PlotStyle::parseLineSpec(QStringLiteral("pr"), &stem, &error, false));
    EXPECT_FALSE(stem.contains(QStringLiteral("linestyle")));
    EXPECT_EQ(stem.value(QStringLiteral("color")), rgbOf(QStringLiteral("red")));
}

// The same tables serve the properties.
TEST(LineSpecProperties, ReadFromTheSameTables)
{
    for (const LineSpec::Colour& c : LineSpec::colours()) {
        for (const QString& text : {QString::fromLatin1(c.name), QString(QLatin1Char(c.code))}) {
            QVariantMap style;
            QString error;
            ASSERT_TRUE(PlotStyle::applyProperty(PlotStyle::Kind::Line, QStringLiteral("Color"), text, &style, &error))
                << error.toStdString();
            EXPECT_EQ(style.value(QStringLiteral("color")), LineSpec::rgb(c));
        }
    }
    for (const LineSpec::Marker& m : LineSpec::markers()) {
        QVariantMap style;
        QString error;
        ASSERT_TRUE(PlotStyle::applyProperty(PlotStyle::Kind::Line, QStringLiteral("Marker"),
                                             QString(QLatin1Char(m.letter)), &style, &error));
        EXPECT_EQ(style.value(QStringLiteral("marker")), QLatin1String(m.drawn));
    }
}

QVariant values(std::initializer_list<double> v)
{
    NVRMatrixDouble m(1, static_cast<int>(v.size()));
    int k = 0;
    for (double x : v)
        m(0, k++) = x;
    return QVariant::fromValue(m);
}

QVariant square()
{
    return QVariant::fromValue(NVRMatrixDouble({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}));
}

// The drawing commands that take a line spec, with data each draws from.
struct SpecCommand {
    const char* name;
    QVariantList data;
};

void PrintTo(const SpecCommand& c, std::ostream* os) { *os << c.name; }

std::vector<SpecCommand> specCommands()
{
    const QVariant v = values({1, 2, 3});
    return {
        {"plot", {v, v}},         {"plot_session", {v}},   {"plot3", {v, v, v}},  {"stem", {v, v}},
        {"stairs", {v}},          {"errorbar", {v, v, v}}, {"scatter", {v, v}},   {"scatter3", {v, v, v}},
        {"contour", {square()}},  {"quiver", {square(), square()}},
    };
}

class EveryPlotCommand : public ::testing::TestWithParam<SpecCommand> {};

TEST_P(EveryPlotCommand, ReadsEverySpecOfTheTables)
{
    const SpecCommand& c = GetParam();
    ASSERT_TRUE(PlotSeries::isDrawingCommand(QString::fromLatin1(c.name)));
    for (const Entry& colour : colourEntries()) {
        for (const Entry& marker : markerEntries()) {
            for (const Entry& style : styleEntries()) {
                const QString spec = colour.text + style.text + marker.text;
                if (spec.isEmpty())
                    continue;
                QVariantList args = c.data;
                args << spec;
                QVariantMap data;
                QString error;
                ASSERT_TRUE(PlotSeries::read(QString::fromLatin1(c.name), args, &data, &error))
                    << c.name << " " << spec.toStdString() << ": " << error.toStdString();
                // The series' own style, or the call's when it draws one series.
                const QVariantMap series = data.value(QStringLiteral("series")).toList().first().toMap();
                const QVariantMap drawn = series.contains(QStringLiteral("style"))
                                              ? series.value(QStringLiteral("style")).toMap()
                                              : data.value(QStringLiteral("style")).toMap();
                EXPECT_EQ(drawn.value(QStringLiteral("color")), rgbOf(colour.expected)) << spec.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryPlotCommand, ::testing::ValuesIn(specCommands()),
                         [](const ::testing::TestParamInfo<SpecCommand>& info) { return std::string(info.param.name); });

QVariant complexRow()
{
    return QVariant::fromValue(NVRComplexMatrix(NVRMatrixDouble({{1, 2, 3}}), NVRMatrixDouble({{1, 0, 0}})));
}

TEST(ComplexPlotData, RealPartsWithTheWarning)
{
    for (const char* command : {"plot", "stem", "stairs", "bar", "scatter"}) {
        QVariantMap data;
        QString error;
        ASSERT_TRUE(PlotSeries::read(QString::fromLatin1(command), {values({1, 2, 3}), complexRow()}, &data, &error))
            << error.toStdString();
        EXPECT_EQ(data.value(QStringLiteral("warning")).toString(), PlotArguments::imaginaryPartsIgnored());
        EXPECT_EQ(PlotArguments::imaginaryPartsIgnored(),
                  QStringLiteral("Imaginary parts of complex X and/or Y arguments ignored."));
        const QVariantMap s = data.value(QStringLiteral("series")).toList().first().toMap();
        EXPECT_EQ(s.value(QStringLiteral("y")).value<NVRMatrixDouble>().toStdVector(), (std::vector<double>{1, 2, 3}));
    }
}

TEST(ComplexPlotData, PlotOfOneComplexVectorIsRealAgainstImaginary)
{
    QVariantMap data;
    QString error;
    ASSERT_TRUE(PlotSeries::read(QStringLiteral("plot"), {complexRow()}, &data, &error)) << error.toStdString();
    EXPECT_FALSE(data.contains(QStringLiteral("warning")));
    const QVariantMap s = data.value(QStringLiteral("series")).toList().first().toMap();
    EXPECT_EQ(s.value(QStringLiteral("x")).value<NVRMatrixDouble>().toStdVector(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(s.value(QStringLiteral("y")).value<NVRMatrixDouble>().toStdVector(), (std::vector<double>{1, 0, 0}));
}

TEST(ComplexPlotData, AlonePlotDataIsTheRealPartToo)
{
    for (const char* command : {"stem", "stairs", "bar"}) {
        QVariantMap data;
        QString error;
        ASSERT_TRUE(PlotSeries::read(QString::fromLatin1(command), {complexRow()}, &data, &error)) << command;
        EXPECT_EQ(data.value(QStringLiteral("warning")).toString(), PlotArguments::imaginaryPartsIgnored()) << command;
        const QVariantMap s = data.value(QStringLiteral("series")).toList().first().toMap();
        EXPECT_EQ(s.value(QStringLiteral("y")).value<NVRMatrixDouble>().toStdVector(), (std::vector<double>{1, 2, 3}))
            << command;
    }
}

TEST(ComplexPlotData, RealDataDrawsNoWarning)
{
    for (const char* command : {"stem", "stairs", "bar", "scatter"}) {
        QVariantMap data;
        QString error;
        ASSERT_TRUE(PlotSeries::read(QString::fromLatin1(command), {values({1, 2, 3}), values({3, 1, 2})}, &data, &error))
            << command;
        EXPECT_FALSE(data.contains(QStringLiteral("warning"))) << command;
    }
}

TEST(ComplexPlotData, OtherDrawingsStillRefuseIt)
{
    QVariantMap data;
    QString error;
    EXPECT_FALSE(PlotSeries::read(QStringLiteral("area"), {complexRow()}, &data, &error));
    EXPECT_EQ(error, QStringLiteral("Plot data must be real numbers"));
}

} // namespace
