#include "commands/matrices/ToeplitzCommand.h"

ToeplitzCommand::ToeplitzCommand()
    : MatrixCreationCommand(QStringLiteral("toeplitz"), QStringLiteral("Create Toeplitz matrix"))
{
}

bool ToeplitzCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString ToeplitzCommand::getUsage() const
{
    return QStringLiteral("Usage: toeplitz([c1,c2,...]) - Create Toeplitz matrix");
}

bool ToeplitzCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArgs(line);
    if (!validateArgs(args)) {
        reportError(QStringLiteral("Invalid arguments for toeplitz command"), console);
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
    return outputBuilt({QVariant::fromValue(c)}, QStringLiteral("Failed to create Toeplitz matrix: %1"), console);
}
