#pragma once
#include "commands/AbstractCommand.h"

// Base of the statistical analysis commands (distributions, tests, regression, correlation). Usage texts come from SignalCommandTexts; an argument
// list must not be empty.
class StatisticalAnalysisCommand : public AbstractCommand
{
public:
    StatisticalAnalysisCommand(const QString& name, const QString& description);
    ~StatisticalAnalysisCommand() override;

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
};
