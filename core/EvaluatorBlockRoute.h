#pragma once

#include "core/BlockRoute.h"
#include "core/CompiledLoopRunner.h"
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class BlockRunner;
class NVRExpressionEvaluator;

// The text evaluator's route through the block runner: every text of
// statements and blocks it was given whole, read once by the one block
// reader. Each statement runs through the evaluator; a list answers its last
// shown result, a for loop the result of its last pass, and an error names
// its statement and pass (the blocks in between name nothing, so an error
// reads as in the window). For loops run here, all passes but the last
// compiled when their body allows; while loops compile in the runner.
class EvaluatorBlockRoute : public BlockRoute
{
public:
    using Result = EvaluationResult;

    explicit EvaluatorBlockRoute(NVRExpressionEvaluator& evaluator);
    ~EvaluatorBlockRoute() override;
    EvaluatorBlockRoute(const EvaluatorBlockRoute&) = delete;
    EvaluatorBlockRoute& operator=(const EvaluatorBlockRoute&) = delete;

    // A text of statements or blocks given whole, already read by the
    // reader into `tree`.
    Result runList(const QString& text, const std::shared_ptr<const SyntaxTree>& tree);

    bool runStatement(const TypedStatement& statement) override;
    EvaluationResult evaluate(const QString& text) override;
    void showError(const QString& message) override;
    bool interrupted() override;
    void noteFailedLine(int line, const QString& statement = QString()) override;
    void beginCatching() override;
    bool endCatching(QString* message) override;
    bool returnedInStatement() const override;
    void bindCaught(const QString& variable, const QString& message) override;
    bool compilesLoops() const override;
    void beforePass(int pass) override;
    NVRExpressionEvaluator* evaluator() const override;
    WorkspaceStore* store() const override;

private:
    // The list running now: its statement count, whether its errors name
    // their statement, and its last shown result.
    struct List {
        int count = 0;
        bool named = true;
        // Read only while `answered`: a statement's result of the list (of
        // the running pass in a loop's body). Else the list answers the
        // plain success.
        Result last;
        bool answered = false;
        Result answer()
        {
            if (answered)
                return std::move(last);
            Result r;
            r.status = Success;
            return r;
        }
    };
    // The for loop running now: its pass (1-based) and whether the runner
    // is between passes (an interrupt there names no pass).
    struct Pass {
        int offset = 0;
        int pass = 0;
        bool between = false;
    };
    // A text as the block reader cut it, or the reader's error.
    struct Reading {
        QList<TypedBlock> blocks;
        QString error;
    };
    // A for loop of a text read, run here: it stands in its list as a
    // statement of its own text (see standIn).
    struct Loop {
        TypedBlock block;
        CompiledLoopRunner::Body body;
    };

    std::shared_ptr<const Reading> readingOf(const QString& text, const std::shared_ptr<const SyntaxTree>& tree);
    Result runReading(const Reading& reading);
    void numberList(QList<TypedBlock>* list);
    void numberBlock(TypedBlock* block, int index, bool direct);
    void standIn(TypedBlock* loop, int line);
    Result runLoop(const Loop& loop);
    static Result misplacedWord(const QString& statement);
    bool computeRange(const TypedBlock& loop, NVRMatrixDouble& values, bool* text, Result& result);
    Result runPasses(const TypedBlock& loop, const NVRMatrixDouble& values, int first);
    Result runTextPasses(const TypedBlock& loop);
    void fail(const Result& error, bool inPass);
    bool answered(const TypedStatement& statement, Result&& r, bool isLoop);

    NVRExpressionEvaluator& m_ev;
    std::unique_ptr<CompiledLoopRunner> m_compiled;
    std::unique_ptr<BlockRunner> m_runner;
    QHash<QString, std::shared_ptr<const Reading>> m_readings;
    QHash<QString, std::shared_ptr<const Loop>> m_loops;
    List* m_list = nullptr;
    Pass* m_pass = nullptr;
    Result m_error;
    // Filled by the evaluator's poll only when the user stopped.
    Result m_stop;
    // The message of the last failure as the statement gave it, for a catch.
    QString m_caught;
    bool m_errorInPass = false;
    // A return ran: every list up to the text given whole ends.
    bool m_returned = false;
    // The runner is being handed passes this route ran compiled already.
    bool m_handing = false;
};
