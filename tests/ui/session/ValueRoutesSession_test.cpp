// One value prints one text whichever road it takes: a bare expression typed
// alone, in a list or in a block; the same value assigned, or shown again by
// its variable's name; a built-in's call in function or command syntax; and
// in format short or long. Each row compares the transcripts of the roads
// with each other, so no road keeps a printer of its own.
#include "SessionRoutes.h"

#include <QRegularExpression>

namespace {

struct RouteValue {
    const char* expr;    // a bare expression
    const char* command; // the same call in command syntax, or nullptr
};

void PrintTo(const RouteValue& v, std::ostream* os) { *os << v.expr; }

const std::vector<RouteValue> kValues{
    {"pi", nullptr},
    {"sqrt(2)", "sqrt 2"},
    {"sin(0.5)", "sin 0.5"},
    {"tand(45)", "tand 45"},
    {"exp(1)", "exp 1"},
    {"eps", nullptr},
    {"-2.5", nullptr},
    {"1e10", nullptr},
    {"datenum(2000, 1, 1)", nullptr},
    {"3 + 4i", nullptr},
    {"sqrt(-2)", nullptr},
    {"[0.5 + 1i, 2 + 0.25i]", nullptr},
    {"abs(fft([1 2 3 4]))", nullptr},
    {"linspace(0, 1, 5)", "linspace 0 1 5"},
    {"linspace(0, 1, 11)", "linspace 0 1 11"},
    {"0:0.1:1", nullptr},
    {"1:11", nullptr},
    {"hanning(3)", "hanning 3"},
    {"magic(4)", "magic 4"},
    {"eye(3)", "eye 3"},
    {"[1000.5 2]", nullptr},
    {"[-1 2; 3 -4.5]", nullptr},
    {"[1 NaN Inf -Inf 0.5]", nullptr},
    {"reshape(1:75, 3, 25)", nullptr},
    {"1 > 0", nullptr},
    {"[]", nullptr},
};

// What the window shows after `typed`, typed after `setup`, without the blank
// lines that set statements apart at its ends.
QStringList shown(const std::vector<QString>& setup, const QString& typed)
{
    uitest::Session s;
    for (const QString& line : setup)
        s.type(line);
    s.type(typed);
    QStringList out = sessiontest::outputAfter(s, typed);
    while (!out.isEmpty() && out.first().isEmpty())
        out.removeFirst();
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// The transcript with its first name line spoken by `name` instead.
QStringList renamed(QStringList lines, const QString& from, const QString& to)
{
    if (!lines.isEmpty() && lines.first().startsWith(from + QStringLiteral(" =")))
        lines.first() = to + lines.first().mid(from.size());
    return lines;
}

std::string text(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

class ValueRoutes : public ::testing::TestWithParam<std::tuple<RouteValue, const char*>>
{
protected:
    std::vector<QString> setup() const
    {
        const QString format = QString::fromUtf8(std::get<1>(GetParam()));
        return {QStringLiteral("format ") + format};
    }
    QString expr() const { return QString::fromUtf8(std::get<0>(GetParam()).expr); }
};

TEST_P(ValueRoutes, BareValueSameAloneInListAndInBlock)
{
    const QStringList alone = shown(setup(), expr());
    ASSERT_FALSE(alone.isEmpty()) << std::get<0>(GetParam()).expr;
    EXPECT_TRUE(alone.first().startsWith(QStringLiteral("ans ="))) << text(alone);
    EXPECT_EQ(text(shown(setup(), QStringLiteral("q = 1; ") + expr())), text(alone));
    EXPECT_EQ(text(shown(setup(), QStringLiteral("if 1, ") + expr() + QStringLiteral(", end"))), text(alone));
}

TEST_P(ValueRoutes, AssignedAndVariableShowTheBareText)
{
    const QStringList alone = shown(setup(), expr());
    const QStringList assigned = shown(setup(), QStringLiteral("v = ") + expr());
    EXPECT_EQ(text(renamed(assigned, QStringLiteral("v"), QStringLiteral("ans"))), text(alone));
    std::vector<QString> stored = setup();
    stored.push_back(QStringLiteral("v = ") + expr() + QStringLiteral(";"));
    EXPECT_EQ(text(shown(stored, QStringLiteral("v"))), text(assigned));
    EXPECT_EQ(text(shown(setup(), QStringLiteral("if 1, v = ") + expr() + QStringLiteral(", end"))), text(assigned));
}

TEST_P(ValueRoutes, CommandSyntaxShowsTheCallsText)
{
    const char* command = std::get<0>(GetParam()).command;
    if (!command)
        GTEST_SKIP() << "no command form";
    EXPECT_EQ(text(shown(setup(), QString::fromUtf8(command))), text(shown(setup(), expr())));
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<RouteValue, const char*>>& info)
{
    const std::string row = std::string(std::get<0>(info.param).expr) + " " + std::get<1>(info.param);
    return nvrtest::caseName(info.index, row.c_str());
}

INSTANTIATE_TEST_SUITE_P(Rows, ValueRoutes,
                         ::testing::Combine(::testing::ValuesIn(kValues), ::testing::Values("short", "long")),
                         caseName);

} // namespace
