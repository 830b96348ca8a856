#include "commands/session/ScriptRunner.h"

#include "commands/session/ConsoleSession.h"
#include "core/TypedBlock.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>

// A script's statements come from the same reader as a typed line's; those
// sharing a line, and a block's lines through its end, make one typed line.
// What the reader refuses comes last, whole: the session reports it.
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
        blocks = std::max(0, blocks + part.nesting);
    }
    if (!current.text.isEmpty())
        out << current;
    for (Statement& statement : out) {
        if (statement.text.endsWith(QLatin1Char(','))) {
            statement.text.chop(1);
            statement.lined.chop(1);
        }
    }
    return out;
}

namespace {

// Several statements on the failing line (a one-line list or block): the
// line alone does not say which one failed, so the error names it too.
bool sharesItsLine(const QString& lined, int line)
{
    int onLine = 0;
    for (const TypedStatement& part : TypedBlockParser::split(lined))
        onLine += part.line == line ? 1 : 0;
    return onLine > 1;
}

QString errorLine(const ConsoleSession& session, const ScriptRunner::Statement& statement, const QString& source)
{
    const int within = std::max(session.failedLine(), 1);
    const int line = statement.line + within - 1;
    const QString failed = session.failedStatement().trimmed();
    if (!failed.isEmpty() && sharesItsLine(statement.lined, within))
        return source.isEmpty()
                   ? ConsoleSession::tr("Error at line %1: %2").arg(QString::number(line), failed)
                   : ConsoleSession::tr("Error in %1 (line %2): %3").arg(source, QString::number(line), failed);
    return source.isEmpty() ? ConsoleSession::tr("Error at line %1").arg(line)
                            : ConsoleSession::tr("Error in %1 (line %2)").arg(source).arg(line);
}

} // namespace

bool ScriptRunner::run(ConsoleSession& session, const QString& script, const QString& source)
{
    for (const Statement& statement : statements(script)) {
        const int errorsBefore = session.errorCount();
        session.runLineOfRun(statement.lined);
        if (session.errorCount() != errorsBefore) {
            session.appendError(errorLine(session, statement, source));
            return false;
        }
        if (session.wasInterrupted())
            return false;
        if (session.returned())
            return true;
    }
    return true;
}
