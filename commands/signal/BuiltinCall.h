#pragma once
#include <QString>
#include <QStringList>

class ConsoleOutput;
struct EvaluationResult;

// A command named after a built-in gives the built-in's value: the argument
// texts go to the built-in through the console's text evaluator, and the
// result is stored and printed exactly as the evaluated expression would be.
class BuiltinCall
{
public:
    // name(arg1, arg2, ...) on the console's evaluator (a detached one
    // without a console).
    static EvaluationResult evaluate(const QString& name, const QStringList& args,
                                     ConsoleOutput* console);
    // Stores "ans" and prints it (and its warning); nothing without a console.
    static void show(const EvaluationResult& result, ConsoleOutput* console);
};
