#pragma once
#include "core/BlockRoute.h"

class ConsoleSession;

// The session's way through a block: every statement inside routed as if
// typed alone (commands, printing, "ans"), heads through the session's text
// evaluator, errors into the transcript with their line.
class SessionBlockRoute : public BlockRoute
{
public:
    explicit SessionBlockRoute(ConsoleSession& session);

    bool runStatement(const TypedStatement& statement) override;
    bool runsClearCommand() const override { return true; }
    EvaluationResult evaluate(const QString& text) override;
    void showError(const QString& message) override;
    bool interrupted() override;
    void noteFailedLine(int line, const QString& statement = QString()) override;
    void beginCatching() override;
    bool endCatching(QString* message) override;
    void bindCaught(const QString& variable, const QString& message) override;
    NVRExpressionEvaluator* evaluator() const override;
    WorkspaceStore* store() const override;

private:
    ConsoleSession& m_session;
};
