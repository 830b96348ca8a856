#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ConsoleSession;
class NVRMatrixDouble;
struct ParseResult;

// The execution paths of a classified statement: assignment, multiple
// assignment, function call, matrix literal and expression, each trying the
// evaluators first and then, in a fixed order, registered commands and the
// Python route; and the grammar run of a whole script. Everything prints
// through the session.
class StatementPaths
{
    Q_DECLARE_TR_FUNCTIONS(StatementPaths)
public:
    explicit StatementPaths(ConsoleSession& session);

    // `parsed` is the line as the classifier read it; it is not parsed again.
    void executeAssignment(const QString& line, const ParseResult& parsed);
    void executeMultiOutputAssignment(const QString& line);
    void executeFunctionCall(const QString& line);
    void executeMatrixLiteral(const QString& line);
    void evaluateArithmetic(const QString& line);

    // The Python route of a function call: the call, with its arguments
    // evaluated here and sent as data, translated and handed to the display's
    // owner. True when the code was taken.
    bool executeSciPyFunction(const QString& functionName, const QStringList& arguments,
                              const QString& outputName);

private:
    bool assignFunctionCall(const QString& name, const QString& rightSide, const QString& function,
                            const QStringList& arguments);
    bool executeMatrixAssignment(const QString& literal, const QString& name);
    bool copyAnsInto(const QString& name, quint64 ansSerialBefore);
    quint64 ansSerial() const;

    ConsoleSession& m_session;
    // The command the assignment reached, when it reported its own failure.
    QString m_failedCommand;
};
