#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

// cond A [p]: the condition number of a square matrix in the 2-norm (or the
// 1-, Inf- or Frobenius norm); Inf when singular.
class CondCommand : public LinearAlgebraCommand
{
public:
    CondCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    // The order as the built-in reads it: a quoted word or a number.
    QString orderText(const QString& text, ConsoleOutput* console) const;
};
