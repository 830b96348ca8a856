/*
 * Computes trigonometric, hyperbolic and angle-conversion functions, chosen by the command's name.
 * The constructor looks the name up once and stores the match in the inherited function slots,
 * which the inherited math flow is then left to use. Names absent from the table, such as asin or
 * sinh, leave those slots as the base class set them. The two-argument names also change the
 * accepted argument count and the usage text.
 */
#include "commands/matrices/ExtendedMathCommand.h"

#include "commands/matrices/DegreeFunctions.h"
#include "core/EvaluationResult.h"

#include <QCoreApplication>
#include <QMap>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// Radians to degrees: pi/2 becomes 90.
double toDegrees(double y)
{
    return (y * 180.0) / kPi;
}

// 1/v, with a signed infinity where v vanishes.
double reciprocal(double v)
{
    if (std::isnan(v))
        return v;
    // The threshold catches the rounding left where the exact value is zero: cos(pi/2) comes out
    // near 6e-17, so sec gives Inf there, not a huge finite number. Negative zero passes v >= 0
    // and gives +Inf.
    if (std::fabs(v) < 1e-15)
        return v >= 0 ? HUGE_VAL : -HUGE_VAL;
    return 1.0 / v;
}

// The value is an ordinary argument, so it has been computed before the test applies; outside the
// domain it is simply dropped for NaN.
double nanWhen(bool refused, double value)
{
    return refused ? std::nan("") : value;
}

// Built on the first call and shared by all later ones; callers get a read-only reference.
const QMap<QString, MathFunctionCommand::Function>& table()
{
    using D = DegreeFunctions;
    // Inverse reciprocal functions work through 1/x: asecd(2) is acos(0.5) in degrees, about 60.
    // The acot pair answers a quarter turn near zero without dividing, and gives negative angles
    // for negative x beyond that: acotd(-1) is about -45. The degree forms inherit the exact
    // angles of DegreeFunctions, so secd(90) is Inf and cotd(90) is 1/Inf = 0. sinc returns its
    // limit 1 near zero, where the quotient would be 0/0.
    static const QMap<QString, MathFunctionCommand::Function> functions = {
        {QStringLiteral("sind"), D::sind},
        {QStringLiteral("cosd"), D::cosd},
        {QStringLiteral("tand"), D::tand},
        {QStringLiteral("asind"), [](double x) { return toDegrees(std::asin(x)); }},
        {QStringLiteral("acosd"), [](double x) { return toDegrees(std::acos(x)); }},
        {QStringLiteral("atand"), [](double x) { return toDegrees(std::atan(x)); }},
        {QStringLiteral("sec"), [](double x) { return reciprocal(std::cos(x)); }},
        {QStringLiteral("csc"), [](double x) { return reciprocal(std::sin(x)); }},
        {QStringLiteral("cot"), [](double x) { return reciprocal(std::tan(x)); }},
        {QStringLiteral("secd"), [](double x) { return reciprocal(D::cosd(x)); }},
        {QStringLiteral("cscd"), [](double x) { return reciprocal(D::sind(x)); }},
        {QStringLiteral("cotd"), [](double x) { return reciprocal(D::tand(x)); }},
        {QStringLiteral("asec"), [](double x) { return nanWhen(std::fabs(x) < 1, std::acos(1 / x)); }},
        {QStringLiteral("acsc"), [](double x) { return nanWhen(std::fabs(x) < 1, std::asin(1 / x)); }},
        {QStringLiteral("acot"), [](double x) { return std::fabs(x) < 1e-15 ? kPi / 2 : std::atan(1 / x); }},
        {QStringLiteral("asecd"), [](double x) { return nanWhen(std::fabs(x) < 1, toDegrees(std::acos(1 / x))); }},
        {QStringLiteral("acscd"), [](double x) { return nanWhen(std::fabs(x) < 1, toDegrees(std::asin(1 / x))); }},
        {QStringLiteral("acotd"), [](double x) { return std::fabs(x) < 1e-15 ? 90.0 : toDegrees(std::atan(1 / x)); }},
        {QStringLiteral("asinh"), [](double x) { return std::asinh(x); }},
        {QStringLiteral("acosh"), [](double x) { return std::acosh(x); }},
        {QStringLiteral("atanh"), [](double x) { return std::atanh(x); }},
        {QStringLiteral("sech"), [](double x) { return reciprocal(std::cosh(x)); }},
        {QStringLiteral("csch"), [](double x) { return reciprocal(std::sinh(x)); }},
        {QStringLiteral("coth"), [](double x) { return reciprocal(std::tanh(x)); }},
        {QStringLiteral("asech"), [](double x) { return nanWhen(x <= 0 || x > 1, std::acosh(1 / x)); }},
        {QStringLiteral("acsch"), [](double x) { return nanWhen(std::fabs(x) < 1e-15, std::asinh(1 / x)); }},
        {QStringLiteral("acoth"), [](double x) { return nanWhen(std::fabs(x) <= 1, 0.5 * std::log((x + 1) / (x - 1))); }},
        {QStringLiteral("deg2rad"), [](double x) { return (x * kPi) / 180.0; }},
        {QStringLiteral("rad2deg"), [](double x) { return toDegrees(x); }},
        {QStringLiteral("sinc"), [](double x) { return std::fabs(x) < 1e-12 ? 1.0 : std::sin(kPi * x) / (kPi * x); }},
    };
    return functions;
}

} // namespace

const QStringList& ExtendedMathCommand::names()
{
    static const QStringList list = QStringLiteral(
        "sind cosd tand asin acos atan atan2 atan2d asind acosd atand sec csc cot secd cscd cotd "
        "asec acsc acot asecd acscd acotd sinh cosh tanh asinh acosh atanh sech csch coth asech "
        "acsch acoth deg2rad rad2deg sinc").split(QLatin1Char(' '));
    return list;
}

ExtendedMathCommand::ExtendedMathCommand(const QString& name)
    : MathFunctionCommand(name, QCoreApplication::translate("ExtendedMathCommand", "Compute %1 function").arg(name))
{
    // Must follow the base constructor, since the lookup reads commandName().
    initializeFunction();
}

void ExtendedMathCommand::initializeFunction()
{
    const auto it = table().constFind(commandName());
    if (it != table().constEnd())
        function = it.value();
    // Takes y first, like std::atan2; y = 1 and x = 1 give 45.
    if (commandName() == QLatin1String("atan2d"))
        binary = [](double y, double x) { return toDegrees(std::atan2(y, x)); };
}

bool ExtendedMathCommand::isTwoArgument() const
{
    return commandName() == QLatin1String("atan2") || commandName() == QLatin1String("atan2d");
}

bool ExtendedMathCommand::validateArgs(const QStringList& args) const
{
    // The conditional needs its parentheses: == binds tighter than ?:, so without them the result
    // would be 2 or 1, both true.
    return args.size() == (isTwoArgument() ? 2 : 1);
}

QString ExtendedMathCommand::getUsage() const
{
    if (commandName() == QLatin1String("atan2"))
        return QCoreApplication::translate("ExtendedMathCommand", "Usage: atan2 [y x] - Compute atan2(y,x)");
    if (commandName() == QLatin1String("atan2d"))
        return QCoreApplication::translate("ExtendedMathCommand", "Usage: atan2d [y x] - Compute atan2d(y,x) in degrees");
    // One arg() call fills both "%1" places with the name.
    return QCoreApplication::translate("ExtendedMathCommand", "Usage: %1 [number] - Compute %1 of number").arg(commandName());
}

bool ExtendedMathCommand::run(const QString& line, ConsoleOutput* console)
{
    return runMath(line, console, QCoreApplication::translate("ExtendedMathCommand", "Math function error: %1"));
}
