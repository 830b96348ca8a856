/*
 * Shared ground for the commands that work on complex numbers. An argument is first parsed as a
 * written number and, failing that, evaluated as a variable or expression; the derived command
 * computes with the resulting pair of real and imaginary part. Errors travel as exceptions up to
 * runComplex, whose guarded flow reports them.
 */
#include "commands/matrices/ComplexCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "core/NVRComplex.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message)
{
    throw std::invalid_argument(message.toStdString());
}

bool hasDigit(const QString& s)
{
    for (QChar c : s)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

ComplexCommand::ComplexCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

ComplexCommand::~ComplexCommand() = default;

std::pair<double, double> ComplexCommand::parseComplex(const QString& text)
{
    const QString t = text.trimmed();
    // Neither pattern allows an exponent: 1e3 alone is read as a real number at the end, while
    // 1e3+2i throws here and is left to the evaluator by readComplex.
    static const QRegularExpression full(
        QStringLiteral("^([+-]?\\d*\\.?\\d*)\\s*([+-])\\s*(\\d*\\.?\\d*)i$"));
    static const QRegularExpression imaginary(QStringLiteral("^([+-]?\\d*\\.?\\d*)i$"));
    QRegularExpressionMatch m = full.match(t);
    if (m.hasMatch()) {
        const QString r = m.captured(1);
        // A missing magnitude counts as 1, so 3+i gives {3, 1}.
        const QString mag = m.captured(3).isEmpty() ? QStringLiteral("1") : m.captured(3);
        const double sign = m.captured(2) == QLatin1String("-") ? -1.0 : 1.0;
        bool okM = false;
        const double im = mag.toDouble(&okM);
        // A signed imaginary such as -2i also matches the full pattern, with an empty real part
        // and the minus taken as the operator. No digits in the real part therefore means 0, and
        // the result is {0, -2}.
        if (!hasDigit(r)) {
            if (!okM)
                fail(QCoreApplication::translate("ComplexCommand", "Invalid complex number format: %1").arg(text));
            return {0.0, sign * im};
        }
        bool okR = false;
        const double re = r.toDouble(&okR);
        if (!okR || !okM)
            fail(QCoreApplication::translate("ComplexCommand", "Invalid complex number format: %1").arg(text));
        return {re, sign * im};
    }
    m = imaginary.match(t);
    if (m.hasMatch()) {
        QString c = m.captured(1);
        // A bare i has no coefficient and counts as 1, giving {0, 1}.
        if (c.isEmpty() || c == QLatin1String("+"))
            c = QStringLiteral("1");
        else if (c == QLatin1String("-"))
            c = QStringLiteral("-1");
        bool ok = false;
        const double im = c.toDouble(&ok);
        if (!ok)
            fail(QCoreApplication::translate("ComplexCommand", "Invalid imaginary number format: %1").arg(text));
        return {0.0, im};
    }
    bool ok = false;
    const double x = t.toDouble(&ok);
    if (!ok)
        fail(QCoreApplication::translate("ComplexCommand", "Cannot parse complex number: %1").arg(text));
    return {x, 0.0};
}

// The written form wins: i is the imaginary unit even if the workspace has a variable of that
// name. Without a console there is no workspace to evaluate in, so the parse error goes straight
// to the caller.
std::pair<double, double> ComplexCommand::readComplex(const QString& text, ConsoleOutput* console) const
{
    try {
        return parseComplex(text);
    } catch (const std::invalid_argument&) {
        // A variable or an expression; without a value the written form's
        // complaint stands.
        if (console) {
            const EvaluationResult r = DetachedEvaluation::evaluate(text.trimmed(), ConsoleAccess::workspace(console));
            if (r.isSuccess() && r.nvrValue.isComplex()) {
                const NVRComplex z = r.nvrValue.toComplex();
                return {z.real, z.imag};
            }
            // A real value gets imaginary part 0; a successful result that is neither complex nor
            // double, such as a text, falls through to the rethrow.
            if (r.isSuccess() && r.nvrValue.isDouble())
                return {r.nvrValue.toDouble(), 0.0};
        }
        throw;
    }
}

void ComplexCommand::outputComplex(const std::pair<double, double>& value, ConsoleOutput* console) const
{
    if (!console)
        return;
    outputValue(QVariant::fromValue(NVRComplex{value.first, value.second}), ComplexType, console);
}

bool ComplexCommand::runComplex(const QString& line, ConsoleOutput* console, const QString& failure,
                                const Compute& compute)
{
    return runGuarded(line, console, {QCoreApplication::translate("ComplexCommand", "%1: Invalid arguments").arg(commandName())}, failure,
                      [&](const QStringList& args) {
                          // compute returns nothing, so its only way to report failure is to
                          // throw; getting past this call counts as success.
                          compute(args);
                          return true;
                      });
}
