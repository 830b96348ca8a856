#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

// mean, std, var, sum, prod, min, max, the moving statistics, bounds,
// rescale, smoothdata, fillmissing, rmmissing: the call is handed to the
// evaluator as written (quotes kept) and its value kept as "ans".
class StatisticalCommand : public MatrixFamilyCommand
{
public:
    explicit StatisticalCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    static const QStringList& names();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    // name(<arguments>) from the typed statement.
    QString callText(const QString& line, const QStringList& args) const;
};
