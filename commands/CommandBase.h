#pragma once
#include "commands/GuardedCommand.h"

// Small base for commands that write to the command window themselves
// (disp, print): name, description and a long help text, no argument
// helpers. Subclasses implement run(); exceptions become the error line.
class CommandBase : public GuardedCommand
{
public:
    CommandBase(const QString& name, const QString& description);
    ~CommandBase() override;

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    virtual QString getHelp() const = 0;
};
