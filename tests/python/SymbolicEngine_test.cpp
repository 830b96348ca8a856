/*
 * Runs SymbolicEngine against a real interpreter and checks its mathematics, its refusals and
 * their wording. Formulas go in as text and answers come back as text; a failure is an ordinary
 * result that begins with "Error: ", so the tests look at the string and expect no exception. One
 * engine instance serves the whole suite, which is why the tests of costly formulas also ask an
 * ordinary one afterwards. One test sends requests to PythonChannel as well, past the engine's own
 * entry points. The formula check at the end is called directly, without the fixture.
 */
#include "python/SymbolicEngine.h"

#include "tests/python/PythonTestWait.h"

#include "base/NVR_TranslationManager.h"
#include "python/PythonChannel.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// The interpreter is started once per suite and not once per test, so anything a test changes in
// the engine or in the language stays for the next one.
class SymbolicEngineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Comes before initialize so that NUVREL_PYTHON is already set when the engine looks for
        // its interpreter.
        pytest::requireSystemPython();
        ASSERT_TRUE(SymbolicEngine::instance().initialize()) << SymbolicEngine::instance().lastError().toStdString();
    }
};

TEST_F(SymbolicEngineTest, CalculusAndAlgebra)
{
    SymbolicEngine& s = SymbolicEngine::instance();
    // Input may use ^ or ** for powers, but answers come back in Python's notation with **.
    EXPECT_EQ(s.diff(QStringLiteral("x**3 + sin(x)"), QStringLiteral("x")), QStringLiteral("3*x**2 + cos(x)"));
    // The bounds are formulas too, here with the Greek letter: the integral is cos(0) - cos(π) =
    // 2.
    EXPECT_EQ(s.integrate(QStringLiteral("sin(x)"), QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("π")),
              QStringLiteral("2"));
    // An equation is written with =, and the solutions come back numbered, one to a line.
    EXPECT_EQ(s.solve(QStringLiteral("x**2 = 4"), QStringLiteral("x")), QStringLiteral("x_1 = -2\nx_2 = 2"));
    // The language's == is an equation too (sympy.solve(x**2 - 4) -> [-2, 2]).
    EXPECT_EQ(s.solve(QStringLiteral("x^2==4"), QStringLiteral("x")), QStringLiteral("x_1 = -2\nx_2 = 2"));
    // Order 4 keeps the terms below x**4, that is x and -x**3/6, and the answer carries no O(x**4)
    // term.
    EXPECT_EQ(s.series(QStringLiteral("sin(x)"), QStringLiteral("x"), QStringLiteral("0"), 4),
              QStringLiteral("-x**3/6 + x"));
    // The last argument is the side to approach from: 1/x falls to minus infinity from the left.
    EXPECT_EQ(s.limit(QStringLiteral("1/x"), QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("-")),
              QStringLiteral("-oo"));
    EXPECT_EQ(s.factor(QStringLiteral("x**2 - 1")), QStringLiteral("(x - 1)*(x + 1)"));
    EXPECT_EQ(s.substitute(QStringLiteral("x**2 + 1"), QStringLiteral("x"), QStringLiteral("3")), QStringLiteral("10"));
    // e must be Euler's number here. As a plain symbol it would leave a factor log(e) in the
    // derivative.
    EXPECT_EQ(s.diff(QStringLiteral("e^x"), QStringLiteral("x")), QStringLiteral("exp(x)"));
    EXPECT_EQ(s.toLatex(QStringLiteral("sqrt(x)")), QStringLiteral("\\sqrt{x}"));
}

TEST_F(SymbolicEngineTest, SympyErrorsAreResults)
{
    SymbolicEngine& s = SymbolicEngine::instance();
    // The failure comes back as the result, and lastError holds the very same text.
    const QString bad = s.diff(QStringLiteral("x +* 2"), QStringLiteral("x"));
    EXPECT_TRUE(bad.startsWith(QStringLiteral("Error: "))) << bad.toStdString();
    EXPECT_EQ(s.lastError(), bad);
}

TEST_F(SymbolicEngineTest, InjectionIsRefusedOrInert)
{
    SymbolicEngine& s = SymbolicEngine::instance();
    // The payloads with a touch command would create this file if they ran. A leftover from an
    // earlier run is removed first, or the final check would fail for no reason.
    const QString marker = QDir::tempPath() + QStringLiteral("/nuvrel_sym_pwned");
    QFile::remove(marker);
    const QStringList attacks{
        QStringLiteral("__import__('os').system('touch %1')").arg(marker),
        QStringLiteral("x\nimport os; os.system('touch %1')").arg(marker),
        QStringLiteral("().__class__.__bases__[0]"),
        QStringLiteral("x\"); import os; (\""),
        QStringLiteral("open")};
    for (const QString& a : attacks) {
        const QString r = s.diff(a, QStringLiteral("x"));
        // The derivative of an unrelated symbol by x is 0, so this answer shows that the name was
        // not bound to Python's file function.
        if (a == QLatin1String("open")) {
            EXPECT_EQ(r, QStringLiteral("0"));
        }   // an unknown name is just a symbol
        else
            EXPECT_TRUE(r.startsWith(QStringLiteral("Error: "))) << a.toStdString() << " -> " << r.toStdString();
    }
    // The variable and the limit's direction are texts from outside too, so they are checked like
    // the formula.
    EXPECT_TRUE(s.diff(QStringLiteral("x"), QStringLiteral("x; import os")).startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(s.limit(QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("'+'")).startsWith(
        QStringLiteral("Error: ")));
    EXPECT_FALSE(QFile::exists(marker));
}

namespace {

// Formulas built only from characters the engine lets through, and the
// classic escapes of Python sandboxes. Each would create `file` if it ran.
QStringList escapeForms(const QString& file)
{
    // Spells the file name without any quote, because quotes are refused in formulas: "nuvx"
    // becomes chr(110)+chr(117)+chr(118)+chr(120). In the same way chr(119) gives the mode 'w'.
    QStringList chars;
    for (const QChar ch : file)
        chars << QStringLiteral("chr(%1)").arg(ch.unicode());
    const QString name = chars.join(QLatin1Char('+'));
    return {
        QStringLiteral("sympify(sstr(open(%1, chr(119))))").arg(name),
        QStringLiteral("simplify(sstr(open(%1, chr(119))))").arg(name),
        QStringLiteral("S(srepr(open(%1, chr(119))))").arg(name),
        QStringLiteral("parse_expr(sstr(open(%1, chr(119))))").arg(name),
        QStringLiteral("__import__('os').system('touch %1')").arg(file),
        QStringLiteral("().__class__.__bases__[0].__subclasses__()"),
        QStringLiteral("x.__class__.__init__.__globals__"),
        QStringLiteral("(lambda: open('%1', 'w'))()").arg(file),
        QStringLiteral("getattr(x, chr(95)+chr(95)+chr(99)+chr(108)+chr(97)+chr(115)+chr(115)+chr(95)+chr(95))"),
        QStringLiteral("sympify('open(\"%1\", \"w\")')").arg(file),
        QStringLiteral("x\nopen('%1', 'w')").arg(file),
        QStringLiteral("x'); open('%1', 'w'); ('").arg(file),
        QStringLiteral("eval(sstr(open(%1, chr(119))))").arg(name),
        QStringLiteral("exec(sstr(open(%1, chr(119))))").arg(name),
        QStringLiteral("lambdify(x, sstr(open(%1, chr(119))))").arg(name),
        QStringLiteral("Symbol.__new__"),
        QStringLiteral("x.func"),
        QStringLiteral("[open(c, 'w') for c in 'ab']"),
        QStringLiteral("globals()"),
    };
}

} // namespace

// Nothing of an escape form runs, whether it comes through the engine or is
// sent to the exchange directly: an error, or an inert formula of symbols.
TEST_F(SymbolicEngineTest, EscapeFormsNeverRun)
{
    const QString file = QStringLiteral("nuvx");   // in the interpreter's working folder
    const QString there = QDir::current().filePath(file);
    // A file left by an earlier run would make the first form look as if it had run.
    QFile::remove(there);
    SymbolicEngine& s = SymbolicEngine::instance();
    for (const QString& form : escapeForms(file)) {
        const QString viaEngine = s.simplify(form);
        EXPECT_FALSE(QFile::exists(there)) << form.toStdString() << " -> " << viaEngine.toStdString();
        // The same form is sent again as a raw request, so the Python module has to withstand it
        // without help from the engine's checks in C++.
        const QString data = QString::fromUtf8(QJsonDocument(QJsonObject{
            {QStringLiteral("op"), QStringLiteral("simplify")}, {QStringLiteral("expr"), form}})
                                                   .toJson(QJsonDocument::Compact));
        const PythonExchangeResult raw =
            PythonChannel::shared().call(QStringLiteral("symbolic"), data, 10000, 30000);
        EXPECT_FALSE(QFile::exists(there)) << form.toStdString();
        if (raw.ok) {
            // Accepted only as a formula: no file object, no Python value.
            const QString text = raw.result.toString();
            EXPECT_FALSE(text.contains(QStringLiteral("TextIOWrapper"))) << text.toStdString();
            // Python's default text for an object starts with "<", as in "<built-in function
            // open>"; a formula from this list should give none.
            EXPECT_FALSE(text.contains(QStringLiteral("<"))) << text.toStdString();
        }
        // Cleans up after each form so that one failure is not counted against the forms that
        // follow.
        QFile::remove(there);
    }
}

// The table of names still serves ordinary mathematics.
TEST_F(SymbolicEngineTest, WhitelistedFunctionsAndSymbols)
{
    SymbolicEngine& s = SymbolicEngine::instance();
    EXPECT_EQ(s.simplify(QStringLiteral("sin(x)^2 + cos(x)^2")), QStringLiteral("1"));
    EXPECT_EQ(s.simplify(QStringLiteral("3!")), QStringLiteral("6"));
    EXPECT_EQ(s.expand(QStringLiteral("(a + b)^2")), QStringLiteral("a**2 + 2*a*b + b**2"));
    // Term by term: ln(x) gives 1/x, abs(y) does not depend on x, and atan2(y, x) gives -y/(x**2 +
    // y**2).
    EXPECT_EQ(s.diff(QStringLiteral("ln(x) + abs(y) + atan2(y, x)"), QStringLiteral("x")),
              QStringLiteral("-y/(x**2 + y**2) + 1/x"));
    // A name that is unknown but called with an argument becomes an undefined function, so its
    // derivative stays unevaluated, while q counts as a constant.
    EXPECT_EQ(s.diff(QStringLiteral("f(x)*q"), QStringLiteral("x")), QStringLiteral("q*Derivative(f(x), x)"));
    EXPECT_EQ(s.simplify(QStringLiteral("1.5*x + 2e3")), QStringLiteral("1.5*x + 2000.0"));
    // A leading underscore is refused in the variable's name as well.
    EXPECT_TRUE(s.diff(QStringLiteral("x"), QStringLiteral("_x")).startsWith(QStringLiteral("Error: ")));
}

// A number too long to print (a tower of powers, a huge factorial) is refused
// before SymPy starts on it, and the engine answers as before afterwards.
TEST_F(SymbolicEngineTest, NumbersTooLargeToWriteOutAreRefused)
{
    SymbolicEngine& s = SymbolicEngine::instance();
    // Powers group from the right, so 9^9^9 is 9^387420489, a number of about 370 million digits.
    // The other entries reach a similar size through factorials, binomials, gamma, rounding, a
    // negative exponent, or an exponent that is itself too long. 1e400 is also beyond the range of
    // a double.
    const QStringList huge{QStringLiteral("9^9^9"),          QStringLiteral("10^10^10"),
                           QStringLiteral("factorial(10^6)"), QStringLiteral("(10^6)!"),
                           QStringLiteral("x^(9^9^9)"),       QStringLiteral("sqrt(2)^(10^7)"),
                           QStringLiteral("binomial(10^7, 5*10^6)"), QStringLiteral("gamma(10^6 + 1/2)"),
                           QStringLiteral("floor(pi^(10^6))"), QStringLiteral("2^-(10^6)"),
                           QStringLiteral("binomial(pi, 10^5)"), QStringLiteral("factorial(1e400)"),
                           QStringLiteral("binomial(p, 10^5)")};
    for (const QString& formula : huge) {
        const QString r = s.simplify(formula);
        // The digit limit is looked for, and not the sentence around it, because the wording
        // follows the chosen language.
        EXPECT_TRUE(r.startsWith(QStringLiteral("Error: ")) && r.contains(QStringLiteral("4300")))
            << formula.toStdString() << " -> " << r.toStdString();
    }
    // The formula is harmless until x is replaced, so the size must be judged with the value put
    // in. The limit below does the same with x^x at 10^7.
    const QString viaSubstitution = s.substitute(QStringLiteral("factorial(x)"), QStringLiteral("x"),
                                                 QStringLiteral("10^7"));
    EXPECT_TRUE(viaSubstitution.contains(QStringLiteral("4300"))) << viaSubstitution.toStdString();
    const QString viaLimit = s.limit(QStringLiteral("x^x"), QStringLiteral("x"), QStringLiteral("10^7"), QString());
    EXPECT_TRUE(viaLimit.contains(QStringLiteral("4300"))) << viaLimit.toStdString();

    // Large numbers that can be written out are still computed exactly.
    EXPECT_EQ(s.simplify(QStringLiteral("2^100")), QStringLiteral("1267650600228229401496703205376"));
    EXPECT_EQ(s.simplify(QStringLiteral("25!")), QStringLiteral("15511210043330985984000000"));
    EXPECT_EQ(s.simplify(QStringLiteral("binomial(100, 50)")), QStringLiteral("100891344545564193334812497256"));
    // 13000 times log10(2) is about 3913.4, so the number has 3914 digits and stays under the
    // limit of 4300.
    EXPECT_EQ(s.simplify(QStringLiteral("2^13000")).size(), 3914);
    EXPECT_EQ(s.substitute(QStringLiteral("x^x"), QStringLiteral("x"), QStringLiteral("20")),
              QStringLiteral("104857600000000000000000000"));
    // A symbolic power is short to write however large its exponent is, so it passes. pi^(10^6)
    // passes for the same reason, while floor of it above would need some 497 thousand digits.
    EXPECT_EQ(s.simplify(QStringLiteral("x^(10^9)")), QStringLiteral("x**1000000000"));
    EXPECT_EQ(s.simplify(QStringLiteral("pi^(10^6)")), QStringLiteral("pi**1000000"));
    EXPECT_EQ(s.diff(QStringLiteral("x^2"), QStringLiteral("x")), QStringLiteral("2*x"));
}

// A formula SymPy would work on for ever stops at its time budget with an
// answer, before the interpreter is killed, and the engine answers after it.
TEST_F(SymbolicEngineTest, EndlessSimplificationStopsWithAnAnswer)
{
    SymbolicEngine& s = SymbolicEngine::instance();
    const QString r = s.simplify(QStringLiteral("x^484 + cos(x)^2"));
    // Neither wording of a timeout may appear: the answer has to come from the calculation's own
    // time budget and not from a request that was cut off.
    EXPECT_TRUE(r.startsWith(QStringLiteral("Error: ")) && r.contains(QStringLiteral("8")) &&
                !r.contains(QStringLiteral("timeout")) && !r.contains(QStringLiteral("执行超时")))
        << r.toStdString();
    EXPECT_EQ(s.simplify(QStringLiteral("sin(x)^2 + cos(x)^2")), QStringLiteral("1"));
}

// The engine's refusals are worded in the chosen language.
TEST_F(SymbolicEngineTest, RefusalsFollowTheChosenLanguage)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    // The same formula is asked once in each language, so the wording must be chosen when the
    // answer is given and not when the engine starts. The source texts are restored before
    // anything is compared.
    const QString english = SymbolicEngine::instance().simplify(QStringLiteral("9^9^9"));
    NVR_TranslationManager::instance()->showSourceTexts();
    EXPECT_EQ(english, QStringLiteral("Error: Number too large to write out (more than 4300 digits)"));
    EXPECT_EQ(SymbolicEngine::instance().simplify(QStringLiteral("9^9^9")),
              QStringLiteral("Error: 数字太大，无法写出（超过 4300 位）"));
}

// The module's refusals of a formula it cannot read carry Python's own detail.
TEST_F(SymbolicEngineTest, UnreadableFormulaIsWordedAroundPythonsDetail)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    const QString english = SymbolicEngine::instance().simplify(QStringLiteral("((("));
    NVR_TranslationManager::instance()->showSourceTexts();
    EXPECT_TRUE(english.startsWith(QStringLiteral("Error: The formula cannot be read: "))) << english.toStdString();
    // EOF comes from Python's own message, which is passed on untranslated inside the worded
    // sentence.
    EXPECT_TRUE(english.contains(QStringLiteral("EOF"))) << english.toStdString();
    const QString chinese = SymbolicEngine::instance().simplify(QStringLiteral("((("));
    EXPECT_TRUE(chinese.startsWith(QStringLiteral("Error: 无法读取公式: "))) << chinese.toStdString();
}

// The formula check, as the language's lexer cuts the text: what a formula
// holds passes, anything more is refused with the reason.
TEST(SymbolicFormulaCheck, PassesFormulasAndRefusesTheRest)
{
    // Comparisons, element-wise operators, brackets, Greek letters and surrounding blanks belong
    // to formulas. The reason pointer may be null when the caller wants just the verdict.
    for (const char* formula : {"sin(x)^2 + cos(x)^2", "3!", "x**2 = 4", "x^2==4", "[1, 2]", "1.5*x + 2e3",
                                "α + Ω*θ", "pi*oo", "x <= 4", "a ~= b", "x .^ 2 ./ y", "\tx  "})
        EXPECT_TRUE(SymbolicEngine::isSafeExpression(QString::fromUtf8(formula), nullptr)) << formula;
    // These are the untranslated texts, so this test needs the language state that the earlier
    // tests restore.
    const QString chars = QStringLiteral("表达式包含不允许的字符");
    const QString names = QStringLiteral("表达式包含不允许的名称");
    // Some refusals have close neighbours that pass: "é" fails while "α" passes, and "x . real"
    // and "2.real" fail as attribute access while "x .^ 2" and "1.5*x" are arithmetic.
    const std::vector<std::pair<const char*, QString>> refused{
        {"x'", chars},          {"'x'", chars},         {"\"x\"", chars},    {"x; y", chars},
        {"x\ny", chars},        {"x % y", chars},       {"x ... y", chars},  {"a & b", chars},
        {"a | b", chars},       {"x:y", chars},         {"@(x) x", chars},   {"{x}", chars},
        {"a \\ b", chars},      {"é", chars},           {"x $ y", chars},    {"x.__class__", names},
        {"__import__", names},  {"x.func", names},      {"x . real", names}, {"2.real", names},
    };
    for (const auto& [formula, reason] : refused) {
        QString why;
        EXPECT_FALSE(SymbolicEngine::isSafeExpression(QString::fromUtf8(formula), &why)) << formula;
        EXPECT_EQ(why, reason) << formula;
    }
}
