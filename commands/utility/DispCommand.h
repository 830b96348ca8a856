#pragma once
#include "commands/CommandBase.h"

#include <QVariant>

struct EvaluationResult;
struct WorkspaceVariable;

// disp <variable|expression|'text'>: shows a value in the command window
// without storing anything.
class DispCommand : public CommandBase
{
public:
    DispCommand();

    QString getHelp() const override;

    // Argument text of a disp statement; empty when there is none.
    static QString argumentOf(const QString& line);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    // False when the value has no display of its own here.
    bool showValue(int typeCode, const QVariant& data, ConsoleOutput* console) const;
    bool showVariable(const WorkspaceVariable& variable, ConsoleOutput* console) const;
    bool showEvaluation(const EvaluationResult& result, ConsoleOutput* console) const;
    bool showPythonGlobal(const QString& name, ConsoleOutput* console) const;
};
