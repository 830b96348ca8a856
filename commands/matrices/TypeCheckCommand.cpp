/*
 * Answers several yes-or-no questions about a value with one class: the name given to the
 * constructor selects both the built-in to call and the usage text. The single argument is read as
 * a matrix and passed to that built-in. An answer of one element is stored as a scalar and printed
 * as 1 or 0, and an answer of another size is printed as a matrix.
 */
#include "commands/matrices/TypeCheckCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include "core/EvaluationResult.h"

#include <QCoreApplication>
#include <QMap>

#include <stdexcept>

TypeCheckCommand::TypeCheckCommand(const QString& name)
    : MatrixFamilyCommand(name, QCoreApplication::translate("TypeCheckCommand", "Type check function %1").arg(name))
{
}

const QStringList& TypeCheckCommand::names()
{
    // Split on the first call and kept until the program ends, so the returned reference stays
    // valid. A name added here needs a row in getUsage too, because a lookup without a row yields
    // an empty text.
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
    // Built on each call, so the wording follows the language of the moment.
    const QMap<QString, QString> usages = {
        {QStringLiteral("isnan"), QCoreApplication::translate("TypeCheckCommand", "Usage: isnan [value] - Check if value is NaN")},
        {QStringLiteral("isinf"), QCoreApplication::translate("TypeCheckCommand", "Usage: isinf [value] - Check if value is infinite")},
        {QStringLiteral("isfinite"), QCoreApplication::translate("TypeCheckCommand", "Usage: isfinite [value] - Check if value is finite")},
        {QStringLiteral("isscalar"), QCoreApplication::translate("TypeCheckCommand", "Usage: isscalar [value] - Check if value is scalar")},
        {QStringLiteral("isvector"), QCoreApplication::translate("TypeCheckCommand", "Usage: isvector [array] - Check if array is vector")},
        {QStringLiteral("ismatrix"), QCoreApplication::translate("TypeCheckCommand", "Usage: ismatrix [array] - Check if array is matrix")},
        {QStringLiteral("isreal"), QCoreApplication::translate("TypeCheckCommand", "Usage: isreal [value] - Check if value is real number")},
    };
    return usages.value(commandName());
}

bool TypeCheckCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("TypeCheckCommand", "Invalid arguments"), console);
        return false;
    }
    // Declared outside the block because it is still needed after the wording object has gone;
    // that wording covers the reading and the built-in call, not the output.
    NVRMatrixDouble answer;
    {
        const FailureScope wording(this, QCoreApplication::translate("TypeCheckCommand", "Type check error: %1"));
        const NVRMatrixDouble value = readMatrix(args[0], console);
        answer = BuiltinCall::matrix(commandName(), {QVariant::fromValue(value)});
    }
    // A 2 x 2 answer has 4 elements and is printed whole; an empty answer has a product of 0 and
    // also goes this way, so answer(0, 0) below exists.
    if (answer.rows() * answer.cols() != 1) {
        outputMatrix(answer, console);
        return true;
    }
    // The stored value is the raw double, while the printed line reduces it: 0.0 prints as 0 and
    // everything else as 1.
    storeAns(console, QVariant(answer(0, 0)), DoubleType);
    emitLine(QStringLiteral("ans = %1").arg(answer(0, 0) != 0.0 ? 1 : 0), console);
    return true;
}
