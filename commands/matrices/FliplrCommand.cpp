#include "commands/matrices/FliplrCommand.h"

#include "commands/matrices/BuiltinCall.h"

FliplrCommand::FliplrCommand()
    : MatrixTransformCommand(QStringLiteral("fliplr"), QStringLiteral("Flip matrix left-right"))
{
}

bool FliplrCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString FliplrCommand::getUsage() const
{
    return QStringLiteral("Usage: fliplr [matrix] - Flip matrix left-right");
}

bool FliplrCommand::run(const QString& line, ConsoleOutput* console)
{
    return runTransform(line, console, [&](const QStringList& args, NVRMatrixDouble* result) {
        *result = BuiltinCall::matrix(QStringLiteral("fliplr"), {QVariant::fromValue(parseMatrix(args[0], console))});
        return true;
    });
}
