#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ConsoleSession;
struct EvaluationResult;

// The Python route of a statement the evaluator could not answer because
// it calls a function no table of this program holds (`y = f(x)` or `f(x)`)
// while the translator knows it. Everything prints through the session.
class StatementPaths
{
    Q_DECLARE_TR_FUNCTIONS(StatementPaths)
public:
    explicit StatementPaths(ConsoleSession& session);

    // True when the failure `failed` of the line came from an unknown function
    // the Python route took.
    bool runOnPython(const QString& line, const EvaluationResult& failed);

    // The Python route of a function call: the call, with its arguments
    // evaluated here and sent as data, translated and handed to the display's
    // owner. True when the code was taken.
    bool executeSciPyFunction(const QString& functionName, const QStringList& arguments,
                              const QString& outputName);

private:
    ConsoleSession& m_session;
};
