// A typed line, a block and a script are read once, by the reader: each of
// their statements and each block head then runs from its node in that one
// tree, so the evaluator reads no statement text again, and the workspace
// ends as the statements say.
#include "SessionRoutes.h"

#include "core/SyntaxEvaluator.h"

namespace {

struct NodeRun {
    const char* name;
    const char* text;  // typed as one line, and run as a script a statement a line
    std::vector<sessiontest::Var> vars;
};

void PrintTo(const NodeRun& r, std::ostream* os) { *os << r.name; }

class StatementNodes : public ::testing::TestWithParam<NodeRun> {};

void checkRun(uitest::Session& s, const NodeRun& r, qint64 before, const std::string& where)
{
    EXPECT_EQ(SyntaxEvaluator::readings() - before, 0) << where << ": statement texts were read again";
    EXPECT_FALSE(s.output().contains(QStringLiteral("Error"))) << where << "\n" << s.output().toStdString();
    for (const sessiontest::Var& v : r.vars)
        sessiontest::checkVar(s.workspace->store(), v, 1e-12, where);
}

TEST_P(StatementNodes, TypedLineReadsNoStatementAgain)
{
    const NodeRun& r = GetParam();
    uitest::Session s;
    const qint64 before = SyntaxEvaluator::readings();
    s.type(QString::fromUtf8(r.text));
    checkRun(s, r, before, std::string("typed «") + r.text + "»");
}

TEST_P(StatementNodes, ScriptReadsNoStatementAgain)
{
    const NodeRun& r = GetParam();
    uitest::Session s;
    QString script = QString::fromUtf8(r.text);
    script.replace(QStringLiteral("; "), QStringLiteral(";\n"));
    const qint64 before = SyntaxEvaluator::readings();
    s.console->executeScriptLines(script + QLatin1Char('\n'), QStringLiteral("nodes.m"));
    checkRun(s, r, before, std::string("script «") + r.text + "»");
}

const NodeRun kRuns[] = {
    {"list", "x = 3; y = x * 2; z = [x y];", {{"y", {6}}, {"z", {3, 6}, 1, 2}}},
    {"shown", "a = 2, b = a ^ 3", {{"b", {8}}}},
    {"if_block", "v = 4; if v > 2, w = v + 1; else, w = 0; end", {{"w", {5}}}},
    {"for_block", "t = 0; for k = 1:4, t = t + k * k; end", {{"t", {30}}}},
    {"for_general_body", "q = []; for k = 1:3, q(end + 1) = numel(num2str(10 ^ k)); end", {{"q", {2, 3, 4}, 1, 3}}},
    {"while_block", "n = 1; while n < 50, n = n * 3; end", {{"n", {81}}}},
    {"switch_block", "c = 3; switch c, case {1, 2}, r = 1; case 3, r = 30; end", {{"r", {30}}}},
    {"fields", "s.a = 4; u = s.a + 1;", {{"u", {5}}}},
};

INSTANTIATE_TEST_SUITE_P(Runs, StatementNodes, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<NodeRun>& info) { return std::string(info.param.name); });

} // namespace
