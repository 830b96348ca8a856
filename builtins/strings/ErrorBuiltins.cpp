#include "builtins/strings/ErrorBuiltins.h"

#include "builtins/strings/BuiltinConsole.h"
#include "builtins/strings/OutputBuiltins.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/CaughtError.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

using Result = ErrorBuiltins::Result;

namespace {

struct State {
    bool allOff = false;
    QSet<QString> offIdentifiers;
};

// One state for the program, as the language has it: the grammar path
// calls built-ins through evaluators of its own.
State& state()
{
    static State s;
    return s;
}

// "component:mnemonic", more parts allowed, no blanks.
bool isIdentifier(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][\\w-]*(:[\\w-]+)+$"));
    return pattern.match(text).hasMatch();
}

// The message and identifier of error's or warning's arguments: one text
// is the message as written; more are a format and its data, after an
// identifier when the first text is one.
bool messageOf(NVRExpressionEvaluator& ev, const CallArguments& args, const char* name, QString* message,
               QString* identifier, Result* failure)
{
    const QString notText = QCoreApplication::translate("ErrorBuiltins", "%1 needs a text message").arg(QLatin1String(name));
    QString first;
    if (!TextValues::readArgument(args.value(0), notText, &first, failure))
        return false;
    if (args.size() == 1) {
        *message = first;
        return true;
    }
    int format = 0;
    if (isIdentifier(first)) {
        *identifier = first;
        format = 1;
    }
    return OutputBuiltins::formatted(ev, args, format, name, notText, message, failure);
}

// 'on' or 'off' as warning's first argument.
bool switchMode(const EvaluationResult& value, QString* mode)
{
    return TextValues::read(value, mode) && (*mode == QLatin1String("off") || *mode == QLatin1String("on"));
}

Result switchWarnings(const QString& mode, const QString& which)
{
    State& s = state();
    const bool off = mode == QLatin1String("off");
    if (which == QLatin1String("all")) {
        s.allOff = off;
        s.offIdentifiers.clear();
    } else if (off) {
        s.offIdentifiers.insert(which);
    } else {
        s.offIdentifiers.remove(which);
    }
    return TextValues::noValue();
}

}  // namespace

Result ErrorBuiltins::evaluateError(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("ErrorBuiltins", "error needs a message"));
    QString message;
    QString identifier;
    Result failure;
    if (!messageOf(ev, args, "error", &message, &identifier, &failure))
        return failure;
    if (message.isEmpty())
        return TextValues::noValue();
    CaughtError::noteRaised(message, identifier);
    return makeResult(ComputationError, message);
}

// A warning shows where the running statement prints; with nobody showing
// warnings it is the message of a value-less success.
Result ErrorBuiltins::evaluateWarning(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("ErrorBuiltins", "warning needs a message"));
    QString mode;
    if (args.size() <= 2 && switchMode(args.value(0), &mode)) {
        if (args.size() == 1)
            return switchWarnings(mode, QStringLiteral("all"));
        QString which;
        Result failure;
        if (!TextValues::readArgument(args.value(1), QCoreApplication::translate("ErrorBuiltins", "warning needs 'all' or an identifier to switch"), &which,
                                      &failure))
            return failure;
        return switchWarnings(mode, which);
    }
    QString message;
    QString identifier;
    Result failure;
    if (!messageOf(ev, args, "warning", &message, &identifier, &failure))
        return failure;
    Result out = TextValues::noValue();
    if (message.isEmpty() || state().allOff || state().offIdentifiers.contains(identifier))
        return out;
    const QString text = QCoreApplication::translate("ErrorBuiltins", "Warning: %1").arg(message);
    if (!BuiltinConsole::warn(text))
        out.errorMessage = text;
    return out;
}

void ErrorBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("error"), &evaluateError);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("warning"), &evaluateWarning);
}
