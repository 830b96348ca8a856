#pragma once

#include "core/BlockRoute.h"
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class BlockRunner;
class CompiledLoopRunner;
class NVRExpressionEvaluator;

// The text evaluator's route through the block runner: statement lists and
// for loops of one text it was given whole. Each statement runs through the
// evaluator; a list answers its last shown result, a loop the result of its
// last pass, and an error names its statement and pass. The other blocks of
// such a text are statements of the list, which the evaluator runs whole.
class EvaluatorBlockRoute : public BlockRoute
{
public:
    using Result = EvaluationResult;

    explicit EvaluatorBlockRoute(NVRExpressionEvaluator& evaluator);
    ~EvaluatorBlockRoute() override;
    EvaluatorBlockRoute(const EvaluatorBlockRoute&) = delete;
    EvaluatorBlockRoute& operator=(const EvaluatorBlockRoute&) = delete;

    Result runList(const QString& text);
    // False when the text is no complete for block (left to other routes);
    // true with the loop's result or error otherwise.
    bool runForLoop(const QString& text, Result& result);

    bool runStatement(const TypedStatement& statement) override;
    EvaluationResult evaluate(const QString& text) override;
    void showError(const QString& message) override;
    bool interrupted() override;
    void noteFailedLine(int line, const QString& statement = QString()) override;
    void beginCatching() override;
    bool endCatching(QString* message) override;
    void bindCaught(const QString& variable, const QString& message) override;
    bool compilesLoops() const override;
    void beforePass(int pass) override;
    NVRExpressionEvaluator* evaluator() const override;
    WorkspaceStore* store() const override;

private:
    // The list running now: its statement count and last shown result.
    struct List {
        int count = 0;
        Result last;
    };
    // The for loop running now: its pass (1-based) and whether the runner
    // is between passes (an interrupt there names no pass).
    struct Pass {
        int offset = 0;
        int pass = 0;
        bool between = false;
    };
    // A copy: a list run inside another may refill the cache.
    QList<TypedBlock> listOf(const QString& text);
    bool computeRange(const QString& rangeText, NVRMatrixDouble& values, Result& result);
    bool bodyEnd(const QStringList& lines, int* endLine) const;
    Result runPasses(const QString& variable, const QString& body, const NVRMatrixDouble& values, int first);
    void fail(const Result& error, bool inPass);

    NVRExpressionEvaluator& m_ev;
    std::unique_ptr<CompiledLoopRunner> m_compiled;
    std::unique_ptr<BlockRunner> m_runner;
    QHash<QString, QList<TypedBlock>> m_lists;
    List* m_list = nullptr;
    Pass* m_pass = nullptr;
    Result m_error;
    bool m_errorInPass = false;
};
