#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

// lu A: P * A = L * U with partial pivoting; L - I + U packed as "ans", as lu(A) gives them.
class LuCommand : public LinearAlgebraCommand
{
public:
    LuCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
