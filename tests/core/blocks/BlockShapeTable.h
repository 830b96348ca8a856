#pragma once
// The block shapes the block runner's tests run: each text, the flow it ends
// with, values it leaves and the first error shown; and a route of the
// tests' own that runs every statement through an evaluator alone, as the
// window runs a typed block.
#include "core/BlockRoute.h"
#include "core/BlockRunner.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace blocktest {

struct Shape {
    const char* name;
    const char* text;
    BlockRunner::Flow flow;
    std::vector<std::pair<const char*, double>> scalars;
    const char* error; // the first error shown, or null
};

const std::vector<Shape>& shapes();

class RecordingRoute : public BlockRoute
{
public:
    RecordingRoute();

    bool runStatement(const TypedStatement& s) override;
    EvaluationResult evaluate(const QString& text) override;
    void showError(const QString& message) override;
    bool interrupted() override;
    void noteFailedLine(int line, const QString&) override;
    void beginCatching() override;
    bool endCatching(QString* message) override;
    // Kept as the window keeps it: a struct with the message.
    void bindCaught(const QString& variable, const QString& message) override;
    NVRExpressionEvaluator* evaluator() const override;
    WorkspaceStore* store() const override;

    double scalar(const char* name) const;

    QStringList errors;
    std::vector<int> failedLines;
    QString caughtAs;
    QString caughtMessage;

private:
    mutable WorkspaceStore m_store;
    mutable NVRExpressionEvaluator m_ev;
    bool m_catching = false;
    QString m_caught;
};

} // namespace blocktest
