/*
 * Samples a fixed two-variable surface on a square grid and outputs the matrix. run settles the
 * size first, from the argument or the default, and rejects anything that is not a positive
 * integer. Only then does it check that the matrix can be allocated and call peaks, which does the
 * arithmetic.
 */
#include "commands/matrices/PeaksCommand.h"

#include <QCoreApplication>
#include <cmath>

PeaksCommand::PeaksCommand()
    : MatrixCreationCommand(QStringLiteral("peaks"), QCoreApplication::translate("PeaksCommand", "Generate peaks surface sample"))
{
}

bool PeaksCommand::validateArgs(const QStringList& args) const
{
    return args.size() <= 1;
}

QString PeaksCommand::getUsage() const
{
    return QCoreApplication::translate("PeaksCommand", "Usage: peaks(n) or peaks - Generate n×n peaks surface sample");
}

bool PeaksCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArgs(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("PeaksCommand", "Invalid arguments for peaks command"), console);
        return false;
    }
    int n = 49;
    if (!args.isEmpty()) {
        if (!readInteger(args[0], console, &n)) {
            reportError(QCoreApplication::translate("PeaksCommand", "peaks expects a positive integer size"), console);
            return false;
        }
        if (n <= 0) {
            reportError(QCoreApplication::translate("PeaksCommand", "peaks size must be a positive integer"), console);
            return false;
        }
    }
    NVRMatrixDouble::ensureAllocatable(n, n);
    outputMatrix(peaks(n), console);
    return true;
}

// Needs n >= 0, because a negative n would turn into a huge vector size in the cast; run refuses
// such sizes beforehand.
NVRMatrixDouble PeaksCommand::peaks(int n)
{
    std::vector<double> g(static_cast<std::size_t>(n), -3.0);
    // For n = 5 the points are -3, -1.5, 0, 1.5 and 3. For n = 1 the loop does not run, which
    // avoids dividing by n - 1 = 0 and leaves the single point -3.
    for (int k = 1; k < n; ++k)
        g[k] = -3.0 + k * 6.0 / (n - 1);
    NVRMatrixDouble m(n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // x follows the column and y the row.
            const double x = g[j];
            const double y = g[i];
            m(i, j) = 3.0 * (1 - x) * (1 - x) * std::exp(-x * x - (y + 1) * (y + 1))
                      - 10.0 * (x / 5 - x * x * x - std::pow(y, 5)) * std::exp(-x * x - y * y)
                      - 1.0 / 3.0 * std::exp(-(x + 1) * (x + 1) - y * y);
        }
    }
    return m;
}
