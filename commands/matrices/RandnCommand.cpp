/*
 * Draws a matrix of random values through the randn builtin and then scales it to the requested
 * mean and spread. run settles the argument count first; sizes, mean and stddev are read inside
 * the callable given to computeAndPrint, where a bad size leaves as an exception.
 */
#include "commands/matrices/RandnCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include <QCoreApplication>
#include <stdexcept>

RandnCommand::RandnCommand()
    : MatrixElementwiseCommand(QStringLiteral("randn"), QCoreApplication::translate("RandnCommand", "Create normal distribution random matrix"))
{
}

bool RandnCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty() && args.size() <= 4;
}

QString RandnCommand::getUsage() const
{
    return QCoreApplication::translate("RandnCommand", "Usage: randn(n) or randn(m, n) or randn(m, n, mean, stddev)");
}

bool RandnCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (args.isEmpty()) {
        printError(QCoreApplication::translate("RandnCommand", "Invalid randn format"), console);
        return false;
    }
    // Three arguments pass validateArgs but stop here, because a mean is taken only together with
    // a stddev.
    if (args.size() != 1 && args.size() != 2 && args.size() != 4) {
        printError(QCoreApplication::translate("RandnCommand", "Invalid number of arguments for randn"), console);
        return false;
    }
    return computeAndPrint(console, [&] {
        int rows = 0, cols = 0;
        for (int k = 0; k < 2 && k < args.size(); ++k) {
            int& size = k == 0 ? rows : cols;
            if (!readInteger(args[k], console, &size) || size < 0)
                throw std::invalid_argument(
                    QCoreApplication::translate("RandnCommand", "Invalid dimensions: %1").arg(args[k].trimmed()).toStdString());
        }
        // A single size means a square matrix: randn(3) gives 3 by 3.
        if (args.size() == 1)
            cols = rows;
        const double mean = args.size() == 4 ? resolveScalarVariable(args[2], console) : 0.0;
        const double stddev = args.size() == 4 ? resolveScalarVariable(args[3], console) : 1.0;
        NVRMatrixDouble m = BuiltinCall::matrix(QStringLiteral("randn"), {double(rows), double(cols)});
        // Each draw x becomes x * stddev + mean: with mean 10 and stddev 2, a draw of 1.5 turns
        // into 13. The defaults 0 and 1 leave the draws unchanged.
        m.eigen() = (m.eigen().array() * stddev + mean).matrix();
        return m;
    });
}
