#pragma once
#include "commands/signal/symbolic/SymbolicCommand.h"

// int, solve, simplify, expand, factor, limit, series, subs, latex and
// topython: the expression (first argument) rewritten into SymPy notation,
// the other arguments as typed, one symbolic engine operation, its answer
// printed. Both call forms work; a quoted expression may hold blanks.
class SymbolicEngineCommand : public SymbolicCommand
{
public:
    explicit SymbolicEngineCommand(const QString& name);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
    int minimumArguments() const override;

private:
    QString missingMessage() const;
    QString ask(const QStringList& args) const;
};
