/*
 * Carries each step of a running block over to one ConsoleSession, so that statements and errors
 * inside the block are handled by the same session as typed lines. The route holds a reference and
 * no state of its own, so the session must outlive it. Two steps do more than forward: the
 * interrupt check and the binding of a caught error.
 */
#include "commands/session/SessionBlockRoute.h"

#include "core/CaughtError.h"
#include "commands/session/ConsoleSession.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"


SessionBlockRoute::SessionBlockRoute(ConsoleSession& session) : m_session(session) {}

bool SessionBlockRoute::runStatement(const TypedStatement& statement)
{
    return m_session.runStatement(statement);
}

EvaluationResult SessionBlockRoute::evaluate(const QString& text)
{
    return m_session.evaluator()->evaluate(text);
}

void SessionBlockRoute::showError(const QString& message)
{
    m_session.appendError(message);
}

bool SessionBlockRoute::interrupted()
{
    EvaluationResult r;
    // A true answer means the message is already printed, so the caller has only to stop.
    if (!m_session.evaluator()->checkInterrupt(&r))
        return false;
    m_session.appendError(r.errorMessage);
    return true;
}

void SessionBlockRoute::noteFailedLine(int line, const QString& statement)
{
    m_session.noteFailedLine(line, statement);
}

void SessionBlockRoute::beginCatching()
{
    m_session.beginCatching();
}

bool SessionBlockRoute::endCatching(QString* message)
{
    return m_session.endCatching(message);
}

// A struct with the error's message and identifier.
void SessionBlockRoute::bindCaught(const QString& variable, const QString& message)
{
    WorkspaceStore* store = m_session.store();
    // Without a store the caught error is dropped silently and the variable stays unbound.
    if (!store)
        return;
    store->setVariable(variable, StructType, CaughtError::fields(message), QString());
}

NVRExpressionEvaluator* SessionBlockRoute::evaluator() const
{
    return m_session.evaluator();
}

WorkspaceStore* SessionBlockRoute::store() const
{
    return m_session.store();
}
