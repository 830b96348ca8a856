#include "commands/CommandFunctionCall.h"

#include "commands/CapturingConsole.h"
#include "commands/CommandCatalogue.h"
#include "commands/CommandRegistry.h"
#include "commands/ICommand.h"
#include "commands/files/WorkspaceFileIO.h"
#include "base/NVR_TranslationManager.h"
#include "commands/signal/SignalFunctionCall.h"
#include "core/ExceptionText.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// The register groups whose commands compute a value from their arguments.
const QSet<QString>& computingNames()
{
    static const QSet<QString> names = [] {
        static const QSet<QString> others{
            QStringLiteral("registerP2FileManagementCommands"), QStringLiteral("registerP2PlotControlCommands"),
            QStringLiteral("registerIOCommands"),               QStringLiteral("registerSymbolicCommands"),
            QStringLiteral("registerUtilityCommands"),          QStringLiteral("registerOperatorCommands"),
            QStringLiteral("registerPythonPackageCommands"),    QStringLiteral("registerPlotCommands")};
        // Of those groups, the readers of data files and the symbolic
        // integral answer with a value all the same.
        QSet<QString> out{QStringLiteral("csvread"), QStringLiteral("dlmread"), QStringLiteral("xlsread"),
                          QStringLiteral("int")};
        for (const CommandCatalogue::Group& g : CommandCatalogue::groups())
            if (!others.contains(g.method))
                out.unite(QSet<QString>(g.names.begin(), g.names.end()));
        return out;
    }();
    return names;
}

QString numberText(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    return QString::number(x, 'g', 17);
}

// A handle goes to the command as its code, the way it would be typed with
// the values it captured written in; the values it keeps beside the code,
// then the caller's variables its body names, go with it into the private
// store, where the command's reader looks its numbers up.
QString handleOperand(const QVariant& value, const WorkspaceStore* caller, WorkspaceStore* scratch)
{
    static const QRegularExpression identifier(QStringLiteral("[A-Za-z_]\\w*"));
    const QString handle = functionHandleCode(value);
    for (const WorkspaceVariable& v : value.value<FunctionHandleValue>().captured) {
        if (!v.value.isNull())
            scratch->addVariable(v.name, v.type, v.value, QString());
        else
            scratch->setVariable(v.name, v.type, v.data, QString());
    }
    const ParsedFunctionHandle parsed = parseFunctionHandle(handle);
    auto it = identifier.globalMatch(parsed.body);
    while (caller && it.hasNext()) {
        const QString name = it.next().captured();
        if (parsed.parameters.contains(name) || scratch->hasVariable(name) || !caller->hasVariable(name))
            continue;
        const WorkspaceVariable v = caller->getVariable(name);
        if (!v.value.isNull())
            scratch->addVariable(name, v.type, v.value, QString());
        else
            scratch->setVariable(name, v.type, v.data, QString());
    }
    return handle;
}

// The text standing for one evaluated argument in the command's call: a
// quoted text, a number written out in full, a handle literal, or the name
// of the value placed in the private store.
QString operandText(const EvaluationResult& r, int k, const WorkspaceStore* caller, WorkspaceStore* scratch)
{
    if (!functionHandleText(r.value).isEmpty())
        return handleOperand(r.value, caller, scratch);
    if (r.valueType == StringType) {
        QString t = r.value.toString();
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + t + QLatin1Char('\'');
    }
    if (r.valueType == DoubleType && (r.nvrValue.isDouble() || (r.nvrValue.isNull() && r.value.canConvert<double>()))) {
        const double x = r.nvrValue.isDouble() ? r.nvrValue.toDouble() : r.value.toDouble();
        // -0 keeps its sign only as a stored value: a reader of "-0" negates zero.
        if (x != 0.0 || !std::signbit(x))
            return numberText(x);
    }
    const QString name = QStringLiteral("nvr_argument%1").arg(k + 1);
    const NvrValue value = r.nvrValue.isNull() ? NvrValue::fromQVariant(r.value) : r.nvrValue;
    scratch->addVariable(name, r.valueType, value, QString());
    return name;
}

// A failure names an argument as the caller wrote it, not as the private
// store holds its value.
QString namedAsWritten(QString message, const QList<QString>& args)
{
    static const QRegularExpression standIn(QStringLiteral("\\bnvr_argument(\\d+)\\b"));
    QString out;
    int from = 0;
    auto it = standIn.globalMatch(message);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int k = m.captured(1).toInt() - 1;
        out += message.mid(from, m.capturedStart() - from);
        out += k >= 0 && k < args.size() ? args.at(k).trimmed() : m.captured();
        from = m.capturedEnd();
    }
    return out + message.mid(from);
}

// What a failed command said: its error lines, else the plain line it
// worded the failure in (without the "operation failed" frame), else only
// that it failed.
QString failureOf(const QString& name, const CapturingConsole& console)
{
    if (!console.errors().isEmpty())
        return console.errors().join(QLatin1Char('\n'));
    const QString said = console.lastOutput();
    if (said.isEmpty())
        return QCoreApplication::translate("CommandFunctionCall", "%1 failed").arg(name);
    const QString frame = trOperationFailed(QStringLiteral("%1"));
    const qsizetype at = frame.indexOf(QStringLiteral("%1"));
    const QString before = frame.left(at);
    const QString after = frame.mid(at + 2);
    if (at >= 0 && said.size() > before.size() + after.size() && said.startsWith(before) && said.endsWith(after))
        return said.mid(before.size(), said.size() - before.size() - after.size());
    return said;
}

EvaluationResult runCaptured(NVRExpressionEvaluator* evaluator, const QString& name, const QList<QString>& args)
{
    WorkspaceStore scratch;
    QStringList texts;
    for (int k = 0; k < args.size(); ++k) {
        const EvaluationResult r = evaluator->evaluate(args.at(k));
        if (r.status != Success)
            return r;
        texts << operandText(r, k, evaluator->workspace(), &scratch);
    }
    std::unique_ptr<ICommand> command = CommandRegistry::instance().createCommand(name);
    if (!command)
        return makeResult(Unsupported, NVRExpressionEvaluator::undefinedMessage(name));
    CapturingConsole console(&scratch);
    const bool ok = command->execute(name + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                     &console);
    if (!ok || !console.errors().isEmpty())
        return makeResult(ComputationError, namedAsWritten(failureOf(name, console), args));
    bool found = false;
    EvaluationResult out = console.evaluator()->variableResult(QStringLiteral("ans"), &found);
    if (!found)
        return makeResult(ComputationError,
                          QCoreApplication::translate("CommandFunctionCall", "Too many output arguments: %1 gives no value")
                              .arg(name));
    return out;
}

} // namespace

bool CommandFunctionCall::serves(const QString& name)
{
    return computingNames().contains(name) && CommandRegistry::instance().hasCommand(name);
}

EvaluationResult CommandFunctionCall::call(NVRExpressionEvaluator* evaluator, const QString& name,
                                           const QList<QString>& args)
{
    if (SignalFunctionCall::serves(name))
        return SignalFunctionCall::call(evaluator, name, args);
    // Typed alone, load fills the workspace; with an output it answers
    // the file's contents.
    if (name == QLatin1String("load") && evaluator)
        return WorkspaceFileIO::loadValue(evaluator, args);
    if (!evaluator || !serves(name))
        return makeResult(Unsupported,
                          QCoreApplication::translate("CommandFunctionCall", "Unknown function: %1").arg(name));
    // A command computing through the built-in of its name must not come
    // back here when that built-in declines the arguments.
    thread_local QSet<QString> running;
    if (running.contains(name))
        return makeResult(Unsupported, NVRExpressionEvaluator::undefinedMessage(name));
    running.insert(name);
    struct Leave {
        QSet<QString>& set;
        const QString& name;
        ~Leave() { set.remove(name); }
    } leave{running, name};
    try {
        return runCaptured(evaluator, name, args);
    } catch (const std::exception& e) {
        return makeResult(ComputationError, ExceptionText::of(e));
    }
}
