#pragma once
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class ConsoleOutput;
class ICommand;
class NVRExpressionEvaluator;

// A command that computes a value, called as a function of an expression
// (`1 + hanning(3)`, `w = fir1(4, 0.3)`) when no built-in has its name. The
// arguments are evaluated by the calling evaluator and reach the command as
// values; the command runs on a private store and prints nothing, and its
// answer comes back as the call's value. No variable of the caller's
// workspace is written, "ans" included. Commands whose results come in
// several outputs answer through SignalFunctionCall.
class CommandFunctionCall
{
public:
    // Status 2 for a name this does not serve; the argument's own failure;
    // status 5 with the command's message when it fails.
    static EvaluationResult call(NVRExpressionEvaluator* evaluator, const QString& name,
                                 const QList<QString>& args);
    // A command of a computing family typed alone as a whole call
    // (`csvread(f)`) reads the values of its arguments, evaluated once in
    // the caller's context, as it does inside an expression; it runs on the
    // session's console. False, with nothing run, for a name this does not
    // serve. With an argument without a value the command reads `line`'s
    // words as typed (a symbolic `int('x^2', x)`), the arguments before it
    // evaluated once.
    static bool runTyped(ICommand& command, const QString& name, const QList<QString>& args, const QString& line,
                         NVRExpressionEvaluator& evaluator, ConsoleOutput* console, bool* succeeded);
    // A registered command of a computing family (not files, plots, output,
    // symbolic text, packages or the session's own commands).
    static bool serves(const QString& name);
};
