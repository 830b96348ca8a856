/*
 * Gives runComplex a lambda that reads the argument as a complex number and outputs one half of it
 * as a scalar.
 */
#include "commands/matrices/ImagCommand.h"

#include <QCoreApplication>

ImagCommand::ImagCommand()
    : ComplexCommand(QStringLiteral("imag"), QCoreApplication::translate("ImagCommand", "Extract imaginary part of complex number"))
{
}

bool ImagCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString ImagCommand::getUsage() const
{
    return QCoreApplication::translate("ImagCommand", "Usage: imag [complex_number] - Extract imaginary part");
}

bool ImagCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QCoreApplication::translate("ImagCommand", "Imaginary part extraction failed: %1"), [&](const QStringList& args) {
        // The pair holds the real part first and the imaginary part second, so 3+4i yields 4 as
        // the answer.
        const std::pair<double, double> z = readComplex(args[0], console);
        outputScalar(z.second, console);
    });
}
