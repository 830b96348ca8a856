/*
 * Serves several mathematical constants with one class. The name given to the constructor is the
 * only state that tells the commands apart: run looks the value up by that name and emits it as a
 * scalar.
 */
#include "commands/matrices/ConstantCommand.h"

#include <QCoreApplication>
#include <QMap>

#include <limits>

ConstantCommand::ConstantCommand(const QString& name)
    : MatrixFamilyCommand(name, QCoreApplication::translate("ConstantCommand", "Mathematical constant %1").arg(name))
{
}

const QStringList& ConstantCommand::names()
{
    static const QStringList list = {QStringLiteral("pi"), QStringLiteral("e"), QStringLiteral("inf"),
                                     QStringLiteral("nan"), QStringLiteral("eps")};
    return list;
}

double ConstantCommand::constantValue() const
{
    // The keys have to match the entries of names(), since the lookup goes by the exact command
    // name.
    static const QMap<QString, double> values = {
        {QStringLiteral("pi"), 3.141592653589793},
        {QStringLiteral("e"), 2.718281828459045},
        {QStringLiteral("inf"), std::numeric_limits<double>::infinity()},
        {QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN()},
        {QStringLiteral("eps"), 2.220446049250313e-16},
    };
    // A name that is missing from the table gives 0.0 without an error, so a new constant needs
    // its value here as well as its name in the list.
    return values.value(commandName(), 0.0);
}

bool ConstantCommand::validateArgs(const QStringList& args) const
{
    return args.isEmpty();
}

QString ConstantCommand::getUsage() const
{
    return QCoreApplication::translate("ConstantCommand", "Usage: %1 - Mathematical constant").arg(commandName());
}

bool ConstantCommand::run(const QString& line, ConsoleOutput* console)
{
    // The constant depends on the command name alone, so the line is not read.
    Q_UNUSED(line);
    emitScalar(constantValue(), console);
    return true;
}
