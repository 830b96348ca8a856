/*
 * Answers simple questions about an array, either for one value or for a plain list of numbers.
 * run sends a single argument to answerValue, which uses the built-in of the command's name; if
 * that yields nothing numeric, or if there are several arguments, answerList works the answer out
 * through query. On both routes the answer is kept as "ans" and printed.
 */
#include "commands/matrices/ArrayQueryCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include "core/EvaluationResult.h"

#include <QCoreApplication>
#include <cmath>

ArrayQueryCommand::ArrayQueryCommand(const QString& name)
    : MatrixFamilyCommand(name, QCoreApplication::translate("ArrayQueryCommand", "Array query function %1").arg(name))
{
}

const QStringList& ArrayQueryCommand::names()
{
    // The list is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const QStringList list = {QStringLiteral("numel"), QStringLiteral("ndims"),
                                     QStringLiteral("isempty"), QStringLiteral("all"),
                                     QStringLiteral("any")};
    return list;
}

bool ArrayQueryCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString ArrayQueryCommand::getUsage() const
{
    return QCoreApplication::translate("ArrayQueryCommand", "Usage: %1 [values...] - Query array property").arg(commandName());
}

QString ArrayQueryCommand::query(const QList<double>& values) const
{
    const QString& name = commandName();
    // Zero is already the right answer for "any" when the list is empty or holds only zeros.
    int answer = 0;
    if (name == QLatin1String("ndims")) {
        answer = 2;
    } else if (name == QLatin1String("isempty")) {
        answer = values.isEmpty() ? 1 : 0;
    } else if (name == QLatin1String("all")) {
        // "all" starts at 1 and one zero brings it down, so an empty list gives 1 and the list 1 0
        // 2 gives 0. NaN does not equal zero and so does not count as one.
        answer = 1;
        for (double x : values)
            if (x == 0.0)
                answer = 0;
    } else if (name == QLatin1String("any")) {
        for (double x : values)
            if (x != 0.0)
                answer = 1;
    } else {
        // The count is the answer for numel and for any name not matched above.
        answer = static_cast<int>(values.size());
    }
    return QStringLiteral("ans = %1").arg(answer);
}

bool ArrayQueryCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (commandName() == QLatin1String("numel") && args.size() != 1) {
        reportError(QCoreApplication::translate("ArrayQueryCommand", "numel requires exactly one argument"), console);
        return false;
    }
    if (args.isEmpty()) {
        // No arguments at all counts as an empty array, so isempty answers 1 where the other
        // commands report an error.
        if (commandName() == QLatin1String("isempty")) {
            storeAns(console, QVariant(1.0), DoubleType);
            emitLine(QStringLiteral("ans = 1"), console);
            return true;
        }
        reportError(QCoreApplication::translate("ArrayQueryCommand", "%1 requires at least one argument").arg(commandName()), console);
        return false;
    }
    // A false from answerValue has printed nothing, so the same argument can be tried again as a
    // list of one number.
    if (args.size() == 1 && answerValue(args[0], console))
        return true;
    return answerList(args, console);
}

bool ArrayQueryCommand::answerValue(const QString& arg, ConsoleOutput* console) const
{
    NVRMatrixDouble value;
    // The try covers the reading only. Text that cannot be evaluated leads back to the list route,
    // while an exception from the built-in call below is not caught here.
    try {
        value = readMatrix(arg, console);
    } catch (const std::exception&) {
        return false;
    }
    const EvaluationResult r = BuiltinCall::call(commandName(), {QVariant::fromValue(value)});
    NVRMatrixDouble m;
    if (!BuiltinCall::numericValue(r, &m))
        return false;
    // A single element is stored as a plain number and not as a 1×1 matrix, so "ans" is a scalar.
    if (m.rows() * m.cols() == 1) {
        storeAns(console, QVariant(m(0, 0)), DoubleType);
        emitLine(QStringLiteral("ans = ") + generalNumber(m(0, 0)), console);
    } else {
        outputMatrix(m, console);
    }
    return true;
}

bool ArrayQueryCommand::answerList(const QStringList& args, ConsoleOutput* console) const
{
    QList<double> values;
    if (!parseNumberList(args, values)) {
        reportError(QCoreApplication::translate("ArrayQueryCommand", "All arguments must be numbers"), console);
        return false;
    }
    const QString text = query(values);
    // The number is read back from the answer line: the first six characters are "ans = ", so "ans
    // = 5" gives 5. The prefix written by query must keep that length.
    storeAns(console, QVariant(text.mid(6).toDouble()), DoubleType);
    emitLine(text, console);
    return true;
}
