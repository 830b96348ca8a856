#pragma once
#include "commands/ICommand.h"

// What every command base shares: the fixed name and description, and an
// execute that runs the subclass's run() and turns any exception into the
// command's error line and a false result (see CommandGuard).
class GuardedCommand : public ICommand
{
public:
    GuardedCommand(const QString& name, const QString& description);
    ~GuardedCommand() override;

    bool execute(const QString& line, ConsoleOutput* console) final;
    QString getName() const override;
    QString getDescription() const override;

protected:
    // The command's work; console may be null (silent run).
    virtual bool run(const QString& line, ConsoleOutput* console) = 0;

    // The name given at construction (what the error lines show).
    const QString& commandName() const { return name; }

    // The message of an exception out of run(), from its text: the failure
    // pattern with the text for %1 ("%1", the text alone, unless a
    // FailureScope is open).
    virtual QString failureText(const QString& detail) const;
    const QString& failurePattern() const { return failure; }

    // How a failure's message is shown: an error line framed as
    // "Error in <name>: <message>", a bare error line, or an ordinary output line (the commands that show
    // their failures so).
    enum class Line { Framed, Bare, Output };

    // Words the failures of one step of run(): an exception thrown while the
    // scope is open keeps its pattern (the scope is not undone by the
    // unwinding); a step that ends normally gives back the one before.
    class FailureScope
    {
    public:
        FailureScope(const GuardedCommand* command, const QString& pattern, Line line = Line::Framed);
        ~FailureScope();
        FailureScope(const FailureScope&) = delete;
        FailureScope& operator=(const FailureScope&) = delete;

    private:
        const GuardedCommand* command;
        QString before;
        Line lineBefore;
        int unwinding;
    };

private:
    void reportFailure(const QString& message, ConsoleOutput* console) const;

    QString name;
    QString description;

    // Wording of the running step; the object lives for one call.
    mutable QString failure = QStringLiteral("%1");
    mutable Line failureFrame = Line::Framed;
};
