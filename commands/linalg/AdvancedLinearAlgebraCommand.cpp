/*
 * Shared skeleton for the decomposition commands: a subclass hands its input line to runFlow,
 * which parses and validates it and then calls the subclass body with the arguments. Inside the
 * body, check and readCount print their own error and answer false, so a body only has to return
 * false itself. A successful body ends in finish, which outputs the matrix before it stores any
 * extras.
 */
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

#include "builtins/linalg/CanonicalForms.h"
#include "commands/ConsoleAccess.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <cmath>
#include <exception>
#include <QCoreApplication>

AdvancedLinearAlgebraCommand::AdvancedLinearAlgebraCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

bool AdvancedLinearAlgebraCommand::runFlow(const QString& line, ConsoleOutput* console, bool checkMarker,
                                           const QString& failureFormat, const Body& body) const
{
    const QStringList args = parseArguments(line);
    if (checkMarker && reportSyntaxError(args, console))
        return false;
    // The empty test comes first, so a body can read args.at(0) without a test of its own.
    if (args.isEmpty() || !validateArgs(args)) {
        reportError(QCoreApplication::translate("AdvancedLinearAlgebraCommand", "参数错误"), console);
        outputText(getUsage(), console);
        return false;
    }
    // Must stay a named local: it has to live until body returns, because a temporary would end on
    // this line and the failure text would not cover the body.
    const FailureScope wording(this, failureFormat);
    return body(args);
}

void AdvancedLinearAlgebraCommand::finish(const NVRMatrixDouble& result, const QList<Extra>& extras,
                                          const QString& hint, ConsoleOutput* console) const
{
    outputMatrix(result, console);
    // Without a workspace the extras are skipped, but the matrix and the hint are still output.
    if (WorkspaceStore* ws = ConsoleAccess::workspace(console))
        for (const Extra& e : extras)
            updateWorkspaceVariable(ws, e.name, MatrixType, QVariant::fromValue(e.value), e.displayText);
    if (!hint.isEmpty())
        outputText(hint, console);
}

bool AdvancedLinearAlgebraCommand::check(bool condition, const QString& message, ConsoleOutput* console) const
{
    if (!condition)
        reportError(message, console);
    return condition;
}

std::vector<bool> AdvancedLinearAlgebraCommand::selection(const NVRMatrixDouble& select)
{
    return CanonicalForms::selection(select.eigen());
}

bool AdvancedLinearAlgebraCommand::readCount(const QStringList& args, int limit, int* k,
                                             ConsoleOutput* console) const
{
    *k = std::min(limit, 6);
    if (args.size() < 2)
        return true;
    const double x = resolveScalarVariable(args.at(1), console);
    if (!std::isfinite(x)) {
        reportError(QCoreApplication::translate("AdvancedLinearAlgebraCommand", "k 必须是有限实数"), console);
        return false;
    }
    // Allows rounding noise from computed arguments: 3.0000000001 counts as 3, while 2.5 is
    // refused. The q <= 0 test also catches 1e-10, which rounds to 0 within the tolerance. The cap
    // is applied as a double before the cast, so k = 1e12 with limit 10 gives 10 and cannot
    // overflow int. With no k given, limit 10 yields 6 and limit 4 yields 4.
    const double q = std::round(x);
    if (std::abs(q - x) > 1e-9 || q <= 0) {
        reportError(QCoreApplication::translate("AdvancedLinearAlgebraCommand", "k 必须是正整数"), console);
        return false;
    }
    *k = int(std::min(q, double(limit)));
    return true;
}
