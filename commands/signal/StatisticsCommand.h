#pragma once
#include "commands/AbstractCommand.h"

// Base of the descriptive statistics commands (median, corrcoef, cov). Usage texts come from SignalCommandTexts; an argument
// list must not be empty.
class StatisticsCommand : public AbstractCommand
{
public:
    StatisticsCommand(const QString& name, const QString& description);
    ~StatisticsCommand() override;

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
};
