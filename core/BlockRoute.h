#pragma once
#include "core/EvaluationResult.h"
#include "core/TypedBlock.h"

#include <QString>

class NVRExpressionEvaluator;
class WorkspaceStore;

// What the block runner asks of the one who hands it blocks: how a
// statement inside runs, how a head (condition, range, case value) is
// evaluated, where errors go and how a caught error is kept. The session
// routes statements as if typed alone; the text evaluator runs them itself.
class BlockRoute
{
public:
    virtual ~BlockRoute() = default;

    // One statement of a block; false when it failed, its error shown.
    virtual bool runStatement(const TypedStatement& statement) = 0;
    // A head's value; a failure's message is not shown yet.
    virtual EvaluationResult evaluate(const QString& text) = 0;
    virtual void showError(const QString& message) = 0;
    // Whether the user stopped the run; the stop is shown when true.
    virtual bool interrupted() = 0;
    // Where a failure happened, for the line of a script or typed block.
    virtual void noteFailedLine(int line, const QString& statement = QString()) = 0;
    // Errors between these two are kept for a catch, not shown; the last
    // one is given back (true when there was one).
    virtual void beginCatching() = 0;
    virtual bool endCatching(QString* message) = 0;
    // Whether the statement that just failed stopped for a return instead:
    // a route running a loop of its own as one statement ends it so.
    virtual bool returnedInStatement() const { return false; }
    // The catch variable of a try holding the caught error.
    virtual void bindCaught(const QString& variable, const QString& message) = 0;

    // Whether loop passes may run compiled here. A route that runs some
    // passes compiled itself gives the runner only the passes left.
    virtual bool compilesLoops() const { return true; }
    // Whether command syntax of `clear` runs the clear command here (the
    // session's way); elsewhere a compiled clear would run what fails.
    virtual bool runsClearCommand() const { return false; }
    // A pass over a value's columns (0-based) is next: the interrupt poll
    // before it follows, then its value is stored and its body runs.
    virtual void beforePass(int pass) { (void)pass; }

    // The evaluator loops run compiled with, and the workspace loop
    // variables are written to; either may be null.
    virtual NVRExpressionEvaluator* evaluator() const = 0;
    virtual WorkspaceStore* store() const = 0;
};
