#include "commands/matrices/ImagCommand.h"

ImagCommand::ImagCommand()
    : ComplexCommand(QStringLiteral("imag"), QStringLiteral("Extract imaginary part of complex number"))
{
}

bool ImagCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString ImagCommand::getUsage() const
{
    return QStringLiteral("Usage: imag [complex_number] - Extract imaginary part");
}

bool ImagCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QStringLiteral("Imaginary part extraction failed: %1"), [&](const QStringList& args) {
        const std::pair<double, double> z = readComplex(args[0], console);
        outputScalar(z.second, console);
    });
}
