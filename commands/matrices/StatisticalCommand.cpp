/*
 * Serves a whole group of statistical functions with one class, told apart by the name given to
 * the constructor. run rebuilds the statement as a call, has it evaluated against the console's
 * workspace, and then chooses the output by the kind of value: text, matrix or single number.
 */
#include "commands/matrices/StatisticalCommand.h"

#include "commands/ArgumentSplitter.h"
#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "commands/matrices/BuiltinCall.h"
#include <QCoreApplication>

StatisticalCommand::StatisticalCommand(const QString& name)
    : MatrixFamilyCommand(name, QCoreApplication::translate("StatisticalCommand", "Statistical function %1").arg(name))
{
}

const QStringList& StatisticalCommand::names()
{
    // The list is built on the first call and shared afterwards. The blank that ends the first
    // literal is needed, since the two literals are joined and bounds would otherwise run into
    // rescale.
    static const QStringList list = QStringLiteral(
        "mean std var sum prod min max movmedian movstd movvar movmax movmin movmad movprod bounds "
        "rescale smoothdata fillmissing rmmissing").split(QLatin1Char(' '));
    return list;
}

bool StatisticalCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString StatisticalCommand::getUsage() const
{
    return QCoreApplication::translate("StatisticalCommand", "Usage: %1 [v1 v2 ... vn] - Compute %1 of values").arg(commandName());
}

QString StatisticalCommand::callText(const QString& line, const QStringList& args) const
{
    // The parenthesised form goes on as typed, so quoted options stay texts.
    const QString rest = ArgumentSplitter::argumentText(line, commandName());
    if (rest.startsWith(QLatin1Char('(')) && rest.endsWith(QLatin1Char(')')))
        return commandName() + rest;
    // Other forms are rebuilt from the split arguments: for max, the arguments a and b give max(a,
    // b).
    return QStringLiteral("%1(%2)").arg(commandName(), args.join(QStringLiteral(", ")));
}

bool StatisticalCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("StatisticalCommand", "%1 requires at least one argument").arg(commandName()), console);
        return false;
    }
    const EvaluationResult r =
        DetachedEvaluation::evaluate(callText(line, args), ConsoleAccess::workspace(console));
    if (!r.isSuccess()) {
        reportError(r.errorMessage, console);
        return false;
    }
    NVRMatrixDouble m;
    // A value that is not numeric is printed as text, and this branch does not store it as ans.
    if (!BuiltinCall::numericValue(r, &m)) {
        emitLine(r.value.toString(), console);
        return true;
    }
    // A 1 by 1 matrix is not shown as a matrix; it goes on to the scalar output below.
    if (r.valueType == MatrixType && m.rows() * m.cols() != 1) {
        emitColoredMatrix(m, QCoreApplication::translate("StatisticalCommand", "上次计算结果"), console);
        return true;
    }
    const double v = m.rows() * m.cols() == 1 ? m(0, 0) : 0.0;
    // ans is stored before the test for visible output, so it is updated even when nothing is
    // printed.
    storeAns(console, QVariant(v), DoubleType);
    if (shown(console))
        ConsoleAccess::appendColoredText(console, QStringLiteral("ans = ") + generalNumber(v),
                                         resultColor(), 700);
    return true;
}
