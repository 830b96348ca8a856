#pragma once
#include "commands/signal/symbolic/SymbolicCommand.h"

// diff: numeric differences through the diff built-in when its arguments
// evaluate (diff([1 4 9 16]), diff(x) for a workspace vector), otherwise
// the symbolic derivative of the expression with respect to the variable
// (x by default).
class DiffCommand : public SymbolicCommand
{
public:
    DiffCommand();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
