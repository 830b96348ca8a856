#pragma once
#include "commands/ICommand.h"

// What every command base shares: the fixed name and description, and an
// execute that runs the subclass's run() and turns any exception into the
// command's error line and a false result.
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

private:
    QString name;
    QString description;
};
