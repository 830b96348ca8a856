/*
 * Negates the imaginary part of one complex argument and stores the result as a complex value.
 */
#include "commands/matrices/ConjCommand.h"

#include <QCoreApplication>

ConjCommand::ConjCommand()
    : ComplexCommand(QStringLiteral("conj"), QCoreApplication::translate("ConjCommand", "Complex conjugate"))
{
}

bool ConjCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString ConjCommand::getUsage() const
{
    return QCoreApplication::translate("ConjCommand", "Usage: conj [complex_number] - Complex conjugate");
}

bool ConjCommand::run(const QString& line, ConsoleOutput* console)
{
    return runComplex(line, console, QCoreApplication::translate("ConjCommand", "Complex conjugate failed: %1"), [&](const QStringList& args) {
        const std::pair<double, double> z = readComplex(args[0], console);
        // 3+4i becomes {3, -4}. A real argument arrives with imaginary part 0.0, which turns into
        // -0.0, and it still goes out as a complex value.
        outputComplex({z.first, -z.second}, console);
    });
}
