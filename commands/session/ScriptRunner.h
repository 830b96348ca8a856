#pragma once
#include <QList>
#include <QString>

class ConsoleSession;

// Runs a script's text in a console session the way the command window runs
// typed lines: each statement (a line, with its "..." continuations, open
// brackets and multi-line blocks joined) goes through the session as a typed line, so a
// trailing ";" suppresses and every unsuppressed statement prints under its
// own name. Printed text is one stream over the whole run: a line a
// statement leaves open goes on with the next one's print. The first
// statement that prints an error stops the run; what ran before keeps its
// effect.
class ScriptRunner
{
public:
    struct Statement {
        int line = 0; // 1-based line of the script where the statement starts
        QString text;
        // The same statements each on its own line counted from `line`, so
        // that a failing one names its script line.
        QString lined;
    };

    // The statements of a script in order; comment and blank lines are left out.
    static QList<Statement> statements(const QString& script);

    // Runs the script; `source` names it in the error line ("Error in %1 (line
    // %2)"). A `return` ends it. False when a statement failed or the run
    // was interrupted.
    static bool run(ConsoleSession& session, const QString& script, const QString& source);
};
