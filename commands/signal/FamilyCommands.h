#pragma once
#include "commands/ConsoleAccess.h"
#include "commands/signal/BuiltinCall.h"
#include "commands/PythonSnippetRunner.h"
#include "commands/signal/SignalCommandTexts.h"
#include "commands/signal/SignalLibraryCheck.h"
#include "commands/signal/SnippetAnswer.h"
#include "commands/signal/SnippetArguments.h"
#include "core/EvaluationResult.h"

#include <QColor>
#include <QCoreApplication>

// The two ways most commands of the statistics, signal and convolution
// families compute, shared over their family bases. Both take both call
// forms (name a b, name(a, b)), report errors as "Error in name: ..." and
// print the usage text when no argument is given.

// A command named after a built-in: the built-in computes, with the
// arguments as typed (variables and expressions included), and the value is
// shown as the evaluated expression would be.
template <class Base>
class BuiltinCommand : public Base
{
public:
    explicit BuiltinCommand(const QString& name)
        : Base(name, SignalCommandTexts::description(name))
    {
    }

protected:
    bool run(const QString& line, ConsoleOutput* console) override
    {
        const QStringList args = SnippetArguments::split(line, this->getName());
        if (this->reportSyntaxError(args, console))
            return false;
        if (!this->validateArgs(args)) {
            this->reportError(QCoreApplication::translate("FamilyCommands", "参数错误"), console);
            this->outputText(this->getUsage(), console);
            return false;
        }
        const EvaluationResult r = BuiltinCall::evaluate(this->getName(), args, console);
        if (!r.isSuccess()) {
            // The built-in's own error line, as the evaluated expression shows it.
            ConsoleAccess::appendError(console, r.errorMessage);
            return false;
        }
        BuiltinCall::show(r, console);
        return true;
    }
};

// A command computed by a numpy/scipy snippet: arguments evaluated natively
// and sent as data to resources/python/signal_commands.py, whose snippet of
// the command's name answers; the answer is stored as "ans" (further results
// under their own names).
template <class Base>
class SnippetCommand : public Base
{
public:
    explicit SnippetCommand(const QString& name)
        : Base(name, SignalCommandTexts::description(name))
    {
    }

protected:
    bool run(const QString& line, ConsoleOutput* console) override
    {
        const QStringList args = SnippetArguments::split(line, this->getName());
        if (this->reportSyntaxError(args, console))
            return false;
        if (!this->validateArgs(args)) {
            this->reportError(QCoreApplication::translate("FamilyCommands", "参数错误"), console);
            this->outputText(this->getUsage(), console);
            return false;
        }
        QVariantList values;
        QString error;
        if (!SnippetArguments::evaluate(args, console, &values, &error)) {
            this->reportError(error, console);
            return false;
        }
        if (!SignalLibraryCheck::ensure(console))
            return false;
        const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("signal_commands"),
                                                         this->getName(), values);
        if (!r.output.trimmed().isEmpty())
            ConsoleAccess::appendOutput(console, r.output.trimmed());
        if (!r.warnings.trimmed().isEmpty())
            ConsoleAccess::appendColoredText(console, r.warnings.trimmed(),
                                             QColor(QStringLiteral("#b36b00")), 400);
        if (!r.ok) {
            this->reportError(r.message, console);
            return false;
        }
        if (!SnippetAnswer::show(r.answer, console, &error)) {
            this->reportError(error, console);
            return false;
        }
        return true;
    }
};
