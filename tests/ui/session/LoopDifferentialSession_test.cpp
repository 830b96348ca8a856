// Loops made from a fixed seed over the statement shapes the loop compiler
// takes (growth, `end`, conditions, break and continue before writes, a
// name changing class mid-loop, errors at some pass, fields, inner loops,
// statements it leaves to the general way), each run in two windows, one
// with compiled loops turned off, on every route: typed alone, in a list,
// in a block, and as a script after the same loop was typed. The two
// windows must print the same transcript and end every route with the same
// workspace: names, classes, sizes and every element's bits.
#include "SessionRoutes.h"

#include "core/CompiledLoopRunner.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using sessiontest::Case;

// Loops that must end as the general way ends them, whichever way they run:
// a failed pass keeps what the passes before it wrote, a name no pass wrote
// keeps its value and class, a while loop tests its condition's current
// value, and an element read whole keeps its class.
NVR_SESSION_TABLE(LoopAgreement,
    Case{"for i = 1:3, v(end + 1) = c; c = [1; 2]; end", {"c = 1;", "v = [1 2 3];"},
         {"赋值维度不匹配: 左侧1个元素，右侧2个元素"}, {{"v", {1, 2, 3, 1}, 1, 4}, {"c", {1, 2}, 2, 1}}},
    Case{"while i < 3, i = i + 1; v(end + 1) = c; c = [1; 2]; end", {"c = 1;", "v = [1 2 3];", "i = 0;"},
         {"赋值维度不匹配: 左侧1个元素，右侧2个元素"}, {{"v", {1, 2, 3, 1}, 1, 4}, {"i", {2}}}},
    Case{"for k = 1:3, if k > 5, c = c == 2; end, end, disp(class(c))", {"c = 5;"}, {"double"}, {{"c", {5}}}},
    Case{"for k = 1:3, continue; c = c > 1; end, disp(class(c))", {"c = 7.5;"}, {"double"}, {{"c", {7.5}}}},
    Case{"for k = 1:6, if u || c, if ~s, break; end, end, s = t && k > 2; end, disp(class(s))",
         {"s = 0;", "c = 1;", "t = 2;", "u = -1;"}, {"double"}, {{"s", {0}}, {"k", {1}}}},
    Case{"for k = 1:6, if k > 2, s = t && k > 2; end, end, disp(class(s))", {"s = 0;", "t = 2;"}, {"logical"},
         {{"s", {1}}}},
    Case{"while s < 50, w = w + 1; if w >= 6, break; end, continue; s = 1; end", {"s = 0;", "w = 0;"}, {},
         {{"w", {6}}, {"s", {0}}}},
    Case{"while u < 50, n = n + 1; u = [100 200]; end", {"u = -1;", "n = 0;"}, {}, {{"n", {1}}, {"u", {100, 200}, 1, 2}}},
    Case{"while k < 6 && u < 50, k = k + 1; if k == 3, u = @(x) x; end, end", {"u = -1;", "k = 0;"},
         {"Operands must be numeric types"}, {{"k", {3}}}},
    Case{"for k = 1:2, q = v(k); end, disp(class(q))", {"v = [true false true];"}, {"logical"}, {{"q", {0}}}},
    Case{"for k = 1:3, w = q; q = k > 1; end, disp(class(w))", {"q = 0;"}, {"logical"}, {{"w", {1}}}},
    Case{"for k = 1:3, x(k) = v(k); end, disp(class(x))", {"v = [true false true];", "x = [];"}, {"logical"},
         {{"x", {1, 0, 1}, 1, 3}}},
    Case{"for k = 1:3, x(end + 1) = k > 5; end, disp(class(x))", {"x = [];"}, {"logical"}, {{"x", {0, 0, 0}, 1, 3}}});

namespace {

// A linear congruential generator: the same programs on every platform.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_state(seed) {}
    int below(int n)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 8) % static_cast<std::uint32_t>(n));
    }
    template <size_t N>
    const char* of(const char* const (&choices)[N])
    {
        return choices[below(static_cast<int>(N))];
    }

private:
    std::uint32_t m_state;
};

struct Program {
    std::string setup;
    std::string header;               // "for k = 1:4" or "while n < 4"
    std::vector<std::string> body;    // statements and blocks
    std::string loop() const
    {
        std::string text = header + ", ";
        for (const std::string& s : body)
            text += s + (s.back() == ';' || s.back() == ',' ? " " : ", ");
        return text + "end";
    }
    // The loop over several lines, as a script holds it.
    std::string lines() const
    {
        std::string text = header + "\n";
        for (const std::string& s : body)
            text += "  " + s + "\n";
        return text + "end\n";
    }
};

std::string replaced(std::string text, const std::string& index, const std::string& bound)
{
    for (size_t at = text.find('I'); at != std::string::npos; at = text.find('I', at + index.size()))
        text.replace(at, 1, index);
    for (size_t at = text.find('M'); at != std::string::npos; at = text.find('M', at + bound.size()))
        text.replace(at, 1, bound);
    return text;
}

// Statements of the body: I stands for the loop's index, M for a pass.
const char* const kPlain[] = {
    "s = s + I;", "s = s * 2 - I;", "v(end + 1) = I;", "v(I) = s;", "x(end + 1) = I > 2;", "q = v(I);",
    "q = b(I);", "c = c == 2;", "c = I > 1;", "w = c;", "s = t && I > 2;", "s = s + v(end);",
    "p.a = p.a + I;", "p.x(I) = I;", "u = u + 1;", "x(I) = I;", "q = s;", "c = c + 1;", "y = v(end - 1);",
    "s = s + b(I) * 2;", "w = q;", "v(end) = -I;", "x(I) = I > 1;", "c = ~c;", "y = mod(I, 3) == 0;",
};
// Statements the compiled code leaves to the general way, or that fail.
const char* const kOther[] = {
    "c = [1; 2];", "disp(s),", "fprintf('%d\\n', I);", "y = realsqrt(I - M);", "c = 'text';", "v = v';",
    "s,", "q = v(I + M);", "u = @(z) z;", "b(I) = 7;",
};
// Blocks around a statement, or a control word of the loop.
const char* const kBlocks[] = {
    "if I > M, S end", "if I == M, break; end", "if I == M, continue; end", "if I == M, error('stop %d', I); end",
    "if ~s, S else, s = s - 1; end", "for j = 1:2, s = s + j * I; end", "switch mod(I, 3), case 0, S otherwise, s = s - 1; end",
    "if I == M, break; end, S", "if I >= M, continue; end, S", "while u < I, u = u + 1; end",
};

const char* const kC[] = {"1", "5", "7.5", "0", "2"};
const char* const kV[] = {"[1 2 3]", "[4 5 6 7]", "[]", "zeros(1, 2)", "[1; 2]", "[1 2 3 4 5 6]"};
const char* const kB[] = {"[true false true]", "true(1, 6)", "[false true]"};
const char* const kX[] = {"[]", "[true false]", "zeros(1, 3)"};

std::string statementFrom(Draw& d, const std::string& index)
{
    const std::string bound = std::to_string(1 + d.below(4));
    const int kind = d.below(10);
    if (kind < 6)
        return replaced(d.of(kPlain), index, bound);
    if (kind < 7)
        return replaced(d.of(kOther), index, bound);
    std::string block = replaced(d.of(kBlocks), index, bound);
    const size_t at = block.find('S');
    if (at != std::string::npos)
        block.replace(at, 1, replaced(d.of(kPlain), index, bound));
    return block;
}

Program programFrom(Draw& d)
{
    Program p;
    p.setup = std::string("s = 0; c = ") + d.of(kC) + "; t = 2; u = -1; n = 0; q = 0; v = " + d.of(kV)
              + "; b = " + d.of(kB) + "; x = " + d.of(kX) + "; p.a = 0; p.x = [1 2 3];";
    const int header = d.below(6);
    std::string index = "k";
    switch (header) {
    case 0:
    case 1:
        p.header = "for k = 1:" + std::to_string(1 + d.below(6));
        break;
    case 2:
        p.header = "for k = " + std::to_string(2 + d.below(4)) + ":-1:1";
        break;
    case 3:
        p.header = "for k = 0:0.5:2";
        break;
    case 4:
        index = "n";
        p.header = "while n < " + std::to_string(1 + d.below(6));
        p.body.push_back("n = n + 1;");
        break;
    default:
        index = "n";
        p.header = "while n < " + std::to_string(2 + d.below(5)) + " && s < " + std::to_string(5 + d.below(40));
        p.body.push_back("n = n + 1;");
        break;
    }
    const int count = 1 + d.below(4);
    for (int k = 0; k < count; ++k)
        p.body.push_back(statementFrom(d, index));
    return p;
}

constexpr int kPrograms = 300;
constexpr std::uint32_t kSeed = 20261217u;

const std::vector<Program>& programs()
{
    static const std::vector<Program> made = [] {
        Draw d(kSeed);
        std::vector<Program> out;
        for (int k = 0; k < kPrograms; ++k)
            out.push_back(programFrom(d));
        return out;
    }();
    return made;
}

// A value as text: its class, size and the bits of every element.
std::string describe(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double) {
        const double x = value.toDouble();
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        char text[32];
        std::snprintf(text, sizeof text, "d%016llx", static_cast<unsigned long long>(bits));
        return text;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        std::string text = "{";
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            text += it.key().toStdString() + "=" + describe(it.value()) + ";";
        return text + "}";
    }
    NVRMatrixDouble m;
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Bool && VariantValues::toMatrix(value, &m)) {
        std::string text = m.isLogical() ? "logical " : m.isInt32() ? "int32 " : "double ";
        text += std::to_string(m.rows()) + "x" + std::to_string(m.cols()) + (m.isNDArray() ? " nd" : "") + ":";
        for (long long k = 0; k < static_cast<long long>(m.rows()) * m.cols(); ++k)
            text += " " + describe(QVariant(std::as_const(m).eigen().data()[k]));
        return text;
    }
    return std::string(value.typeName() ? value.typeName() : "?") + " " + value.toString().toStdString();
}

std::string workspaceOf(const uitest::Session& s)
{
    std::string text;
    WorkspaceStore* store = s.workspace->store();
    for (const QString& name : store->variables().keys()) {
        const WorkspaceVariable v = store->getVariable(name);
        text += name.toStdString() + " [" + std::to_string(static_cast<int>(v.type)) + "] " + describe(v.data) + "\n";
    }
    return text;
}

enum class Route { Alone, List, Block, Script };

const char* routeName(Route r)
{
    switch (r) {
    case Route::Alone: return "alone";
    case Route::List: return "list";
    case Route::Block: return "block";
    case Route::Script: return "script";
    }
    return "?";
}

void runRoute(uitest::Session& s, const Program& p, Route route)
{
    const QString setup = QString::fromStdString(p.setup);
    const QString loop = QString::fromStdString(p.loop());
    s.type(QStringLiteral("clear"));
    switch (route) {
    case Route::Alone:
        s.type(setup);
        s.type(loop);
        break;
    case Route::List:
        s.type(setup + QLatin1Char(' ') + loop);
        break;
    case Route::Block:
        s.type(setup);
        s.type(QStringLiteral("if 1, ") + loop + QStringLiteral(", end"));
        break;
    case Route::Script:
        // The same loop typed first: the script's errors still name its own lines.
        s.type(setup + QLatin1Char(' ') + loop);
        s.console->executeScriptLines(setup + QLatin1Char('\n') + loop + QLatin1Char('\n'), QStringLiteral("g.m"));
        s.console->executeScriptLines(QStringLiteral("%% the loop over lines\n") + setup + QLatin1Char('\n')
                                          + QString::fromStdString(p.lines()),
                                      QStringLiteral("h.m"));
        break;
    }
}

class LoopDifferential : public ::testing::TestWithParam<int> {};

TEST_P(LoopDifferential, CompiledAndGeneralWaysAgree)
{
    const Program& p = programs()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(p.setup + " " + p.loop());
    uitest::Session compiled;
    uitest::Session general;
    for (Route route : {Route::Alone, Route::List, Route::Block, Route::Script}) {
        runRoute(compiled, p, route);
        CompiledLoopRunner::setEnabled(false);
        runRoute(general, p, route);
        CompiledLoopRunner::setEnabled(true);
        EXPECT_EQ(workspaceOf(compiled), workspaceOf(general)) << routeName(route);
        EXPECT_EQ(compiled.output().toStdString(), general.output().toStdString()) << routeName(route);
        if (HasFailure())
            return;
    }
}

// The programs reach the compiled way: most loops run some passes compiled.
TEST(LoopDifferentialPrograms, MostRunCompiledPasses)
{
    int compiledLoops = 0;
    for (const Program& p : programs()) {
        uitest::Session s;
        s.type(QString::fromStdString(p.setup));
        const long long before = CompiledLoopRunner::compiledPassCount();
        s.type(QString::fromStdString(p.loop()));
        compiledLoops += CompiledLoopRunner::compiledPassCount() > before ? 1 : 0;
    }
    EXPECT_GT(compiledLoops, kPrograms / 2) << compiledLoops << " of " << kPrograms << " loops ran compiled passes";
}

// A script's error names its own line and statement, though the same loop
// was typed before at another place of its line.
TEST(LoopScriptLines, ErrorNamesTheScriptsLine)
{
    for (bool compiled : {true, false}) {
        CompiledLoopRunner::setEnabled(compiled);
        uitest::Session s;
        const QString loop = QStringLiteral("for k = 1:3, if k == 2, error('stop %d', k); end, end");
        s.type(QStringLiteral("s = 0; t = 1; ") + loop);
        s.type(QStringLiteral("if 1, ") + loop + QStringLiteral(", end"));
        s.console->executeScriptLines(QStringLiteral("s = 0;\nt = 1;\n") + loop + QLatin1Char('\n'),
                                      QStringLiteral("g.m"));
        CompiledLoopRunner::setEnabled(true);
        EXPECT_TRUE(s.output().contains(QStringLiteral("Error in g.m (line 3): error('stop %d', k)")))
            << (compiled ? "compiled" : "general") << "\n" << s.output().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, LoopDifferential, ::testing::Range(0, kPrograms),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const std::string loop = programs()[static_cast<size_t>(info.param)].loop();
                             return nvrtest::caseName(static_cast<size_t>(info.param), loop.c_str());
                         });

} // namespace
