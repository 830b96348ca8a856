#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Cuts a text into statements at top-level commas, semicolons and line
// breaks, keeping a block (for … end) whole, and reads for-loop headers.
class StatementSplitter {
public:
    // suppress[i]: statement i ended in a semicolon.
    static QStringList splitStatements(const QString& text, QList<bool>& suppress);
    // The text opens a block (for, while, if, switch, try, parfor).
    static bool isControlFlowStatement(const QString& text);
    // "for v = range" (parentheses allowed) into the variable and range text.
    static bool parseForLoopHeader(const QString& header, QString& variable, QString& range);
    // Block depth change of one statement of a list cut at commas.
    static int blockDelta(const QString& statement);
};
