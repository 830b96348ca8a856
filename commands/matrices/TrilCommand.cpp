#include "commands/matrices/TrilCommand.h"

#include "commands/matrices/BuiltinCall.h"

TrilCommand::TrilCommand()
    : MatrixTransformCommand(QStringLiteral("tril"), QStringLiteral("Extract lower triangular part of matrix"))
{
}

bool TrilCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString TrilCommand::getUsage() const
{
    return QStringLiteral("Usage: tril [matrix] [k] - Extract lower triangular part (k=0: main diagonal)");
}

bool TrilCommand::run(const QString& line, ConsoleOutput* console)
{
    return runTransform(line, console, [&](const QStringList& args, NVRMatrixDouble* result) {
        int k = 0;
        if (!readCount(args, 1, 0, console, &k))
            return false;
        const NVRMatrixDouble m = parseMatrix(args[0], console);
        *result = BuiltinCall::matrix(QStringLiteral("tril"), {QVariant::fromValue(m), double(k)});
        return true;
    });
}
