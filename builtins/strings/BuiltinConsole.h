#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class NVRExpressionEvaluator;

// Where the printing and asking built-ins (fprintf, disp, input) reach the
// user. The window or session that owns an evaluator attaches a printer for
// it; the application installs the one way to ask for a typed answer. With
// nothing attached, printing built-ins hand their text back as a value and
// input refuses.
class BuiltinConsole {
public:
    // Prints text (which may hold line feeds) as the evaluator's output.
    using Printer = std::function<void(const QString& text)>;
    // Asks the user with a prompt; nothing when the user cancelled or
    // nobody can be asked.
    using Prompter = std::function<std::optional<QString>(const QString& prompt)>;

    static void attachPrinter(const NVRExpressionEvaluator* evaluator, Printer printer);
    static void detachPrinter(const NVRExpressionEvaluator* evaluator);
    // False when no printer is attached to the evaluator and no statement
    // printer is set.
    static bool print(const NVRExpressionEvaluator* evaluator, const QString& text);
    // The printer of the statement running now, for the evaluators made
    // during it for one call (a function handle, the grammar path, a command
    // computing through a built-in) that have none attached. Returns the
    // previous one; an empty printer unsets it.
    static Printer exchangeStatementPrinter(Printer printer);

    // Where warnings of the statement running now are shown: set by the
    // session running it, for every evaluator (the grammar path calls
    // built-ins through evaluators of its own). Returns the one replaced.
    using Warner = std::function<void(const QString& text)>;
    static Warner setWarner(Warner warner);
    // False when nobody shows warnings now.
    static bool warn(const QString& text);

    static void setPrompter(Prompter prompter);
    static std::optional<QString> ask(const QString& prompt);
};
