// Scalar math, constants, queries, type checks, statistics and complex
// numbers: values against numpy and every refusal text.
#include "MatricesTestSupport.h"

#include "commands/matrices/DegreeFunctions.h"

#include <cmath>
#include <string>

using namespace matricestest;

namespace {

// Checks scalar and small matrix commands by the value they store, the line they print or the text
// they refuse with. The two tables pair typed lines with an expected matrix, some with a tolerance
// of their own, or with a refusal message; their macros come from the support header. The
// MathOutput tests run lines in a recording console and look at the display format, complex
// answers, arguments that need evaluating, and silence under suppression. The last two tests
// compare commands with the evaluator's built-ins, and the degree functions, called directly, with
// radian functions in long double.
NVR_VALUE_TABLE(MathValues,
    // numpy.sin(0.5)
    Valued{"sin(0.5)", rows(1, 1, {0.47942553860420295})},
    Valued{"sin 0.5", rows(1, 1, {0.47942553860420295})},
    Valued{"sin 2*pi", rows(1, 1, {std::sin(2 * 3.141592653589793)}), 1e-15},
    Valued{"log 0", rows(1, 1, {-HUGE_VAL})},
    Valued{"abs(-3)", rows(1, 1, {3})},
    // numpy.sin([1, 2]): a matrix argument works element by element.
    Valued{"sin([1 2])", rows(1, 2, {0.8414709848078965, 0.9092974268256817})},
    Valued{"sind 30", rows(1, 1, {0.5})},
    Valued{"cosd 90", rows(1, 1, {0})},
    Valued{"sind(180)", rows(1, 1, {0})},
    Valued{"secd 90", rows(1, 1, {HUGE_VAL})},
    // 1/numpy.cos(1)
    Valued{"sec 1", rows(1, 1, {1.850815717680926})},
    Valued{"acot 0", rows(1, 1, {1.5707963267948966})},
    // numpy.arctan(0.5)
    Valued{"acot 2", rows(1, 1, {0.4636476090008061})},
    Valued{"acotd 0", rows(1, 1, {90})},
    // numpy.arctanh(0.5) and numpy.arccosh(2)
    Valued{"acoth 2", rows(1, 1, {0.5493061443340549})},
    Valued{"asech 0.5", rows(1, 1, {1.3169578969248168})},
    // numpy.sinc(0.5)
    Valued{"sinc 0.5", rows(1, 1, {0.6366197723675814})},
    Valued{"sinc 0", rows(1, 1, {1})},
    // numpy.arctan2(1, -1)
    Valued{"atan2 1 -1", rows(1, 1, {2.356194490192345})},
    Valued{"atan2d(1, 1)", rows(1, 1, {45})},
    Valued{"deg2rad 180", rows(1, 1, {3.141592653589793})},
    Valued{"rad2deg(pi)", rows(1, 1, {180})},
    // numpy.mod(-1, 3), numpy.fmod(5, 3), numpy.cbrt(-8)
    Valued{"mod -1 3", rows(1, 1, {2})},
    Valued{"rem 5 3", rows(1, 1, {2})},
    Valued{"rem(-5, 3)", rows(1, 1, {-2})},
    Valued{"nthroot -8 3", rows(1, 1, {-2})},
    Valued{"round 2.5", rows(1, 1, {3})},
    Valued{"round -2.5", rows(1, 1, {-3})},
    Valued{"fix(-2.7)", rows(1, 1, {-2})},
    Valued{"sign 0", rows(1, 1, {0})},
    Valued{"hypot 3 4", rows(1, 1, {5})},
    Valued{"pow 2 10", rows(1, 1, {1024})},
    Valued{"pow2 3", rows(1, 1, {8})},
    Valued{"nextpow2 5", rows(1, 1, {3})},
    Valued{"nextpow2 0", rows(1, 1, {0})},
    Valued{"realpow 2 0.5", rows(1, 1, {1.4142135623730951})},
    Valued{"pi", rows(1, 1, {3.141592653589793})},
    Valued{"eps", rows(1, 1, {2.220446049250313e-16})},
    Valued{"numel [1 2 3; 4 5 6]", rows(1, 1, {6})},
    Valued{"ndims 5", rows(1, 1, {2})},
    Valued{"isempty []", rows(1, 1, {1})},
    Valued{"all 1 0 2", rows(1, 1, {0})},
    Valued{"any 0 3", rows(1, 1, {1})},
    Valued{"isvector [1 2 3]", rows(1, 1, {1})},
    Valued{"isvector [1,2;3,4]", rows(1, 1, {0})},
    Valued{"isscalar [5]", rows(1, 1, {1})},
    Valued{"isreal inf", rows(1, 1, {1})},
    Valued{"isnan([1 NaN])", rows(1, 2, {0, 1})},
    Valued{"mean [1 2 3]", rows(1, 1, {2})},
    Valued{"max([1 5 3])", rows(1, 1, {5})},
    Valued{"sum([1 2; 3 4])", rows(1, 2, {4, 6})},
    // numpy.gradient([1,4,6,7,8]); at coordinates x the language takes
    // (y[2:]-y[:-2])/(x[2:]-x[:-2]) inside and one-sided ends (numpy, x=[0,1,3,4,6])
    Valued{"gradient [1,4,6,7,8]", rows(1, 5, {3.0, 2.5, 1.5, 1.0, 1.0})},
    Valued{"gradient([1 4 6 7 8], [0 1 3 4 6])",
           rows(1, 5, {3.0, 1.6666666666666667, 1.0, 0.6666666666666666, 0.5}), 1e-14},
    Valued{"real 3+4i", rows(1, 1, {3})},
    Valued{"imag 3-4i", rows(1, 1, {-4})},
    Valued{"imag -2i", rows(1, 1, {-2})},
    Valued{"real -2i", rows(1, 1, {0})},
    Valued{"imag i", rows(1, 1, {1})},
    Valued{"imag -i", rows(1, 1, {-1})},
    Valued{"imag 3", rows(1, 1, {0})},
    Valued{"imag 1+2j", rows(1, 1, {2})},
    Valued{"cabs 3+4i", rows(1, 1, {5})},
    // numpy.angle(1+1j)
    Valued{"angle 1+1i", rows(1, 1, {0.7853981633974483})},
    Valued{"angle -1", rows(1, 1, {3.141592653589793})});

// Spacing is part of these texts, as in the double blank after "sin:". Several rows mark the
// border to accepted input: sqrt refuses two arguments but takes a negative number, whereas
// realsqrt and reallog refuse one because the result would be complex. Blanks split "3 + 4 i" into
// several arguments, so it fails where "3+4i" works.
NVR_REFUSAL_TABLE(MathRefusals,
    Refused{"sin", "Error in sin: sin函数需要1个参数"},
    Refused{"sqrt(-1, 2)", "Error in sqrt: sqrt函数需要1个参数"},
    Refused{"sin(1) x", "Error in sin:  Unexpected characters after closing parenthesis: x"},
    Refused{"sin undefinedName", "Error in sin: Cannot evaluate argument 'undefinedName': Cannot resolve matrix input: undefinedName (not a matrix literal or workspace variable)"},
    Refused{"atan2 1", "Error in atan2: Invalid arguments"},
    Refused{"realsqrt -1", "Error in realsqrt: Numeric operation error: realsqrt: produced complex result"},
    Refused{"reallog -1", "Error in reallog: Numeric operation error: reallog: produced complex result"},
    Refused{"realpow -8 0.5", "Error in realpow: realpow: produced complex result"},
    Refused{"nextpow2 NaN", "Error in nextpow2: Numeric operation error: nextpow2: invalid input"},
    Refused{"mod 1", "Error in mod: Invalid arguments"},
    Refused{"numel 1 2", "Error in numel: numel requires exactly one argument"},
    Refused{"all", "Error in all: all requires at least one argument"},
    Refused{"any a b", "Error in any: All arguments must be numbers"},
    Refused{"isnan", "Error in isnan: Invalid arguments"},
    Refused{"mean", "Error in mean: mean requires at least one argument"},
    Refused{"gradient", "Error: Operation 'gradient 需要至少一个参数' failed", true},
    Refused{"real 1+2k", "Error in real: Real part extraction failed: Cannot parse complex number: 1+2k"},
    Refused{"imag x", "Error in imag: Imaginary part extraction failed: Cannot parse complex number: x"},
    Refused{"real 3 + 4 i", "Error in real: real: Invalid arguments"},
    Refused{"complex 3 x", "Error in complex: Complex number construction failed: Both real and imaginary parts must be numbers"});

} // namespace

TEST(MathOutput, ScalarLinesUseTheDisplayFormat)
{
    // Whole numbers print without decimals, other values with four, and very small ones such as
    // eps with an exponent. Some rows fix special inputs: mod with divisor 0 returns its first
    // argument, pi accepts an extra argument, and isempty without one answers 1. For atanh 2 the
    // parts are ln(3)/2 = 0.5493 and pi/2 = 1.5708.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"sin(0.5)", "ans = 0.4794"}, {"sin 0.5", "ans = 0.4794"}, {"log 0", "ans = -Inf"},
        {"sind 30", "ans = 0.5000"}, {"secd 90", "ans = Inf"}, {"atan2 1 -1", "ans = 2.3562"},
        {"mod 5 0", "ans = 5"}, {"nextpow2 5", "ans = 3"}, {"pi 3", "ans = 3.1416"},
        {"eps", "ans = 2.2204e-16"}, {"nan", "ans = NaN"}, {"inf", "ans = Inf"},
        {"isempty", "ans = 1"}, {"isvector [1;2;3]", "ans = 1"}, {"mean [1 2 3]", "ans = 2"},
        {"real 3+4i", "ans = 3"}, {"angle 1+1i", "ans = 0.7854"}, {"conj 3+4i", "ans = 3.0000 - 4.0000i"},
        {"complex 3 4", "ans = 3.0000 + 4.0000i"},
        // numpy.arccos(2+0j), numpy.arccosh(0.5+0j), numpy.arctanh(2+0j): complex where the answer is
        {"asec 0.5", "ans = 0.0000 - 1.3170i"}, {"acosh 0.5", "ans = 0.0000 + 1.0472i"}, {"atanh 2", "ans = 0.5493 + 1.5708i"},
    };
    for (const auto& [line, shown] : cases) {
        SCOPED_TRACE(line);
        // A new console for each line, so an equal text printed by an earlier case cannot satisfy
        // this one.
        RecordingConsole console;
        // A failure here leaves the whole test, so the cases after it are not run; the trace above
        // names the line that failed.
        ASSERT_TRUE(run(QString::fromUtf8(line), &console)) << console.errors.join(QLatin1Char('\n')).toStdString();
        // The lookup compares whole entries, so extra text before or after the expected line makes
        // it fail.
        EXPECT_TRUE(console.lines.contains(QString::fromUtf8(shown))) << console.all().toStdString();
    }
}

TEST(MathOutput, ComplexResultsAreComplexAns)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("conj 3+4i"), &console));
    NVRComplex z;
    // The answer has to be stored as a complex value, not just displayed as one, so it is read
    // back through the variant conversion.
    ASSERT_TRUE(VariantValues::toComplex(console.workspace.getVariable(QStringLiteral("ans")).data, &z));
    // Conjugation just flips a sign, so no rounding is allowed for.
    EXPECT_EQ(z.real, 3.0);
    EXPECT_EQ(z.imag, -4.0);
    // The language's sqrt of a negative number is imaginary.
    ASSERT_TRUE(run(QStringLiteral("sqrt -4"), &console));
    ASSERT_TRUE(VariantValues::toComplex(console.workspace.getVariable(QStringLiteral("ans")).data, &z));
    EXPECT_NEAR(z.imag, 2.0, 1e-15);
}

TEST(MathOutput, VariablesAndExpressionsAreArguments)
{
    RecordingConsole console;
    console.workspace.addScalarVariable(QStringLiteral("x"), 0.5);
    // The argument is an expression over a workspace variable: 0.5*60 = 30 degrees, whose sine is
    // 0.5.
    ASSERT_TRUE(run(QStringLiteral("sind x*60"), &console));
    EXPECT_NEAR(ans(console)(0, 0), 0.5, 1e-15);
    ASSERT_TRUE(run(QStringLiteral("isnan x"), &console));
    EXPECT_EQ(ans(console)(0, 0), 0.0);
    // NaN is put in as a 1×1 matrix, so this also shows that isnan accepts a matrix variable,
    // after the scalar x above.
    console.workspace.addMatrixVariable(QStringLiteral("z"), rows(1, 1, {std::nan("")}));
    ASSERT_TRUE(run(QStringLiteral("isnan z"), &console));
    EXPECT_EQ(ans(console)(0, 0), 1.0);
    // A matrix literal containing NaN and a quoted option must both get through argument parsing;
    // success alone is checked, not the filled values.
    ASSERT_TRUE(run(QStringLiteral("fillmissing([1 NaN 3], 'linear')"), &console))
        << console.errors.join(QLatin1Char('\n')).toStdString();
}

TEST(MathOutput, SemicolonStoresButPrintsNothing)
{
    RecordingConsole console;
    console.suppressed = true;
    // The lines are drawn from different groups, among them functions, constants, queries,
    // statistics and complex parts, since each has to respect the suppression.
    for (const char* line : {"sin 1", "sind 30", "mod 5 3", "pi", "numel [1 2]", "isnan 1", "mean [1 2]", "real 2+3i"}) {
        SCOPED_TRACE(line);
        console.lines.clear();
        // The console is reused, so the old answer is removed first; otherwise the check for "ans"
        // below would pass on what an earlier line had stored.
        console.workspace.removeVariable(QStringLiteral("ans"));
        ASSERT_TRUE(run(QString::fromUtf8(line), &console));
        EXPECT_TRUE(console.lines.isEmpty()) << console.all().toStdString();
        EXPECT_TRUE(console.workspace.hasVariable(QStringLiteral("ans")));
    }
}

// Where a command and a built-in share a name they give the same value.
TEST(MathOutput, CommandsAgreeWithTheBuiltIns)
{
    // The inputs are ones where implementations tend to differ: negative operands, where mod(-7,
    // 3) is 2 but rem(-7, 3) is -1, halves to be rounded, and tiny arguments for which log1p and
    // expm1 exist.
    for (const char* expr : {"mod(-7, 3)", "rem(-7, 3)", "nthroot(-27, 3)", "sign(-0.5)", "round(-0.5)", "log1p(1e-10)",
                             "expm1(1e-10)", "atan2(-1, -1)", "cosh(2)", "realpow(3, 2)"}) {
        SCOPED_TRACE(expr);
        RecordingConsole console;
        ASSERT_TRUE(run(QString::fromUtf8(expr), &console));
        const double command = ans(console)(0, 0);
        RecordingConsole viaEvaluator;
        viaEvaluator.workspace.addScalarVariable(QStringLiteral("y"), 0);
        // Wrapping the call in mean makes it an argument, so the evaluator computes it and the
        // command of that name is not run. The mean of one number is that number, which leaves the
        // value unchanged.
        ASSERT_TRUE(run(QStringLiteral("mean(%1)").arg(QString::fromUtf8(expr)), &viaEvaluator));
        // Exact equality is intended: even a difference in the last bit means that the two sides
        // compute differently. None of the expressions gives NaN, which would never compare equal.
        EXPECT_EQ(command, ans(viaEvaluator)(0, 0));
    }
}

// Every multiple of 15 degrees over four turns either way: where the exact
// answer is 0, +-1/2, +-1 or +-Inf the degree functions give it exactly
// (tand(45) is 1, not 0.9999999999999999); elsewhere they agree with the
// radian functions to rounding.
TEST(MathOutput, DegreeFunctionsAreExactWhereTheAnswerIsRepresentable)
{
    // Pairs a degree function with its radian counterpart. The reference works in long double, so
    // where that type is wider than double its own rounding stays below what is being tested.
    struct Fn {
        const char* name;
        double (*degrees)(double);
        long double (*radians)(long double);
    };
    // Lambdas without captures convert to plain function pointers, and the long double parameter
    // selects the matching overload of the standard function.
    const Fn fns[] = {{"sind", DegreeFunctions::sind, [](long double x) { return std::sin(x); }},
                      {"cosd", DegreeFunctions::cosd, [](long double x) { return std::cos(x); }},
                      {"tand", DegreeFunctions::tand, [](long double x) { return std::tan(x); }}};
    // The L suffix matters: without it the literal would first be rounded to double and the
    // reference would lose its extra digits.
    const long double pi = 3.141592653589793238462643383279L;
    for (const Fn& fn : fns) {
        // 96 steps of 15 degrees are 1440, which is four full turns, so the reduction of large and
        // negative angles is covered too.
        for (int k = -96; k <= 96; ++k) {
            const double angle = 15.0 * k;
            SCOPED_TRACE(std::string(fn.name) + "(" + std::to_string(angle) + ")");
            const long double ref = fn.radians(angle * pi / 180.0L);
            const double got = fn.degrees(angle);
            // A rounded pi never hits the pole of the tangent exactly, so at 90 degrees the
            // reference is huge but finite. The next largest tangent in this grid is about 3.73,
            // at 75 degrees, so the threshold cannot catch an ordinary value. The sign of the
            // infinity is not checked.
            if (std::fabs(ref) > 1e15L) {
                EXPECT_TRUE(std::isinf(got));
            } else if (std::fabs(2.0L * ref - std::round(2.0L * ref)) < 1e-12L) {
                // Doubling turns 0, 1/2 and 1 into whole numbers, so rounding and halving recovers
                // the exact answer from a slightly inexact reference. For sind(30), a reference
                // near 0.5 doubles to about 1, rounds to 1 and gives 0.5. A zero of either sign
                // passes.
                EXPECT_EQ(got, static_cast<double>(std::round(2.0L * ref) / 2.0L));
            } else {
                // The tolerance is absolute up to magnitude 1 and grows with the reference beyond
                // it; at tand(75), about 3.73, it is roughly 1.5e-15.
                EXPECT_NEAR(got, static_cast<double>(ref), 4e-16 * std::max(1.0L, std::fabs(ref)));
            }
        }
    }
}
