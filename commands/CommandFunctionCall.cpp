#include "commands/CommandFunctionCall.h"

#include "commands/CapturingConsole.h"
#include "commands/CommandCatalogue.h"
#include "commands/CommandRegistry.h"
#include "commands/ICommand.h"
#include "commands/files/WorkspaceFileIO.h"
#include "base/NVR_TranslationManager.h"
#include "commands/signal/SignalFunctionCall.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/ExceptionText.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/SyntaxLexer.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QSet>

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

// An argument written without the blanks between its terms, brackets and
// quoted texts kept whole: a command's reader splits its words at blanks.
QString withoutTopLevelBlanks(const QString& text)
{
    QString out;
    int depth = 0;
    for (const SyntaxLexer::Token& t : SyntaxLexer::tokens(text)) {
        if (t.kind == SyntaxLexer::Kind::End)
            break;
        if (t.kind == SyntaxLexer::Kind::Close)
            --depth;
        if (t.blankBefore && depth > 0)
            out += QLatin1Char(' ');
        out += QStringView(text).mid(t.offset, t.length);
        if (t.kind == SyntaxLexer::Kind::Open)
            ++depth;
    }
    return out;
}

// The word standing for one argument in the command's line: a text as a
// quoted text, since the command reads a quoted word as its contents;
// anything else as the caller typed it, which the command's reading then
// answers with the argument's value.
QString wordOf(const QString& typed, const EvaluationResult& value)
{
    const QString t = typed.trimmed();
    if (value.valueType != StringType && !CompactText::isText(value.value))
        return withoutTopLevelBlanks(t);
    if (CallArguments::isQuotedLiteral(t))
        return t;
    QString text = value.value.toString();
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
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

// Runs the command on the values of its call: its line holds a word for
// each argument, and while it runs each word reads as that argument.
bool executeOnValues(ICommand& command, const QString& name, const CallArguments& call, ConsoleOutput* console)
{
    QStringList words;
    for (int k = 0; k < call.size(); ++k)
        words << wordOf(call.text(k), call.value(k));
    const CallArguments called = call.isEmpty() ? CallArguments() : call.asWords(words);
    const CallArguments::Scope scope(&called);
    return command.execute(name + QLatin1Char('(') + words.join(QStringLiteral(", ")) + QLatin1Char(')'), console);
}

EvaluationResult runCaptured(NVRExpressionEvaluator* evaluator, const QString& name, const QList<QString>& args)
{
    // The values are the running call's when the dispatcher evaluated them
    // for this call; a caller that did not gets them evaluated here, once.
    const CallArguments* running = CallArguments::current();
    CallArguments own;
    if (!(running && !args.isEmpty() && args.isSharedWith(running->texts()))) {
        EvaluationResult failure;
        if (!own.evaluate(*evaluator, args, &failure))
            return failure;
        running = &own;
    }
    std::unique_ptr<ICommand> command = CommandRegistry::instance().createCommand(name);
    if (!command)
        return makeResult(Unsupported, NVRExpressionEvaluator::undefinedMessage(name));
    WorkspaceStore scratch;
    CapturingConsole console(&scratch);
    const bool ok = executeOnValues(*command, name, *running, &console);
    if (!ok || !console.errors().isEmpty())
        return makeResult(ComputationError, failureOf(name, console));
    bool found = false;
    EvaluationResult out = console.evaluator()->variableResult(QStringLiteral("ans"), &found);
    if (!found)
        return makeResult(ComputationError,
                          QCoreApplication::translate("CommandFunctionCall", "Too many output arguments: %1 gives no value")
                              .arg(name));
    return out;
}

} // namespace

bool CommandFunctionCall::runTyped(ICommand& command, const QString& name, const QList<QString>& args,
                                   const QString& line, NVRExpressionEvaluator& evaluator, ConsoleOutput* console,
                                   bool* succeeded)
{
    if (!serves(name))
        return false;
    CallArguments call;
    EvaluationResult failure;
    if (call.evaluate(evaluator, args, &failure, true)) {
        *succeeded = executeOnValues(command, name, call, console);
        return true;
    }
    // An argument without a value (a symbol of `int('x^2', x)`): the command
    // reads its words as typed, and the arguments evaluated before that one
    // answer with their values instead of being evaluated again.
    const CallArguments evaluated = call.asWords(call.texts());
    const CallArguments::Scope scope(&evaluated);
    *succeeded = command.execute(line, console);
    return true;
}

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
