#include "commands/session/ScriptRunner.h"

#include "commands/session/ConsoleSession.h"
#include "core/NVRExpressionEvaluator.h"
#include "language/QuoteTracker.h"

#include <QStringList>

#include <algorithm>

namespace {

int blockWordDelta(const QString& word)
{
    static const QStringList openers = {QStringLiteral("for"),    QStringLiteral("parfor"),
                                        QStringLiteral("while"),  QStringLiteral("if"),
                                        QStringLiteral("switch"), QStringLiteral("try"),
                                        QStringLiteral("function")};
    static const QStringList closers = {QStringLiteral("end"),       QStringLiteral("endfor"),
                                        QStringLiteral("endwhile"),  QStringLiteral("endif"),
                                        QStringLiteral("endswitch"), QStringLiteral("endtry"),
                                        QStringLiteral("endfunction")};
    if (openers.contains(word))
        return 1;
    return closers.contains(word) ? -1 : 0;
}

// What one physical line leaves open: its code without a trailing comment,
// the change of bracket depth and of block depth, and whether it ends in
// "..." (continued on the next line).
struct LineScan {
    QString code;
    int brackets = 0;
    int blocks = 0;
    bool continued = false;
};

LineScan scanLine(const QString& line, int bracketsBefore)
{
    LineScan scan;
    QuoteTracker quotes;
    int depth = bracketsBefore;
    bool statementStart = bracketsBefore == 0;
    const int n = line.size();
    int i = 0;
    for (; i < n; ++i) {
        const QChar c = line.at(i);
        if (quotes.feed(c)) {
            statementStart = false;
            continue;
        }
        if (c == QLatin1Char('%'))
            break;
        if (c == QLatin1Char('.') && line.mid(i, 3) == QLatin1String("...")) {
            scan.continued = true;
            break;
        }
        if (statementStart && c.isLetter()) {
            int end = i;
            while (end < n && (line.at(end).isLetterOrNumber() || line.at(end) == QLatin1Char('_')))
                ++end;
            const QString word = line.mid(i, end - i);
            scan.blocks += blockWordDelta(word);
            for (const QChar w : word)
                quotes.feed(w);
            i = end - 1;
            statementStart = false;
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            depth = std::max(0, depth - 1);
        if (!c.isSpace())
            statementStart = false;
        if (depth == 0 && (c == QLatin1Char(',') || c == QLatin1Char(';')))
            statementStart = true;
    }
    scan.code = line.left(i).trimmed();
    scan.brackets = depth - bracketsBefore;
    return scan;
}

// Joins a further line to a statement that is still open: inside brackets a
// line break separates rows, inside a block it separates statements.
void joinLine(QString* text, const QString& code, int brackets, bool continued)
{
    if (text->isEmpty() || continued) {
        *text += (text->isEmpty() ? QString() : QStringLiteral(" ")) + code;
        return;
    }
    if (brackets > 0) {
        const bool separated = text->endsWith(QLatin1Char(';')) || text->endsWith(QLatin1Char('['))
                               || text->endsWith(QLatin1Char('{'));
        *text += (separated ? QStringLiteral(" ") : QStringLiteral("; ")) + code;
        return;
    }
    const bool separated = text->endsWith(QLatin1Char(';')) || text->endsWith(QLatin1Char(','));
    *text += (separated ? QStringLiteral(" ") : QStringLiteral(", ")) + code;
}

} // namespace

QList<ScriptRunner::Statement> ScriptRunner::statements(const QString& script)
{
    QList<Statement> out;
    const QStringList lines = script.split(QLatin1Char('\n'));
    Statement current;
    int brackets = 0;
    int blocks = 0;
    bool continued = false;
    bool inBlockComment = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed == QLatin1String("%{")) {
            inBlockComment = true;
            continue;
        }
        if (inBlockComment) {
            inBlockComment = trimmed != QLatin1String("%}");
            continue;
        }
        const LineScan scan = scanLine(lines.at(i), brackets);
        if (scan.code.isEmpty() && !continued)
            continue;
        if (current.text.isEmpty())
            current.line = i + 1;
        joinLine(&current.text, scan.code, brackets, continued);
        brackets += scan.brackets;
        blocks = std::max(0, blocks + scan.blocks);
        continued = scan.continued;
        if (brackets == 0 && blocks == 0 && !continued && !current.text.isEmpty()) {
            out << current;
            current = Statement();
        }
    }
    if (!current.text.isEmpty())
        out << current; // an unclosed block: the session reports it
    return out;
}

bool ScriptRunner::run(ConsoleSession& session, const QString& script, const QString& source)
{
    for (const Statement& statement : statements(script)) {
        const int errorsBefore = session.errorCount();
        session.runLineOfRun(statement.text);
        if (session.errorCount() != errorsBefore) {
            session.appendError(source.isEmpty()
                                    ? ConsoleSession::tr("Error at line %1").arg(statement.line)
                                    : ConsoleSession::tr("Error in %1 (line %2)").arg(source).arg(statement.line));
            return false;
        }
        if (session.wasInterrupted())
            return false;
    }
    return true;
}
