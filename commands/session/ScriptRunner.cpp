#include "commands/session/ScriptRunner.h"

#include "commands/session/ConsoleSession.h"
#include "commands/session/TypedBlock.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>

// A script's statements come from the same cutter as a typed line's; those
// sharing a line, and a block's lines through its end, make one typed line.
QList<ScriptRunner::Statement> ScriptRunner::statements(const QString& script)
{
    QList<Statement> out;
    Statement current;
    int lastLine = 0;
    int blocks = 0;
    for (const TypedStatement& part : TypedBlockParser::split(script)) {
        if (!current.text.isEmpty() && blocks == 0 && part.line != lastLine) {
            out << current;
            current = Statement();
        }
        if (current.text.isEmpty()) {
            current.line = part.line;
        } else {
            current.text += QStringLiteral(" ");
            current.lined += part.line == lastLine ? QStringLiteral(" ") : QString(part.line - lastLine, QLatin1Char('\n'));
        }
        const QString ended = part.text + QLatin1Char(part.suppressed ? ';' : ',');
        current.text += ended;
        current.lined += ended;
        lastLine = part.line;
        if (TypedBlockParser::opensBlock(part.text))
            ++blocks;
        else if (TypedBlockParser::closesBlock(part.text))
            blocks = std::max(0, blocks - 1);
    }
    if (!current.text.isEmpty())
        out << current; // an unclosed block: the session reports it
    for (Statement& statement : out) {
        if (statement.text.endsWith(QLatin1Char(','))) {
            statement.text.chop(1);
            statement.lined.chop(1);
        }
    }
    return out;
}

bool ScriptRunner::run(ConsoleSession& session, const QString& script, const QString& source)
{
    for (const Statement& statement : statements(script)) {
        const int errorsBefore = session.errorCount();
        session.runLineOfRun(statement.lined);
        if (session.errorCount() != errorsBefore) {
            const int line = statement.line + std::max(session.failedLine(), 1) - 1;
            session.appendError(source.isEmpty()
                                    ? ConsoleSession::tr("Error at line %1").arg(line)
                                    : ConsoleSession::tr("Error in %1 (line %2)").arg(source).arg(line));
            return false;
        }
        if (session.wasInterrupted())
            return false;
        if (session.returned())
            return true;
    }
    return true;
}
