#include "commands/matrices/TypeCheckCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include "core/EvaluationResult.h"

#include <QMap>

#include <stdexcept>

TypeCheckCommand::TypeCheckCommand(const QString& name)
    : MatrixFamilyCommand(name, QStringLiteral("Type check function %1").arg(name))
{
}

const QStringList& TypeCheckCommand::names()
{
    static const QStringList list = QStringLiteral("isnan isinf isfinite isscalar isvector ismatrix isreal")
                                        .split(QLatin1Char(' '));
    return list;
}

bool TypeCheckCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString TypeCheckCommand::getUsage() const
{
    static const QMap<QString, QString> usages = {
        {QStringLiteral("isnan"), QStringLiteral("Usage: isnan [value] - Check if value is NaN")},
        {QStringLiteral("isinf"), QStringLiteral("Usage: isinf [value] - Check if value is infinite")},
        {QStringLiteral("isfinite"), QStringLiteral("Usage: isfinite [value] - Check if value is finite")},
        {QStringLiteral("isscalar"), QStringLiteral("Usage: isscalar [value] - Check if value is scalar")},
        {QStringLiteral("isvector"), QStringLiteral("Usage: isvector [array] - Check if array is vector")},
        {QStringLiteral("ismatrix"), QStringLiteral("Usage: ismatrix [array] - Check if array is matrix")},
        {QStringLiteral("isreal"), QStringLiteral("Usage: isreal [value] - Check if value is real number")},
    };
    return usages.value(commandName());
}

bool TypeCheckCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args)) {
        reportError(QStringLiteral("Invalid arguments"), console);
        return false;
    }
    NVRMatrixDouble answer;
    try {
        const NVRMatrixDouble value = readMatrix(args[0], console);
        answer = BuiltinCall::matrix(commandName(), {QVariant::fromValue(value)});
    } catch (const std::exception& e) {
        reportError(QStringLiteral("Type check error: %1").arg(QString::fromUtf8(e.what())), console);
        return false;
    }
    if (answer.rows() * answer.cols() != 1) {
        outputMatrix(answer, console);
        return true;
    }
    storeAns(console, QVariant(answer(0, 0)), DoubleType);
    emitLine(QStringLiteral("ans = %1").arg(answer(0, 0) != 0.0 ? 1 : 0), console);
    return true;
}
