/*
 * Runs a command's work under CommandGuard and words its failures. execute resets the wording and
 * calls run, where FailureScope objects may set a pattern for one step; if an exception escapes,
 * the guard uses failureText and reportFailure, which read whatever wording is then in force.
 */
#include "commands/GuardedCommand.h"

#include "commands/CommandGuard.h"
#include "commands/ConsoleAccess.h"

#include <exception>

GuardedCommand::GuardedCommand(const QString& name, const QString& description)
    : name(name), description(description)
{
}

GuardedCommand::~GuardedCommand() = default;

bool GuardedCommand::execute(const QString& line, ConsoleOutput* console)
{
    // A step that failed in an earlier run does not word this one.
    failure = QStringLiteral("%1");
    failureFrame = Line::Framed;
    // Both callbacks read the members when they are called, not now, so they see the pattern of
    // the step that failed.
    const CommandGuard::Wording wording{[this](const QString& detail) { return failureText(detail); },
                                        [this, console](const QString& message) { reportFailure(message, console); }};
    return CommandGuard::run(wording, [&] { return run(line, console); });
}

void GuardedCommand::reportFailure(const QString& message, ConsoleOutput* console) const
{
    switch (failureFrame) {
    case Line::Framed:
        ConsoleAccess::appendError(console, CommandGuard::errorLine(name, message));
        break;
    case Line::Bare:
        ConsoleAccess::appendError(console, message);
        break;
    case Line::Output:
        ConsoleAccess::appendOutput(console, message);
        break;
    }
}

QString GuardedCommand::getName() const
{
    return name;
}

QString GuardedCommand::getDescription() const
{
    return description;
}

QString GuardedCommand::failureText(const QString& detail) const
{
    return failure.arg(detail);
}

GuardedCommand::FailureScope::FailureScope(const GuardedCommand* command, const QString& pattern, Line line)
    : command(command), before(command->failure), lineBefore(command->failureFrame),
      unwinding(std::uncaught_exceptions())
{
    // Writing through a const command works because both fields are mutable.
    command->failure = pattern;
    command->failureFrame = line;
}

GuardedCommand::FailureScope::~FailureScope()
{
    // A count above the stored one means an exception is unwinding the scope, for example 1
    // against 0. Returning early keeps the pattern for the guard, and enclosing scopes do the
    // same, so the innermost wording survives.
    if (std::uncaught_exceptions() != unwinding)
        return;
    command->failure = before;
    command->failureFrame = lineBefore;
}
