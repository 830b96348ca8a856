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

    // "struct with fields:" and one "  name: summary" line per field.
    static QStringList structLines(const QVariantMap& fields);
    // Argument text of a disp statement; empty when there is none.
    static QString argumentOf(const QString& line);

protected:
    bool run(const QString& line, NVRConsoleWidget* console) override;

private:
    // False when the value has no display of its own here.
    bool showValue(int typeCode, const QVariant& data, NVRConsoleWidget* console) const;
    bool showVariable(const WorkspaceVariable& variable, NVRConsoleWidget* console) const;
    bool showEvaluation(const EvaluationResult& result, NVRConsoleWidget* console) const;
    bool showPythonGlobal(const QString& name, NVRConsoleWidget* console) const;
};
