#pragma once
#include "commands/ICommand.h"

// Small base for commands that write to the command window themselves
// (disp, print): name, description and a long help text, no argument
// helpers. execute runs run() and turns any exception into the error line.
class CommandBase : public ICommand
{
public:
    CommandBase(const QString& name, const QString& description);
    ~CommandBase() override;

    bool execute(const QString& line, ConsoleOutput* console) final;
    QString getName() const override;
    QString getDescription() const override;
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    virtual QString getHelp() const = 0;

protected:
    // The command's work; console may be null (silent run).
    virtual bool run(const QString& line, ConsoleOutput* console) = 0;

private:
    QString name;
    QString description;
};
