// The loop compiler reads the one reader's tree: numbers valued as the
// general way values them, names with their fields, names
// asked about in quotes, handles written in place and rows of literal
// numbers. Each row gives a statement and what the compiler reads from the
// value it assigns, or nothing when the compiled body must not take it.
#include "core/LoopSyntax.h"
#include "core/SyntaxReader.h"

#include "tests/support/ParamNames.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <string>
#include <vector>

namespace {

struct SyntaxRow {
    const char* text;
    // What the value reads to: N number, A name, T quoted name, H handle
    // (parameters, then body), R row of numbers, C call; nullptr: refused.
    const char* read;
};

void PrintTo(const SyntaxRow& r, std::ostream* os)
{
    *os << r.text;
}

std::string number(double v)
{
    return QString::number(v, 'g', 17).toStdString();
}

// What the compiler takes of one node, refused as "".
std::string readOf(const SyntaxTree& t, int node)
{
    double v = 0.0;
    switch (t.node(node).kind) {
    case SyntaxKind::Number:
        return LoopSyntax::numberValue(t, node, &v) ? "N" + number(v) : "";
    case SyntaxKind::Name:
    case SyntaxKind::Field: {
        const QString name = LoopSyntax::nameOf(t, node);
        return name.isEmpty() ? "" : "A" + name.toStdString();
    }
    case SyntaxKind::Text: {
        const QString name = LoopSyntax::quotedName(t, node);
        return name.isEmpty() ? "" : "T" + name.toStdString();
    }
    case SyntaxKind::AnonymousHandle: {
        QStringList parameters;
        QString body;
        if (!LoopSyntax::handleInPlace(t, node, &parameters, &body))
            return "";
        return "H" + parameters.join(u',').toStdString() + ":" + body.toStdString();
    }
    case SyntaxKind::Matrix: {
        std::vector<double> row;
        if (!LoopSyntax::numberRow(t, node, &row))
            return "";
        std::string s = "R";
        for (double x : row)
            s += (s.size() > 1 ? "," : "") + number(x);
        return s;
    }
    case SyntaxKind::Index: {
        if (LoopSyntax::leadingCall(t, node) != node)
            return "";
        std::string s = "C" + t.text(t.node(node).first).toString().toStdString() + "(";
        for (int a = t.child(node, 1); a >= 0; a = t.node(a).next) {
            const std::string arg = readOf(t, a);
            if (arg.empty())
                return "";
            s += (s.back() == '(' ? "" : " ") + arg;
        }
        return s + ")";
    }
    default:
        return "";
    }
}

class LoopSyntaxRead : public ::testing::TestWithParam<SyntaxRow> {};

TEST_P(LoopSyntaxRead, TakesTheReadersTree)
{
    const SyntaxRow& r = GetParam();
    const SyntaxReading reading = SyntaxReader::readScript(QString::fromUtf8(r.text));
    ASSERT_TRUE(reading.ok()) << reading.error.describe().toStdString();
    const SyntaxTree& t = reading.tree;
    const int statement = t.node(t.root()).first;
    ASSERT_EQ(t.node(statement).kind, SyntaxKind::Assignment);
    EXPECT_EQ(readOf(t, t.node(statement).last), r.read ? r.read : "");
}

INSTANTIATE_TEST_SUITE_P(Rows, LoopSyntaxRead, ::testing::ValuesIn(std::vector<SyntaxRow>{
    {"y = 1e3", "N1000"},
    {"y = .5", "N0.5"},
    {"y = 2.", "N2"},
    {"y = 1.5e-1", "N0.14999999999999999"},
    {"y = 3E+2", "N300"},
    {"y = p.q.r", "Ap.q.r"},
    {"y = p.a", "Ap.a"},
    {"y = exist('x', 'var')", "Cexist(Tx Tvar)"},
    {"r = fzero(@(t) cos(t) - t, [ -1  1 ])", "Cfzero(Ht:cos(t) - t R-1,1)"},
    {"r = fzero(@( t ) t^2 - 2, [0, +1.5])", "Cfzero(Ht:t^2 - 2 R0,1.5)"},
    {"r = fzero(@() 2, [1, -1])", "Cfzero(Hx:2 R1,-1)"},
    {"y = f(g, [])", "Cf(Ag R)"},
    // Numbers the compiled body does not take: imaginary.
    {"y = 1i", nullptr},
    {"y = 2j", nullptr},
    // Names asked about are single-quoted plain names.
    {"y = f(\"x\")", nullptr},
    {"y = f('x''')", nullptr},
    {"y = f('a b')", nullptr},
    {"y = f('')", nullptr},
    // Handles written in place only, with no text, transpose or bracket.
    {"y = f(@cos, 1)", nullptr},
    {"y = f(@(t) t', 1)", nullptr},
    {"y = f(@(t) [t t], 1)", nullptr},
    {"y = f(@(t) g(@(s) s), 1)", nullptr},
    {"y = f(@(t) g('x'), 1)", nullptr},
    // Rows of literal numbers: a sign opens a number first or after a comma only.
    {"y = f(g, [0 -1])", nullptr},
    {"y = f(g, [0 - 1])", nullptr},
    {"y = f(g, [0;1])", nullptr},
    {"y = f(g, [0 pi])", nullptr},
    {"y = f(g, [1,])", nullptr},
    {"y = f(g, [1-2])", nullptr},
    {"y = f(g, [- 1])", nullptr},
    // A field's dot touches both names; a dynamic field is the general way's.
    {"y = p .a", nullptr},
    {"y = p. a", nullptr},
    {"y = p.(n)", nullptr},
}), [](const ::testing::TestParamInfo<SyntaxRow>& info) { return nvrtest::caseName(info.index, info.param.text); });

// A number's value is the C reader's, to the bit.
TEST(LoopSyntax, NumbersAreTheGeneralReadersToTheBit)
{
    const SyntaxReading reading = SyntaxReader::readScript(QStringLiteral("y = 1e3 + .5 - 2. * 1.5e-1 + 3E+2 + 0.1 + 7"));
    ASSERT_TRUE(reading.ok());
    const SyntaxTree& t = reading.tree;
    int numbers = 0;
    for (int k = 0; k < t.size(); ++k) {
        if (t.node(k).kind != SyntaxKind::Number)
            continue;
        double mine = 0.0;
        ASSERT_TRUE(LoopSyntax::numberValue(t, k, &mine));
        const double general = QLocale::c().toDouble(t.text(k));
        EXPECT_TRUE(nvrtest::sameBits(mine, general)) << t.text(k).toString().toStdString();
        ++numbers;
    }
    EXPECT_EQ(numbers, 7);
}

// A case's values: one, or several in braces with commas between them.
TEST(LoopSyntax, CaseValuesStandBetweenCommas)
{
    const auto values = [](const char* text) {
        const SyntaxReading reading = SyntaxReader::readScript(QString::fromUtf8(text));
        EXPECT_TRUE(reading.ok()) << text;
        const SyntaxTree& t = reading.tree;
        const int block = t.node(t.root()).first;
        const int value = t.node(t.node(t.node(block).first).next).first;
        std::vector<int> found;
        return LoopSyntax::caseValues(t, value, &found) ? static_cast<int>(found.size()) : -1;
    };
    EXPECT_EQ(values("switch k, case 2, end"), 1);
    EXPECT_EQ(values("switch k, case {1, 2, 3}, end"), 3);
    EXPECT_EQ(values("switch k, case {}, end"), 0);
    EXPECT_EQ(values("switch k, case {1 2}, end"), -1);
    EXPECT_EQ(values("switch k, case {1 -2}, end"), -1);
    EXPECT_EQ(values("switch k, case {1, 2,}, end"), 2);
}

// What a statement left to the general way holds.
TEST(LoopSyntax, ShapesOfGeneralStatements)
{
    const auto shape = [](const char* text) {
        const SyntaxReading reading = SyntaxReader::readScript(QString::fromUtf8(text));
        EXPECT_TRUE(reading.ok()) << text;
        const SyntaxTree& t = reading.tree;
        const LoopSyntax::Shape s = LoopSyntax::shapeOf(t, t.node(t.root()).first, QString::fromUtf8(text));
        return (s.names.join(u' ') + u'|' + s.targets.join(u' ')).toStdString() + (s.command ? "|command" : "");
    };
    EXPECT_EQ(shape("x"), "x||command");
    EXPECT_EQ(shape("x + 1"), "x||command");
    EXPECT_EQ(shape("x+1"), "x|");
    EXPECT_EQ(shape("disp(x)"), "disp x|");
    EXPECT_EQ(shape("hold on"), "hold on||command");
    EXPECT_EQ(shape("y = p.a + v(end)"), "y p v end|y");
    EXPECT_EQ(shape("[a, p.q, ~] = f(k)"), "a p f k|a p q");
    EXPECT_EQ(shape("x(2).a = 1"), "x|x");
}

} // namespace
