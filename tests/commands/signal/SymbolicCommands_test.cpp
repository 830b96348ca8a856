// Symbolic commands: the rewriting into SymPy notation, and the answers of
// the real SymPy printed in the language's notation.
#include "SignalTestSupport.h"
#include "tests/support/ParamNames.h"

#include "commands/signal/symbolic/SymbolicCommand.h"

using namespace signaltest;

namespace {

// An expression as typed and the exact SymPy text it must become; blanks count in the comparison.
struct Rewrite {
    const char* typed;
    const char* sympy;
};

void PrintTo(const Rewrite& c, std::ostream* os) { *os << c.typed; }

class SymbolicRewrite : public ::testing::TestWithParam<Rewrite>
{
};

// toSympyExpression is static, so these cases need no console and check the text alone. Both sides
// are compared by content, as std::string against a C string.
TEST_P(SymbolicRewrite, KeepsNumbersAndFunctionNames)
{
    EXPECT_EQ(SymbolicCommand::toSympyExpression(QString::fromUtf8(GetParam().typed)).toStdString(),
              GetParam().sympy);
}

// A product sign goes in where one is implied, but not inside a number or after a function name:
// "2.5E+4x" becomes "2.5E+4*x" because E+4 is the exponent, and sin(x) stays a call while x(x+1)
// becomes x*(x+1). Outer quotes are removed and a doubled quote inside becomes one, so 'it''s'
// gives it's. Blanks at an implied product vanish; those around a written + stay.
INSTANTIATE_TEST_SUITE_P(
    Table, SymbolicRewrite,
    ::testing::Values(Rewrite{"2x+3", "2*x+3"}, Rewrite{"(x+1)(x-1)", "(x+1)*(x-1)"},
                      Rewrite{"(x+1)2", "(x+1)*2"}, Rewrite{"x.^2./y", "x**2/y"},
                      Rewrite{"1e-3*x", "1e-3*x"}, Rewrite{"2.5E+4x", "2.5E+4*x"},
                      Rewrite{"sin(x)+exp(2x)", "sin(x)+exp(2*x)"}, Rewrite{"x(x+1)", "x*(x+1)"},
                      Rewrite{"2 (x + 1)", "2*(x + 1)"}, Rewrite{"'x^2 - 1'", "x**2 - 1"},
                      Rewrite{"\"sqrt(x)\"", "sqrt(x)"}, Rewrite{"x^2", "x**2"},
                      Rewrite{"2i + 3j", "2*i + 3*j"}, Rewrite{"'it''s'", "it's"},
                      Rewrite{"x.^2.*y", "x**2*y"}, Rewrite{"3 x", "3*x"}),
    nvrtest::namedBy(&Rewrite::typed));

struct Answer {
    const char* line;
    const char* shows;
};

void PrintTo(const Answer& c, std::ostream* os) { *os << c.line; }

class SymbolicAnswers : public ::testing::TestWithParam<Answer>
{
};

// contains on the list compares whole entries, so shows must be the full printed text with its
// prefix. The two roots of solve are one entry with a newline inside, not two.
TEST_P(SymbolicAnswers, PrintWhatSympyComputes)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QString::fromUtf8(GetParam().line), &console)) << transcript(console);
    EXPECT_TRUE(console.lines.contains(QString::fromUtf8(GetParam().shows))) << transcript(console);
}

// Oracles: sympy.expand((x+1)*(x-1)), sympy.factor(x**2 - 1), sympy.diff(x**2+3*x+1, x),
// sympy.integrate(x**2, (x, 0, 1)), sympy.integrate(x**2, x), sympy.limit(sin(x)/x, x, 0),
// sympy.limit(1/x, x, 0, dir='+'), sympy.series(exp(x), x, 0, n=4).removeO(),
// (x**2+2*x+1).subs(x, 3), sympy.solve(x**2 - 4, x), sympy.latex(x**2), sympy.simplify(sin(x)**2 + cos(x)**2).
INSTANTIATE_TEST_SUITE_P(
    Table, SymbolicAnswers,
    ::testing::Values(
        Answer{"expand '(x+1)*(x-1)'", "结果: x^2 - 1"},
        Answer{"factor 'x^2 - 1'", "结果: (x - 1)*(x + 1)"},
        Answer{"factor x^2-1", "结果: (x - 1)*(x + 1)"},
        Answer{"diff 'x^2 + 3*x + 1' x", "结果: 2*x + 3"},
        Answer{"diff x^3", "结果: 3*x^2"},
        Answer{"diff('sin(x)*x', x)", "结果: x*cos(x) + sin(x)"},
        Answer{"int x^2 x 0 1", "结果: 1/3"},
        Answer{"int x^2 x 0", "结果: x^3/3"},
        Answer{"limit sin(x)/x x 0", "结果: 1"},
        Answer{"limit 1/x x 0 +", "结果: oo"},
        Answer{"limit('1/x', x, 0, '+')", "结果: oo"},
        Answer{"series exp(x) x 0 4", "结果: x^3/6 + x^2/2 + x + 1"},
        Answer{"subs x^2+2*x+1 x 3", "结果: 16"},
        Answer{"solve x^2-4", "结果: x_1 = -2\nx_2 = 2"},
        Answer{"simplify sin(x)^2+cos(x)^2", "结果: 1"},
        Answer{"expand 2x+1e-3", "结果: 2*x + 0.001"},
        Answer{"latex x^2", "LaTeX: x^{2}"},
        Answer{"topython x^2", "Python代码: x = Symbol('x')\ne = x**2"}),
    nvrtest::namedBy(&Answer::line));

struct Failed {
    const char* line;
    const char* shows;
};

void PrintTo(const Failed& c, std::ostream* os) { *os << c.line; }

class SymbolicFailures : public ::testing::TestWithParam<Failed>
{
};

// Unlike the answers above, this accepts a piece of the text, and from ordinary output as well as
// errors, so a row does not fix which of the two carries the message. The false return is required
// in both cases.
TEST_P(SymbolicFailures, ReportFailure)
{
    RecordingConsole console;
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &console));
    EXPECT_TRUE((console.lines + console.errors).join(QLatin1Char('\n')).contains(QString::fromUtf8(GetParam().shows)))
        << transcript(console);
}

// latex has no argument and limit only two of its three, so both show which arguments are
// required. "simplify x+" is an incomplete expression; its row pins only the prefix, leaving the
// detail after it open.
INSTANTIATE_TEST_SUITE_P(
    Table, SymbolicFailures,
    ::testing::Values(Failed{"latex", "latex 需要一个表达式参数"}, Failed{"limit x x", "limit 需要表达式、变量和趋向值"},
                      Failed{"simplify x+", "符号计算错误: "}, Failed{"symdiff x^2 x", "symdiff 命令开发中..."},
                      Failed{"syms x y", "syms 命令开发中..."}),
    nvrtest::namedBy(&Failed::line));

} // namespace
