#include "commands/matrices/RealCommand.h"

RealCommand::RealCommand()
    : ComplexCommand(QStringLiteral("real"), QStringLiteral("Extract real part of complex number"))
{
}

bool RealCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString RealCommand::getUsage() const
{
    return QStringLiteral("Usage: real [complex_number] - Extract real part");
}

bool RealCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QStringLiteral("Real part extraction failed: %1"), [&](const QStringList& args) {
        const std::pair<double, double> z = readComplex(args[0], console);
        outputScalar(z.first, console);
    });
}
