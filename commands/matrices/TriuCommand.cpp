#include "commands/matrices/TriuCommand.h"

#include "commands/matrices/BuiltinCall.h"

TriuCommand::TriuCommand()
    : MatrixTransformCommand(QStringLiteral("triu"), QStringLiteral("Extract upper triangular part of matrix"))
{
}

bool TriuCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString TriuCommand::getUsage() const
{
    return QStringLiteral("Usage: triu [matrix] [k] - Extract upper triangular part (k=0: main diagonal)");
}

bool TriuCommand::run(const QString& line, ConsoleOutput* console)
{
    return runTransform(line, console, [&](const QStringList& args, NVRMatrixDouble* result) {
        int k = 0;
        if (!readCount(args, 1, 0, console, &k))
            return false;
        const NVRMatrixDouble m = parseMatrix(args[0], console);
        *result = BuiltinCall::matrix(QStringLiteral("triu"), {QVariant::fromValue(m), double(k)});
        return true;
    });
}
