#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

// find and numel under their command names: the built-in of the same name
// on one value, kept as "ans".
class DataAnalysisCommand : public MatrixFamilyCommand
{
public:
    DataAnalysisCommand(const QString& name, const QString& description);
    ~DataAnalysisCommand() override;

protected:
    // The built-in `builtinName` of the one argument, printed and kept.
    bool runBuiltin(const QString& line, ConsoleOutput* console, const QString& builtinName);
};
