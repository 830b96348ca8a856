// Scripts run in the command window statement by statement, as typed lines,
// and the history keeps each statement as typed with the status of its own run.
#include "ConsoleTestSupport.h"

#include "commands/session/ConsoleSession.h"
#include "commands/session/ScriptRunner.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QTableWidget>
#include <ostream>

namespace {

struct Cut {
    const char* script;
    std::vector<std::pair<int, const char*>> statements; // line, text
};

inline void PrintTo(const Cut& c, std::ostream* os) { *os << (c.script ? c.script : ""); }

class ScriptStatements : public ::testing::TestWithParam<Cut>
{
};

TEST_P(ScriptStatements, AreCutAsTyped)
{
    const QList<ScriptRunner::Statement> got = ScriptRunner::statements(QString::fromUtf8(GetParam().script));
    ASSERT_EQ(got.size(), static_cast<qsizetype>(GetParam().statements.size()));
    for (int i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].line, GetParam().statements[i].first);
        EXPECT_EQ(got[i].text, QString::fromUtf8(GetParam().statements[i].second));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptStatements,
    ::testing::Values(
        Cut{"q = [1 2 3];", {{1, "q = [1 2 3];"}}},
        Cut{"% note\n\na = 1\n  b = 2; % trailing\n", {{3, "a = 1"}, {4, "b = 2;"}}},
        Cut{"for k = 1:3\n  s = k;\nend\nt = 1", {{1, "for k = 1:3, s = k; end"}, {4, "t = 1"}}},
        Cut{"M = [1 2\n3 4];", {{1, "M = [1 2; 3 4];"}}},
        Cut{"x = 1 + ...\n  2", {{1, "x = 1 + 2"}}},
        Cut{"s = 'for end %'", {{1, "s = 'for end %'"}}},
        Cut{"%{\nx = 1\n%}\ny = 2", {{4, "y = 2"}}},
        Cut{"if 1, a = 2, end\nb = a(end)", {{1, "if 1, a = 2, end"}, {2, "b = a(end)"}}}),
    [](const ::testing::TestParamInfo<Cut>& info) { return "Script" + std::to_string(info.index); });

// Each statement also keeps its parts on their own lines, so a failing part
// names its script line.
TEST(ScriptStatementLines, KeepTheLinesOfABlock)
{
    const QList<ScriptRunner::Statement> got =
        ScriptRunner::statements(QStringLiteral("x = 1, y = 2\nfor k = 1:3\n  s = k; % note\n\n  t = 1\nend"));
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].lined, QStringLiteral("x = 1, y = 2"));
    EXPECT_EQ(got[1].line, 2);
    EXPECT_EQ(got[1].text, QStringLiteral("for k = 1:3, s = k; t = 1, end"));
    EXPECT_EQ(got[1].lined, QStringLiteral("for k = 1:3,\ns = k;\n\nt = 1,\nend"));
}

double valueOf(uitest::Session& s, const char* name)
{
    return s.workspace->getVariable(QString::fromLatin1(name)).data.toDouble();
}

TEST(ScriptRun, AcceptsWhatTheCommandWindowAccepts)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("q = [1 2 3];\nn = q(2) + 1\nr = q * 2"), QStringLiteral("demo.m"));
    EXPECT_FALSE(s.output().contains(QStringLiteral("Parse error"))) << s.output().toStdString();
    EXPECT_TRUE(s.workspace->hasVariable(QStringLiteral("q")));
    EXPECT_EQ(valueOf(s, "n"), 3.0);
    // Unsuppressed statements print under their own names, suppressed ones not.
    EXPECT_TRUE(s.find(QStringLiteral("n = 3")).has_value()) << s.output().toStdString();
    EXPECT_TRUE(s.output().contains(QStringLiteral("r =")));
    EXPECT_FALSE(s.output().contains(QStringLiteral("q =")));
}

TEST(ScriptRun, AnErrorNamesTheLineAndEarlierStatementsStay)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("a = 1;\n\nb = nosuchname + 1;\nc = 3;"), QStringLiteral("demo.m"));
    EXPECT_EQ(valueOf(s, "a"), 1.0);
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("b")));
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("c")));
    EXPECT_TRUE(s.find(QStringLiteral("Error in demo.m (line 3)")).has_value()) << s.output().toStdString();
}

// An error inside a loop or block names the line of the failing statement,
// however the block's body runs (every statement suppressed or not).
struct FailingBlock {
    const char* name;
    const char* script;
    int line;
    // The failing statement, named where its line holds several.
    const char* statement = "";
};

void PrintTo(const FailingBlock& b, std::ostream* os) { *os << b.name; }

class BlockErrorLines : public ::testing::TestWithParam<FailingBlock>
{
};

TEST_P(BlockErrorLines, NameTheFailingStatement)
{
    uitest::Session s;
    s.console->executeScriptLines(QString::fromUtf8(GetParam().script), QStringLiteral("demo.m"));
    const QString named = QString::fromUtf8(GetParam().statement);
    const QString expected = named.isEmpty()
                                 ? QStringLiteral("Error in demo.m (line %1)").arg(GetParam().line)
                                 : QStringLiteral("Error in demo.m (line %1): %2").arg(GetParam().line).arg(named);
    EXPECT_TRUE(s.find(expected).has_value()) << expected.toStdString() << "\n" << s.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BlockErrorLines,
    ::testing::Values(
        FailingBlock{"QuietFor", "for k = 1:3\n y = k;\n z = undefined_thing + 1;\nend", 3},
        FailingBlock{"PrintingFor", "for k = 1:3\n y = k\n z = undefined_thing + 1\nend", 3},
        FailingBlock{"ForOverAMatrix", "for k = [1 2; 3 4]\n y = k;\n z = undefined_thing + 1;\nend", 3},
        FailingBlock{"While", "k = 0;\nwhile k < 3\n k = k + 1;\n z = undefined_thing + 1;\nend", 4},
        FailingBlock{"NestedIf", "a = 1;\nfor k = 1:2\n if k > 1\n  w = k;\n  q = undefined_thing;\n end\nend", 5},
        FailingBlock{"SecondPassOnly", "v = [1 2];\nfor k = 1:3\n t = v(k);\nend", 3},
        FailingBlock{"OneLineInAScript", "x = 1;\nfor k = 1:3, y = k; z = undefined_thing + 1; end", 2,
                     "z = undefined_thing + 1"},
        FailingBlock{"ListOnALineInABlock", "for k = 1:3\n y = k; z = [1 2] + [1 2 3];\nend", 2,
                     "z = [1 2] + [1 2 3]"},
        FailingBlock{"ListOnALine", "a = 1; b = nothere; c = 3;", 1, "b = nothere"}),
    nvrtest::namedBy(&FailingBlock::name));

// The editor's Run: a search loop left with break, a pass skipped with
// continue, and an error raised on line 16 that stops the script there.
TEST(ScriptRun, LoopWordsAndRaisedErrorsKeepTheirLines)
{
    uitest::Session s;
    const QString script = QStringLiteral(
        "k = 0;\n"
        "while true\n"
        "    k = k + 1;\n"
        "    if k > 3\n"
        "        break\n"
        "    end\n"
        "end\n"
        "total = 0;\n"
        "for j = 1:5\n"
        "    if j == 2\n"
        "        continue\n"
        "    end\n"
        "    total = total + j;\n"
        "end\n"
        "if total > 10\n"
        "    error('total %d is too large', total);\n"
        "end\n"
        "after = 1;\n");
    s.console->executeScriptLines(script, QStringLiteral("search.m"));
    EXPECT_EQ(valueOf(s, "k"), 4.0);
    // 1 + 3 + 4 + 5
    EXPECT_EQ(valueOf(s, "total"), 13.0);
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("after")));
    const std::optional<uitest::Session::Line> raised = s.find(QStringLiteral("total 13 is too large"));
    ASSERT_TRUE(raised.has_value()) << s.output().toStdString();
    EXPECT_TRUE(s.find(QStringLiteral("Error in search.m (line 16)")).has_value()) << s.output().toStdString();
    EXPECT_FALSE(s.output().contains(QStringLiteral("Undefined"))) << s.output().toStdString();
    // The raised error shows like any other error.
    s.type(QStringLiteral("nosuchname_here"));
    const std::optional<uitest::Session::Line> other =
        s.find(NVRExpressionEvaluator::undefinedMessage(QStringLiteral("nosuchname_here")));
    ASSERT_TRUE(other.has_value()) << s.output().toStdString();
    EXPECT_EQ(raised->color, other->color);
}

// A caught error does not stop the script, and a script warning goes on.
TEST(ScriptRun, CaughtErrorsAndWarningsGoOn)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("try\n    error('first');\ncatch e\n    note = 1;\nend\n"
                                                 "warning('check %s', 'this');\ndone = 1;"),
                                  QStringLiteral("go.m"));
    EXPECT_EQ(valueOf(s, "note"), 1.0);
    EXPECT_EQ(valueOf(s, "done"), 1.0);
    EXPECT_FALSE(s.find(QStringLiteral("first")).has_value()) << s.output().toStdString();
    EXPECT_TRUE(s.find(QStringLiteral("Warning: check this")).has_value()) << s.output().toStdString();
    EXPECT_FALSE(s.output().contains(QStringLiteral("Error in go.m"))) << s.output().toStdString();
}

TEST(ScriptRun, HistoryKeepsTheTextAsTypedAndEachRowItsOwnStatus)
{
    uitest::Session s;
    s.type(QStringLiteral("R = rand(5);"));
    s.type(QStringLiteral("bad = nosuchname"));
    s.type(QStringLiteral("ok = 1;"));
    const QList<CommandHistoryEntry> e = s.history->entries();
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[0].command, QStringLiteral("R = rand(5);"));
    EXPECT_EQ(e[0].status, CommandCompleted);
    EXPECT_EQ(e[1].status, CommandError);
    EXPECT_EQ(e[2].status, CommandCompleted);
    // A later failure outside any run does not reach the finished rows.
    QCoreApplication::processEvents();
    s.console->appendError(QStringLiteral("a later failure"));
    EXPECT_EQ(s.history->entries().last().status, CommandCompleted);

    // Replaying the first row keeps its ";": nothing is printed for R.
    const int before = s.count(QStringLiteral("R ="));
    s.console->executeScriptLines(e[0].command);
    EXPECT_EQ(s.count(QStringLiteral("R =")), before);
}

} // namespace

// A script reads its lines by the same shape rule: fprintf prints exactly its
// format, commands inside expressions give their value, nothing writes ans
// but a bare expression.
TEST(ScriptRun, PrintsAndRoutesLikeTypedLines)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("for k = 1:3\n  fprintf('%d;', k);\nend\n"
                                                 "fprintf('\\n');\n"
                                                 "w = 1 + hanning(3);\n"
                                                 "y = pi * 2;\n"),
                                  QStringLiteral("demo.m"));
    EXPECT_TRUE(s.find(QStringLiteral("1;2;3;")).has_value()) << s.output().toStdString();
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("ans")));
    EXPECT_NEAR(valueOf(s, "y"), 6.283185307179586, 1e-15);
    const WorkspaceVariable w = s.workspace->getVariable(QStringLiteral("w"));
    NVRMatrixDouble m;
    ASSERT_TRUE(VariantValues::toMatrix(w.data.isValid() ? w.data : w.value.toQVariant(), &m));
    EXPECT_EQ(m.toStdVector(), (std::vector<double>{1.5, 2.0, 1.5}));
}

namespace {

// The panel's row of a name, read straight from its tree: no reader that
// would bring the rows up to date first.
QString panelValue(QTreeWidget* tree, const QString& name)
{
    for (int k = 0; k < tree->topLevelItemCount(); ++k)
        if (tree->topLevelItem(k)->text(0) == name)
            return tree->topLevelItem(k)->text(3);
    return QStringLiteral("(no row)");
}

// A loop writes its variables thousands of times; the panel shows what the
// line or script left as soon as it ends, typed alone, in a list or as a
// script.
TEST(ScriptRun, ThePanelShowsWhatALoopLeftWhenTheLineEnds)
{
    uitest::Session s;
    QTreeWidget* tree = s.workspace->tree();
    s.type(QStringLiteral("for k = 1:2000, y = sin(k) + k; end"));
    EXPECT_EQ(panelValue(tree, QStringLiteral("k")), QStringLiteral("2000"));
    EXPECT_EQ(panelValue(tree, QStringLiteral("y")), QStringLiteral("2.0009e+03"));
    s.type(QStringLiteral("t = 0; for k = 1:300, t = t + cos(k); end, u = 5"));
    EXPECT_EQ(panelValue(tree, QStringLiteral("k")), QStringLiteral("300"));
    EXPECT_EQ(panelValue(tree, QStringLiteral("u")), QStringLiteral("5"));
    s.console->executeScriptLines(QStringLiteral("w = 0;\nfor k = 1:500\n  w = w + abs(sin(k));\nend\nclear y\n"),
                                  QString());
    EXPECT_EQ(panelValue(tree, QStringLiteral("k")), QStringLiteral("500"));
    EXPECT_EQ(panelValue(tree, QStringLiteral("y")), QStringLiteral("(no row)"));
    EXPECT_NE(panelValue(tree, QStringLiteral("w")), QStringLiteral("(no row)"));
}

}  // namespace
