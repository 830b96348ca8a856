#include "commands/matrices/HankelCommand.h"

HankelCommand::HankelCommand()
    : MatrixCreationCommand(QStringLiteral("hankel"), QStringLiteral("Create Hankel matrix"))
{
}

bool HankelCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString HankelCommand::getUsage() const
{
    return QStringLiteral("Usage: hankel([c1,c2,...]) - Create Hankel matrix");
}

bool HankelCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArgs(line);
    if (!validateArgs(args)) {
        reportError(QStringLiteral("Invalid arguments for hankel command"), console);
        return false;
    }
    // Only numbers make a vector: a text that has no numeric value is refused.
    NVRMatrixDouble c;
    try {
        c = readMatrix(args[0], console);
    } catch (const std::exception&) {
        reportError(QStringLiteral("Failed to parse vector arguments"), console);
        return false;
    }
    if (c.rows() * c.cols() == 0) {
        reportError(QStringLiteral("Empty vector not allowed"), console);
        return false;
    }
    return outputBuilt({QVariant::fromValue(c)}, QStringLiteral("Failed to create Hankel matrix: %1"), console);
}
