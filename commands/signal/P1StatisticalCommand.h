#pragma once
#include "commands/AbstractCommand.h"

// Base of the cumulative and moving statistics commands. Usage texts come from SignalCommandTexts; an argument
// list must not be empty.
class P1StatisticalCommand : public AbstractCommand
{
public:
    P1StatisticalCommand(const QString& name, const QString& description);
    ~P1StatisticalCommand() override;

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
};
