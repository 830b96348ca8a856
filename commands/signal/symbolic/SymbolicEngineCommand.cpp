/*
 * Runs one of several symbolic operations, chosen by the command's name. run() starts the engine,
 * splits the line, replaces words that stand for call values, checks the count and passes the list
 * to ask(), which picks the engine call. Most answers go through printResult(), but latex and
 * topython print theirs unchanged. A successful int also leaves its answer in the workspace as
 * text.
 */
#include "commands/signal/symbolic/SymbolicEngineCommand.h"
#include "commands/ConsoleAccess.h"
#include "core/WorkspaceStore.h"

#include "base/NVR_TranslationManager.h"
#include "commands/signal/SignalCommandTexts.h"
#include "commands/signal/SnippetArguments.h"
#include "python/SymbolicEngine.h"
#include <QCoreApplication>

namespace {

// Lets ask() read optional arguments without checking the count; the fallback is returned as given
// when the argument is absent.
QString argumentAt(const QStringList& args, int i, const QString& fallback = QString())
{
    return i < args.size() ? args.at(i).trimmed() : fallback;
}

// Words that are not expressions lose one pair of quotes ('+' as a limit
// direction, say).
QString unquoted(const QString& text)
{
    // Both ends must carry the same quote character, so a text with only one quote keeps it.
    const QString t = text.trimmed();
    if (t.size() >= 2 && (t.front() == QLatin1Char('\'') || t.front() == QLatin1Char('"')) &&
        t.back() == t.front())
        return t.mid(1, t.size() - 2);
    return t;
}

} // namespace

SymbolicEngineCommand::SymbolicEngineCommand(const QString& name)
    : SymbolicCommand(name, SignalCommandTexts::description(name))
{
}

// ask() reads the second and third arguments of limit, series and subs without checking, so
// lowering the 3 would let it read past the end of the list.
int SymbolicEngineCommand::minimumArguments() const
{
    const QString n = getName();
    return n == QLatin1String("limit") || n == QLatin1String("series") || n == QLatin1String("subs") ? 3 : 1;
}

QString SymbolicEngineCommand::missingMessage() const
{
    const QString n = getName();
    if (n == QLatin1String("solve"))
        return QCoreApplication::translate("SymbolicEngineCommand", "solve 需要一个方程参数");
    if (n == QLatin1String("int"))
        return QCoreApplication::translate("SymbolicEngineCommand", "int 需要至少一个表达式参数");
    if (n == QLatin1String("limit"))
        return QCoreApplication::translate("SymbolicEngineCommand", "limit 需要表达式、变量和趋向值");
    if (n == QLatin1String("series"))
        return QCoreApplication::translate("SymbolicEngineCommand", "series 需要表达式、变量和展开点");
    if (n == QLatin1String("subs"))
        return QCoreApplication::translate("SymbolicEngineCommand", "subs 需要表达式、变量和替换值");
    return QCoreApplication::translate("SymbolicEngineCommand", "%1 需要一个表达式参数").arg(n);
}

// The list must already have passed validateArgs(). Expressions, points and bounds are rewritten
// for the engine, while variable names and limit directions only lose their quotes.
QString SymbolicEngineCommand::ask(const QStringList& args) const
{
    SymbolicEngine& engine = SymbolicEngine::instance();
    const QString n = getName();
    const QString expr = toSympyExpression(args.at(0));
    if (n == QLatin1String("simplify"))
        return engine.simplify(expr);
    if (n == QLatin1String("expand"))
        return engine.expand(expr);
    if (n == QLatin1String("factor"))
        return engine.factor(expr);
    if (n == QLatin1String("latex"))
        return engine.toLatex(expr);
    if (n == QLatin1String("topython"))
        return engine.toPython(expr);
    if (n == QLatin1String("solve"))
        return engine.solve(expr, unquoted(argumentAt(args, 1, QStringLiteral("x"))));
    // int(f, a, b): numbers where the variable would be are the bounds of
    // an integral in x.
    bool bound = false;
    // int(x^2, 0, 1) has three arguments and 0 parses as a number, so it integrates in x from 0 to
    // 1. In int(t^2, t, 0, 1) there are four, and the second is the variable. Only the second
    // argument is tested.
    if (n == QLatin1String("int") && args.size() == 3)
        args.at(1).trimmed().toDouble(&bound);
    if (bound)
        return engine.integrate(expr, QStringLiteral("x"), toSympyExpression(args.at(1)), toSympyExpression(args.at(2)));
    if (n == QLatin1String("int"))
        return engine.integrate(expr, unquoted(argumentAt(args, 1, QStringLiteral("x"))),
                                toSympyExpression(argumentAt(args, 2)),
                                toSympyExpression(argumentAt(args, 3)));
    if (n == QLatin1String("limit"))
        return engine.limit(expr, unquoted(args.at(1)), toSympyExpression(args.at(2)),
                            unquoted(argumentAt(args, 3)));
    if (n == QLatin1String("series")) {
        bool ok = false;
        // The order is 6 when left out. It may be quoted, so '8' gives 8, and a text that is no
        // whole number is passed on as 0.
        const int order = args.size() > 3 ? unquoted(args.at(3)).toInt(&ok) : 6;
        return engine.series(expr, unquoted(args.at(1)), toSympyExpression(args.at(2)),
                             args.size() > 3 && !ok ? 0 : order);
    }
    // Any name not handled above is treated as subs, so a new command needs its own branch before
    // this line.
    return engine.substitute(expr, unquoted(args.at(1)), toSympyExpression(args.at(2)));
}

bool SymbolicEngineCommand::run(const QString& line, ConsoleOutput* console)
{
    // The engine comes before the arguments, so a start failure is what the user sees even when
    // arguments are missing as well.
    if (!ensureEngine(console))
        return false;
    QStringList args = SnippetArguments::split(line, getName());
    if (reportSyntaxError(args, console))
        return false;
    QString refused;
    // A word whose value is the text x^2 becomes 'x^2' here, and ask() takes the quotes off again.
    // This has to come before ask(), which sees nothing but text.
    if (!writtenOut(&args, &refused)) {
        reportError(QCoreApplication::translate("SymbolicCommand", "符号计算错误: %1")
                        .arg(QCoreApplication::translate("SymbolicEngineCommand", "'%1' is not an expression").arg(refused)),
                    console);
        return false;
    }
    if (!validateArgs(args)) {
        outputText(trOperationFailed(missingMessage()), console);
        if (getName() != QLatin1String("latex") && getName() != QLatin1String("topython"))
            outputText(getUsage(), console);
        return false;
    }
    const QString answer = ask(args);
    // These two answers are code in another notation, so they must not go through printResult(),
    // which would turn the ** of Python into ^.
    if (getName() == QLatin1String("latex") || getName() == QLatin1String("topython")) {
        if (isEngineError(answer)) {
            reportError(QCoreApplication::translate("SymbolicEngineCommand", "符号计算错误: %1").arg(engineErrorText(answer)), console);
            return false;
        }
        outputText((getName() == QLatin1String("latex") ? QCoreApplication::translate("SymbolicEngineCommand", "LaTeX: %1")
                                                         : QCoreApplication::translate("SymbolicEngineCommand", "Python代码: %1"))
                       .arg(answer),
                   console);
        return true;
    }
    // A refusal ends here, so an engine error is never stored as ans. The stored text has ^ for
    // powers and can be typed back into the language.
    if (!printResult(answer, console))
        return false;
    // The integral is a value as well, which `A = int('x^2', 'x')` takes.
    if (getName() == QLatin1String("int"))
        if (WorkspaceStore* ws = ConsoleAccess::workspace(console))
            ws->addStringVariable(QStringLiteral("ans"), toLanguageNotation(answer));
    // Without a workspace int still succeeds, since its answer has been printed.
    return true;
}
