#pragma once
#include "commands/signal/symbolic/SymbolicCommand.h"

// symdiff, symint, define and syms: registered, not available yet; each says
// so and fails.
class SymbolicPlaceholderCommand : public SymbolicCommand
{
public:
    explicit SymbolicPlaceholderCommand(const QString& name);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
