#pragma once
#include "commands/matrices/MatrixElementwiseCommand.h"

// times(A, B) and times A .* B: the element-wise product.
class TimesCommand : public MatrixElementwiseCommand
{
public:
    TimesCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
