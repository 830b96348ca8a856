/*
 * One class serves a family of numeric commands, and the name given to the constructor decides how
 * each object behaves. That name selects a local function for nextpow2 and hypot, sets whether one
 * or two arguments are expected, and picks the domain check. run leaves the flow to the inherited
 * runMath, while checkDomain overrides a base hook that refuses operands whose real result does
 * not exist.
 */
#include "commands/matrices/NumericOperationCommand.h"

#include "core/EvaluationResult.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The exponent of the nearest power of two not below |x|: 5 has log2 of about 2.32 and gives 3, 8
// gives 3, and 0.3 gives -1.
double nextpow2(double x)
{
    if (std::isnan(x))
        throw std::domain_error(QCoreApplication::translate("NumericOperationCommand", "nextpow2: invalid input").toStdString());
    // log2(0) would be minus infinity, so zero is answered before the logarithm.
    if (x == 0.0)
        return 0.0;
    if (std::isinf(x))
        return HUGE_VAL;
    return std::ceil(std::log2(std::fabs(x)));
}

// Stops at the first match; an empty matrix gives false.
bool anyElement(const NVRMatrixDouble& m, bool (*test)(double))
{
    for (double x : m.toStdVector())
        if (test(x))
            return true;
    return false;
}

} // namespace

const QStringList& NumericOperationCommand::names()
{
    static const QStringList list = QStringLiteral(
        "round floor ceil fix mod rem sign hypot pow pow2 nthroot realsqrt reallog realpow nextpow2")
                                        .split(QLatin1Char(' '));
    return list;
}

NumericOperationCommand::NumericOperationCommand(const QString& name)
    : MathFunctionCommand(name, QCoreApplication::translate("NumericOperationCommand", "Compute %1 operation").arg(name))
{
    // This reads commandName(), so it has to follow the base constructor, which receives the name.
    initializeFunction();
}

void NumericOperationCommand::initializeFunction()
{
    if (commandName() == QLatin1String("nextpow2"))
        function = nextpow2;
    if (commandName() == QLatin1String("hypot"))
        binary = [](double a, double b) { return std::hypot(a, b); };
}

bool NumericOperationCommand::isBinaryOperation() const
{
    static const QStringList binaryNames = {QStringLiteral("mod"), QStringLiteral("rem"),
                                            QStringLiteral("hypot"), QStringLiteral("pow"),
                                            QStringLiteral("nthroot"), QStringLiteral("realpow")};
    // A two-operand name must be in this list as well as in names(), or validateArgs would demand
    // one argument for it.
    return binaryNames.contains(commandName());
}

bool NumericOperationCommand::validateArgs(const QStringList& args) const
{
    return args.size() == (isBinaryOperation() ? 2 : 1);
}

QString NumericOperationCommand::getUsage() const
{
    if (isBinaryOperation())
        return QCoreApplication::translate("NumericOperationCommand", "Usage: %1 [a b] - Compute %1(a,b)").arg(commandName());
    return QCoreApplication::translate("NumericOperationCommand", "Usage: %1 [number] - Compute %1 of number").arg(commandName());
}

void NumericOperationCommand::checkDomain(const QList<NVRMatrixDouble>& operands) const
{
    const QString& name = commandName();
    const auto negative = [](double x) { return x < 0; };
    // NaN compares false with 0 and therefore passes.
    if ((name == QLatin1String("realsqrt") || name == QLatin1String("reallog"))
        && anyElement(operands[0], negative))
        throw std::domain_error(QCoreApplication::translate("NumericOperationCommand", "%1: produced complex result").arg(name).toStdString());
    if (name != QLatin1String("realpow"))
        return;
    const NVRMatrixDouble& a = operands[0];
    const NVRMatrixDouble& b = operands[1];
    const bool aSingle = a.rows() * a.cols() == 1;
    const bool bSingle = b.rows() * b.cols() == 1;
    for (int i = 0; i < std::max(a.rows(), b.rows()); ++i)
        for (int j = 0; j < std::max(a.cols(), b.cols()); ++j) {
            // A one-element operand is paired with every element of the other one.
            const double x = aSingle ? a(0, 0) : a.at(i, j);
            const double y = bSingle ? b(0, 0) : b.at(i, j);
            // A negative base needs a whole exponent: (-8, 0.5) is refused, (-2, 3) passes.
            // Infinite and NaN exponents are let through.
            if (x < 0 && std::isfinite(y) && y != std::floor(y))
                throw std::domain_error(QCoreApplication::translate("NumericOperationCommand", "realpow: produced complex result").toStdString());
        }
}

bool NumericOperationCommand::run(const QString& line, ConsoleOutput* console)
{
    return runMath(line, console, QCoreApplication::translate("NumericOperationCommand", "Numeric operation error: %1"));
}
