/*
 * Takes the real part of one complex number. runComplex drives the command, and the callable reads
 * the number as a pair and outputs half of it.
 */
#include "commands/matrices/RealCommand.h"

#include <QCoreApplication>

RealCommand::RealCommand()
    : ComplexCommand(QStringLiteral("real"), QCoreApplication::translate("RealCommand", "Extract real part of complex number"))
{
}

bool RealCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString RealCommand::getUsage() const
{
    return QCoreApplication::translate("RealCommand", "Usage: real [complex_number] - Extract real part");
}

bool RealCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QCoreApplication::translate("RealCommand", "Real part extraction failed: %1"), [&](const QStringList& args) {
        const std::pair<double, double> z = readComplex(args[0], console);
        // The second half of the pair, the imaginary part, is dropped: 3+4i gives 3.
        outputScalar(z.first, console);
    });
}
