// Rules of the language a user meets in the command window, on every route
// (alone, in a list, in a block, in a script run as the editor runs one):
// command syntax of the printing built-ins, truth operators over texts,
// names that differ from a built-in only in letter case, fprintf's count of
// bytes and the one form of complex values.
#include "SessionRoutes.h"

#include "core/BuiltinTable.h"
#include "core/TypedBlock.h"

#include <QRegularExpression>

#include <memory>

using sessiontest::Alone;
using sessiontest::AllRoutes;
using sessiontest::Case;
using sessiontest::List;
using sessiontest::Var;
using sessiontest::printedBetween;

namespace {

const QString kNext = QStringLiteral("next = 1;");

// The statements of a line, each on a line of its own.
QString asScript(const QString& line, const std::vector<const char*>& setup)
{
    QString script;
    for (const char* s : setup)
        script += QString::fromUtf8(s) + QLatin1Char('\n');
    for (const TypedStatement& part : TypedBlockParser::split(line))
        script += part.text + (part.suppressed ? QStringLiteral(";\n") : QStringLiteral("\n"));
    return script;
}

enum class Way { Alone, List, Block, Script };

const char* wayName(Way w)
{
    switch (w) {
    case Way::Alone: return "alone";
    case Way::List: return "list";
    case Way::Block: return "block";
    default: return "script";
    }
}

// What the window shows for `line` typed on one route, after quiet set-up
// statements; in a script the blank line after the echo is not there.
QStringList printedOn(Way way, const QString& line, const std::vector<const char*>& setup)
{
    uitest::Session s;
    s.type(QStringLiteral("before = 0;"));
    if (way == Way::Script) {
        s.console->executeScriptLines(asScript(line, setup), QStringLiteral("lines.m"));
        s.type(kNext);
        return printedBetween(s, QStringLiteral("before = 0;"), kNext);
    }
    const std::string text = line.toStdString();
    sessiontest::Case asCase{text.c_str(), setup, {}};
    QString typed = line;
    if (way == Way::List)
        typed = sessiontest::listLine(asCase);
    else
        for (const char* st : setup)
            s.type(QString::fromUtf8(st));
    if (way == Way::Block)
        typed = sessiontest::blockLine(asCase);
    s.type(typed);
    s.type(kNext);
    return printedBetween(s, typed, kNext);
}

std::string shown(const QStringList& lines)
{
    std::string text;
    for (const QString& line : lines)
        text += "«" + line.toStdString() + "»\n";
    return text;
}

// ---------------------------------------------------------------------------
// Command syntax of disp and fprintf prints its words as texts, in the stream
// of everything else the line prints: exactly what the function form prints.

struct SamePrint {
    const char* command;             // the line with command syntax
    const char* function;            // the same line with function syntax
    std::vector<const char*> setup = {};
};

void PrintTo(const SamePrint& r, std::ostream* os) { *os << r.command; }

class CommandSyntaxPrints : public ::testing::TestWithParam<SamePrint> {};

TEST_P(CommandSyntaxPrints, AsTheFunctionFormOnEveryRoute)
{
    const SamePrint& row = GetParam();
    for (Way way : {Way::Alone, Way::List, Way::Block, Way::Script}) {
        const QStringList got = printedOn(way, QString::fromUtf8(row.command), row.setup);
        const QStringList want = printedOn(way, QString::fromUtf8(row.function), row.setup);
        EXPECT_EQ(got, want) << wayName(way) << " «" << row.command << "»\ngot:\n"
                             << shown(got) << "function form:\n" << shown(want);
        for (const QString& line : got)
            EXPECT_FALSE(line.contains(QStringLiteral("未定义")) || line.contains(QStringLiteral("Error")))
                << wayName(way) << " «" << row.command << "»: " << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandSyntaxPrints,
    ::testing::Values(SamePrint{"disp hello", "disp('hello')"},
                      SamePrint{"disp x", "disp('x')", {"x = 5;"}},
                      SamePrint{"fprintf('a'); disp hello", "fprintf('a'); disp('hello')"},
                      SamePrint{"a = 1, disp hello, b = 2", "a = 1, disp('hello'), b = 2"},
                      SamePrint{"disp('one'); disp two; disp('three')", "disp('one'); disp('two'); disp('three')"},
                      SamePrint{"fprintf hello; fprintf('\\n')", "fprintf('hello'); fprintf('\\n')"},
                      SamePrint{"disp 'two words'", "disp('two words')"},
                      SamePrint{"format long; disp hello; format short", "format long; disp('hello'); format short"}),
    nvrtest::namedBy(&SamePrint::command));

// The exact paragraphs on every route.
struct Exact {
    const char* line;
    std::vector<const char*> shows; // after the echo, the blank line after it first
};

void PrintTo(const Exact& r, std::ostream* os) { *os << r.line; }

class ExactPrint : public ::testing::TestWithParam<Exact> {};

TEST_P(ExactPrint, OnEveryRoute)
{
    const Exact& row = GetParam();
    QStringList want;
    for (const char* s : row.shows)
        want << QString::fromUtf8(s);
    for (Way way : {Way::Alone, Way::List, Way::Block, Way::Script}) {
        const QStringList got = printedOn(way, QString::fromUtf8(row.line), {});
        EXPECT_EQ(got, want) << wayName(way) << " «" << row.line << "»\ngot:\n" << shown(got);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExactPrint,
    ::testing::Values(Exact{"disp hello", {"", "hello"}},
                      Exact{"fprintf('a'); disp hello", {"", "ahello"}},
                      Exact{"disp one; fprintf('two\\n'); disp three", {"", "one", "two", "three"}},
                      Exact{"fprintf('%d\\n', 12)", {"", "12"}},
                      Exact{"disp(fprintf('ab'))", {"", "ab2"}}),
    nvrtest::namedBy(&Exact::line));

// ---------------------------------------------------------------------------
// Truth operators over texts: a text is its row of character codes.

NVR_SESSION_TABLE(TextTruthOperators,
    Case{"'ab' & 'a '", {}, {}, {{"ans", {1, 1}, 1, 2}}},
    Case{"'ab' & [1 0]", {}, {}, {{"ans", {1, 0}, 1, 2}}},
    Case{"t = ~'abc'", {}, {}, {{"t", {0, 0, 0}, 1, 3}}},
    Case{"t = 'abc' | 0", {}, {}, {{"t", {1, 1, 1}, 1, 3}}},
    Case{"n = sum('abc' & [1 0 1])", {}, {"n = 2"}, {{"n", {2}}}},
    Case{"t = xor('ab', [1 0])", {}, {}, {{"t", {0, 1}, 1, 2}}},
    Case{"t = any('abc')", {}, {"t = 1"}, {{"t", {1}}}},
    Case{"t = all(['ab' 0])", {}, {"t = 0"}, {{"t", {0}}}},
    Case{"m = s(s ~= ' ' & true)", {"s = 'a b';"}, {"m = \"ab\""}},
    Case{"'ab' & 'abc'", {}, {}, {}, {}, {"ans"}});

// ---------------------------------------------------------------------------
// A name that differs from a built-in only in letter case is no built-in.

NVR_SESSION_TABLE(NamesByCase,
    Case{"T(1,1)", {}, {"Undefined function or variable 'T'"}, {}, {"transpose函数需要恰好1个参数"}, {"ans"}},
    Case{"x = T(1,1)", {}, {"Undefined function or variable 'T'"}, {}, {}, {"x"}},
    Case{"y = 2 * T", {}, {"Undefined function or variable 'T'"}, {}, {}, {"y"}},
    Case{"T", {}, {"Undefined function or variable 'T'"}, {}, {}, {"ans"}},
    Case{"Sum([1 2])", {}, {"Undefined function or variable 'Sum'"}, {}, {"ans = 3"}, {"ans"}},
    Case{"y = PI", {}, {"Undefined function or variable 'PI'"}, {}, {}, {"y"}},
    Case{"T(1,1)", {"T = [4 5];"}, {"ans = 4"}, {{"ans", {4}}}},
    Case{"y = [Inf NaN inf nan]", {}, {}, {{"y", {INFINITY, NAN, INFINITY, NAN}, 1, 4}}},
    Case{"y = NaN(1, 2)", {}, {}, {{"y", {NAN, NAN}, 1, 2}}});

// Every name of the built-in table written in capitals or with a capital
// first letter, called and alone, is undefined unless that very spelling is
// a built-in too.
TEST(NamesByCaseGenerated, EveryTableNameInOtherLetterCaseIsUndefined)
{
    const BuiltinTable& table = BuiltinTable::instance();
    QStringList spellings;
    for (const QStringList* names : {&BuiltinTable::names(), &BuiltinTable::fallbackNames()}) {
        for (const QString& name : *names) {
            if (!name.at(0).isLetter())
                continue;
            for (const QString& other : {name.toUpper(), name.left(1).toUpper() + name.mid(1)})
                if (other != name && !table.find(other) && !table.findFallback(other) && !spellings.contains(other))
                    spellings << other;
        }
    }
    ASSERT_GT(spellings.size(), 400);
    // A fresh window every so many names keeps each transcript short.
    std::unique_ptr<uitest::Session> s;
    for (qsizetype k = 0; k < spellings.size(); ++k) {
        if (k % 40 == 0)
            s = std::make_unique<uitest::Session>();
        const QString& x = spellings.at(k);
        for (const QString& typed : {x + QStringLiteral("(1,1)"), x}) {
            s->type(typed);
            const QStringList out = sessiontest::outputAfter(*s, typed);
            const QString want = QStringLiteral("Undefined function or variable '%1'").arg(x);
            EXPECT_TRUE(out.contains(want)) << "«" << typed.toStdString() << "» gave\n"
                                            << out.join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(s->workspace->hasVariable(QStringLiteral("ans"))) << typed.toStdString() << " stored ans";
        }
    }
}

// ---------------------------------------------------------------------------
// fprintf asked for an output answers the bytes it wrote; a bare call keeps
// no value.

NVR_SESSION_TABLE(FprintfCount,
    Case{"n = fprintf('%d\\n', 12)", {}, {"12", "n = 3"}, {{"n", {3}}}, {}, {"ans"}},
    Case{"fprintf('%d\\n', 12)", {}, {"12"}, {}, {"ans = 3"}, {"ans"}},
    Case{"fprintf('%d\\n', 12);", {}, {"12"}, {}, {}, {"ans"}},
    Case{"fprintf(1, 'ab\\n')", {}, {"ab"}, {}, {"ans = 3"}, {"ans"}},
    Case{"n = fprintf(1, 'ab\\n')", {}, {"ab", "n = 3"}, {{"n", {3}}}},
    Case{"m = fprintf('ab\\n') + 1", {}, {"ab", "m = 4"}, {{"m", {4}}}},
    Case{"disp(fprintf('ab\\n'))", {}, {"ab", "3"}, {}, {}, {"ans"}},
    Case{"n = fprintf('')", {}, {"n = 0"}, {{"n", {0}}}},
    Case{"t = sprintf('%d', 12)", {}, {"t = \"12\""}});

// ---------------------------------------------------------------------------
// Complex values print in one form, however they were made.

NVR_SESSION_TABLE(ComplexForm,
    Case{"z = 3 - 4i", {}, {"z = 3.0000 - 4.0000i"}, {Var{"z", {3}, 0, 0, {-4}}}},
    Case{"1i", {}, {"ans = 0.0000 + 1.0000i"}},
    Case{"z = complex(3, -4)", {}, {"z = 3.0000 - 4.0000i"}},
    Case{"z = sqrt(-1)", {}, {"z = 0.0000 + 1.0000i"}},
    Case{"w = 2 * (1.5 + 2i)", {}, {"w = 3.0000 + 4.0000i"}});

// Groups of expressions that make the same complex value: each prints the
// same paragraphs as the first of its group.
TEST(ComplexFormGenerated, EveryWayOfMakingAValuePrintsAlike)
{
    const std::vector<std::vector<const char*>> groups = {
        {"3 - 4i", "complex(3, -4)", "3 - sqrt(-16)", "(6 - 8i) / 2", "[3 - 4i]", "conj(3 + 4i)"},
        {"1i", "sqrt(-1)", "complex(0, 1)", "1j", "0 + 1i", "i"},
        {"[1+2i 3]", "complex([1 3], [2 0])", "[1 3] + [2i 0]", "[1+2i, complex(3, 0)]"},
        {"[1i; -1i]", "eig([0 -1; 1 0])",
         "complex([0; 0], [1; -1])"},
        {"[0.5+1.25i 2-3i]", "[0.5 2] + 1i * [1.25 -3]"},
    };
    for (const auto& group : groups) {
        QStringList first;
        for (const char* expr : group) {
            uitest::Session s;
            const QString typed = QString::fromUtf8(expr);
            s.type(typed);
            QStringList out = sessiontest::outputAfter(s, typed);
            while (!out.isEmpty() && out.last().isEmpty())
                out.removeLast();
            for (const QString& line : out)
                EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("\\d[+-]\\d"))))
                    << expr << ": a part without blanks around its sign: " << line.toStdString();
            if (expr == group.front()) {
                first = out;
                EXPECT_FALSE(first.isEmpty()) << expr << " printed nothing";
                continue;
            }
            EXPECT_EQ(out, first) << expr << " prints\n" << shown(out) << "but " << group.front() << " prints\n"
                                  << shown(first);
        }
    }
}

// Every complex value on the name line or below it shows both parts with the
// decimals of the format: "3.0000 + 0.0000i" for a whole-numbered element.
TEST(ComplexFormGenerated, MatrixOfWholePartsKeepsDecimals)
{
    uitest::Session s;
    s.type(QStringLiteral("z = [1+2i 3]"));
    const QStringList out = sessiontest::outputAfter(s, QStringLiteral("z = [1+2i 3]"));
    bool seen = false;
    for (const QString& line : out)
        seen = seen || (line.contains(QStringLiteral("1.0000 + 2.0000i")) && line.contains(QStringLiteral("3.0000 + 0.0000i")));
    EXPECT_TRUE(seen) << shown(out);
}

}  // namespace
