/*
 * Provides what the numeric commands share: reading arguments, translating function handles,
 * running a Python task and converting values both ways. A command typically gathers its inputs
 * into a map, using matrixValue for matrices and translateHandle for functions, passes it to
 * compute, and reads the answer with toMatrix and number. The helpers that can fail return false,
 * and translateHandle and compute print the reason first, so callers need only stop.
 */
#include "commands/numerics/NumericsCommand.h"

#include "commands/ArgumentSplitter.h"
#include "commands/ConsoleAccess.h"
#include "commands/numerics/HandleTranslator.h"
#include "core/NVRMatrixDouble.h"
#include "commands/PythonSnippetRunner.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>

NumericsCommand::NumericsCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

// Tries three readings in order. A clean call form with nothing after it gives its words, a line
// that splits into several pieces gives those, and the rest goes to the general parser.
QStringList NumericsCommand::handleArguments(const QString& line) const
{
    const ArgumentSplitter::Reading r = ArgumentSplitter::read(line, commandName());
    if (r.callForm && r.trailing.isEmpty())
        return r.words;
    if (r.pieces.size() > 1)
        return r.pieces;
    return parseArguments(line);
}

bool NumericsCommand::translateHandle(const QString& argument, const QStringList& defaults, int arity,
                                      ConsoleOutput* console, QVariantMap* spec) const
{
    const TranslatedHandle t =
        HandleTranslator::translate(argument, defaults, ConsoleAccess::workspace(console));
    if (!t.ok) {
        reportError(t.error, console);
        return false;
    }
    // An arity of 0 or less accepts any number of parameters. The spec is filled only after this
    // check, so a refused handle leaves the caller's map as it was.
    if (arity > 0 && t.params.size() != arity) {
        const QString message = arity == 1 ? QCoreApplication::translate("NumericsCommand", "%1 的函数必须只包含一个变量").arg(commandName())
                                : arity == 2 ? QCoreApplication::translate("NumericsCommand", "%1 的函数必须包含两个变量").arg(commandName())
                                             : QCoreApplication::translate("NumericsCommand", "%1 的函数必须包含三个变量").arg(commandName());
        reportError(message, console);
        return false;
    }
    spec->insert(QStringLiteral("params"), t.params);
    spec->insert(QStringLiteral("body"), t.body);
    return true;
}

bool NumericsCommand::compute(const QString& task, QVariantMap data, ConsoleOutput* console,
                              QVariantMap* result) const
{
    const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("numerics"), task, {data});
    // Printed before the outcome is tested, so text the Python code wrote is shown for a failed
    // run too.
    if (!r.output.trimmed().isEmpty())
        outputText(r.output.trimmed(), console);
    if (!r.ok) {
        reportError(r.message, console);
        if (r.message.contains(QLatin1String("No module named")))
            outputText(QCoreApplication::translate("NumericsCommand", "提示: 需要 numpy 和 scipy，可使用 install numpy、install scipy 安装，"
                                      "或运行 pydiag 检查Python环境"),
                       console);
        return false;
    }
    *result = r.answer;
    // An answer without one of these keys gives an empty list here and prints nothing. Notes come
    // before warnings.
    for (const QString& key : {QStringLiteral("notes"), QStringLiteral("warnings")})
        for (const QVariant& w : result->value(key).toList())
            outputText(QCoreApplication::translate("NumericsCommand", "警告: %1").arg(w.toString()), console);
    return true;
}

void NumericsCommand::printUsage(ConsoleOutput* console) const
{
    outputText(getUsage(), console);
}

QVariant NumericsCommand::matrixValue(const NVRMatrixDouble& m)
{
    return QVariant::fromValue(m);
}

// A missing, null or non-numeric value becomes NaN instead of 0, so a gap in the answer cannot
// pass for a real result.
double NumericsCommand::number(const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && value.isValid() && !value.isNull() ? v : std::numeric_limits<double>::quiet_NaN();
}

// The first element decides the shape: 5 gives 1x1, [1,2,3] gives 3x1 and [[1,2],[3,4]] gives 2x2.
// When the result is false, out has not been changed.
bool NumericsCommand::toMatrix(const QVariant& value, NVRMatrixDouble* out)
{
    if (value.userType() != QMetaType::QVariantList) {
        if (!value.isValid() || value.isNull())
            return false;
        *out = NVRMatrixDouble(1, 1, number(value));
        return true;
    }
    const QVariantList list = value.toList();
    // An empty list is a valid empty matrix, so callers that need at least one value must check
    // the size themselves.
    if (list.isEmpty()) {
        *out = NVRMatrixDouble();
        return true;
    }
    if (list.first().userType() != QMetaType::QVariantList) {
        NVRMatrixDouble m(list.size(), 1);
        for (int i = 0; i < list.size(); ++i)
            m(i, 0) = number(list.at(i));
        *out = m;
        return true;
    }
    // The first row sets the width. [[1,2],[3]] is refused because its second row has one entry,
    // and a plain number among the rows fails too, since it converts to an empty list.
    const int cols = list.first().toList().size();
    NVRMatrixDouble m(list.size(), cols);
    for (int r = 0; r < list.size(); ++r) {
        const QVariantList row = list.at(r).toList();
        if (row.size() != cols)
            return false;
        for (int c = 0; c < cols; ++c)
            m(r, c) = number(row.at(c));
    }
    *out = m;
    return true;
}
