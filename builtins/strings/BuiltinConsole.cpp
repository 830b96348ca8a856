/*
 * Holds the callbacks through which printed text, warnings and questions leave the built-ins. They
 * live in function-local statics, so the whole program shares one set, created on first use. print
 * prefers the printer stored for the evaluator and falls back to the statement printer; with no
 * callback to take the text, print and warn return false and ask returns nullopt.
 */
#include "builtins/strings/BuiltinConsole.h"

#include <utility>

namespace {

// The evaluator's address serves only as a key and is not dereferenced; an entry stays until
// detachPrinter removes it.
QHash<const NVRExpressionEvaluator*, BuiltinConsole::Printer>& printers()
{
    static QHash<const NVRExpressionEvaluator*, BuiltinConsole::Printer> map;
    return map;
}

BuiltinConsole::Warner& warner()
{
    static BuiltinConsole::Warner w;
    return w;
}

BuiltinConsole::Printer& statementPrinter()
{
    static BuiltinConsole::Printer p;
    return p;
}

BuiltinConsole::Prompter& prompter()
{
    static BuiltinConsole::Prompter p;
    return p;
}

}  // namespace

void BuiltinConsole::attachPrinter(const NVRExpressionEvaluator* evaluator, Printer printer)
{
    printers().insert(evaluator, std::move(printer));
}

void BuiltinConsole::detachPrinter(const NVRExpressionEvaluator* evaluator)
{
    printers().remove(evaluator);
}

bool BuiltinConsole::print(const NVRExpressionEvaluator* evaluator, const QString& text)
{
    auto it = printers().constFind(evaluator);
    // An empty function stored for the evaluator counts as none, so the statement printer still
    // gets the text.
    if (it != printers().constEnd() && it.value()) {
        it.value()(text);
        return true;
    }
    if (!statementPrinter())
        return false;
    statementPrinter()(text);
    return true;
}

BuiltinConsole::Warner BuiltinConsole::setWarner(Warner w)
{
    std::swap(warner(), w);
    return w;
}

bool BuiltinConsole::warn(const QString& text)
{
    if (!warner())
        return false;
    warner()(text);
    return true;
}

BuiltinConsole::Printer BuiltinConsole::exchangeStatementPrinter(Printer printer)
{
    std::swap(statementPrinter(), printer);
    return printer;
}

void BuiltinConsole::setPrompter(Prompter p)
{
    prompter() = std::move(p);
}

std::optional<QString> BuiltinConsole::ask(const QString& prompt)
{
    if (!prompter())
        return std::nullopt;
    return prompter()(prompt);
}
