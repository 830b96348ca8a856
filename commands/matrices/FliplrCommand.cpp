/*
 * Reverses the column order of one matrix, so [1 2 3] becomes [3 2 1]. The lambda parses the
 * operand and stores the built-in's answer through the result pointer it is given, leaving output
 * to the inherited transform flow.
 */
#include "commands/matrices/FliplrCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

FliplrCommand::FliplrCommand()
    : MatrixTransformCommand(QStringLiteral("fliplr"), QCoreApplication::translate("FliplrCommand", "Flip matrix left-right"))
{
}

bool FliplrCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString FliplrCommand::getUsage() const
{
    return QCoreApplication::translate("FliplrCommand", "Usage: fliplr [matrix] - Flip matrix left-right");
}

bool FliplrCommand::run(const QString& line, ConsoleOutput* console)
{
    return runTransform(line, console, [&](const QStringList& args, NVRMatrixDouble* result) {
        *result = BuiltinCall::matrix(QStringLiteral("fliplr"), {QVariant::fromValue(parseMatrix(args[0], console))});
        return true;
    });
}
