/*
 * Creates a matrix of random integers between two inclusive bounds. run checks syntax and argument
 * count, then gets the bounds from readRange and the size from readShape, and only then calls the
 * built-in. A single result is output as a scalar, anything larger as a matrix.
 */
#include "commands/matrices/RandiCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include <QCoreApplication>
#include <cmath>

RandiCommand::RandiCommand()
    : MatrixCreationCommand(QStringLiteral("randi"), QCoreApplication::translate("RandiCommand", "Create matrix of random integers"))
{
}

bool RandiCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty() && args.size() <= 3;
}

QString RandiCommand::getUsage() const
{
    return QCoreApplication::translate("RandiCommand", "Usage: randi(imax) or randi([imin imax], m, n) - Create matrix of random integers");
}

bool RandiCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArgs(line);
    if (reportSyntaxError(args, console))
        return false;
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("RandiCommand", "Invalid arguments"), console);
        return false;
    }
    double low = 1.0, high = 1.0;
    // readRange has already reported the reason when it returns false, so no second message is
    // added.
    if (!readRange(args[0], console, &low, &high))
        return false;
    // Only the bracket form can fail here, since a single bound gives low = 1 and high >= 1. Equal
    // bounds such as [3 3] pass.
    if (high < low) {
        reportError(QCoreApplication::translate("RandiCommand", "Minimum bound must not exceed maximum bound"), console);
        return false;
    }
    int rows = 0, cols = 0;
    if (!readShape(args.mid(1), console, &rows, &cols)) {
        reportError(QCoreApplication::translate("RandiCommand", "Invalid dimensions"), console);
        return false;
    }
    // A named object, so that it lasts through the built-in call and the output below.
    const FailureScope wording(this, QCoreApplication::translate("RandiCommand", "Failed to create random integer matrix: %1"));
    const NVRMatrixDouble m = BuiltinCall::matrix(QStringLiteral("randi"),
                                                  {QVariant::fromValue(NVRMatrixDouble({{low, high}})), double(rows), double(cols)});
    if (m.rows() == 1 && m.cols() == 1)
        outputScalar(m(0, 0), console);
    else
        outputMatrix(m, console);
    return true;
}

// Reads "6" as 1 to 6 and "[-3 3]" as -3 to 3. The outputs are written only on success.
bool RandiCommand::readRange(const QString& text, ConsoleOutput* console, double* low, double* high) const
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        reportError(QCoreApplication::translate("RandiCommand", "Range argument cannot be empty"), console);
        return false;
    }
    // The finiteness test is needed because infinity equals its own floor.
    const auto whole = [](double x) { return std::isfinite(x) && x == std::floor(x); };
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
        std::vector<double> v;
        try {
            v = readValues(t, console);
        } catch (const std::exception&) {
            // Clearing the list sends an unreadable range to the same message as a wrong number of
            // values.
            v.clear();
        }
        if (v.size() != 2) {
            reportError(QCoreApplication::translate("RandiCommand", "Range argument must have the form [min max]"), console);
            return false;
        }
        if (!whole(v[0]) || !whole(v[1])) {
            reportError(QCoreApplication::translate("RandiCommand", "Range bounds must be integers"), console);
            return false;
        }
        *low = v[0];
        *high = v[1];
        return true;
    }
    double x = 0.0;
    try {
        x = resolveScalarVariable(t, console);
    } catch (const std::exception&) {
        // 0.5 is not whole, so a text that cannot be resolved falls into the integer error below.
        x = 0.5;
    }
    if (!whole(x)) {
        reportError(QCoreApplication::translate("RandiCommand", "Upper bound must be an integer"), console);
        return false;
    }
    // The lower bound is 1 in this form, so 0 or less would leave an empty range.
    if (x <= 0) {
        reportError(QCoreApplication::translate("RandiCommand", "Upper bound must be a positive integer"), console);
        return false;
    }
    *low = 1.0;
    *high = x;
    return true;
}
