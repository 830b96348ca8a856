#include "commands/DetachedEvaluation.h"

#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

namespace {

// Puts the workspace back as it was, also when the evaluation throws.
class SnapshotRestorer
{
public:
    explicit SnapshotRestorer(WorkspaceStore* ws) : m_ws(ws), m_snapshot(ws->snapshot()) {}
    ~SnapshotRestorer()
    {
        try {
            m_ws->restoreSnapshot(m_snapshot);
        } catch (...) {
        }
    }
    SnapshotRestorer(const SnapshotRestorer&) = delete;
    SnapshotRestorer& operator=(const SnapshotRestorer&) = delete;

private:
    WorkspaceStore* m_ws;
    WorkspaceStore::Snapshot m_snapshot;
};

} // namespace

EvaluationResult DetachedEvaluation::evaluate(const QString& text, WorkspaceStore* workspace)
{
    if (!workspace) {
        NVRExpressionEvaluator evaluator(nullptr);
        return evaluator.evaluate(text);
    }
    // Declared first so it ends last: the restore happens inside the quiet
    // scope, which then announces nothing.
    WorkspaceStore::QuietScope quiet(workspace);
    SnapshotRestorer restorer(workspace);
    NVRExpressionEvaluator evaluator(workspace);
    return evaluator.evaluate(text);
}
