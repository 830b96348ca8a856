#pragma once

#include "core/ColonRange.h"
#include "core/TypedBlock.h"
#include "core/CompiledLoopRunner.h"

#include <QCoreApplication>

#include <memory>

class BlockRoute;
class NVRMatrixDouble;
struct EvaluationResult;

// Runs blocks (if, while, for, switch, try, and the loop words) as the one
// block reader cut them: conditions, ranges and case values, and every
// statement inside, through the route its caller gives, so each caller keeps
// its own way of running a statement. Loops have no pass limit; an
// interrupt stops them. A loop body runs its passes compiled while it can.
class BlockRunner
{
    Q_DECLARE_TR_FUNCTIONS(BlockRunner)
public:
    explicit BlockRunner(BlockRoute& route);
    ~BlockRunner();
    BlockRunner(const BlockRunner&) = delete;
    BlockRunner& operator=(const BlockRunner&) = delete;

    // How a block ended. Failed: a statement failed or the user
    // interrupted, and the rest of the line does not run. Break and
    // Continue leave the blocks up to the innermost loop; Return leaves
    // the whole line (and the script running it).
    enum class Flow { Next, Failed, Break, Continue, Return };

    Flow run(const TypedBlock& block);
    Flow runList(const QList<TypedBlock>& blocks);
    // The passes of a for loop over the columns of a value already read
    // from its range; a scalar runs once.
    Flow runPasses(const TypedBlock& block, const NVRMatrixDouble& values);

private:
    Flow runIf(const TypedBlock& block);
    Flow runWhile(const TypedBlock& block);
    Flow runFor(const TypedBlock& block);
    Flow runTextPasses(const TypedBlock& block, const QString& text);
    // What a pass of a loop's body leaves for the loop: Next to go on.
    static Flow afterPass(Flow pass, bool* stop);
    Flow loopWord(const TypedBlock& block);
    // A start:step:stop header read as numbers; its passes take the colon
    // operator's own elements (an end the steps reach is exact).
    struct PlainRange {
        double start = 0.0;
        double step = 1.0;
        double stop = 0.0;
        double count = 0.0;
        double element(double k) const
        {
            return ColonRange::element(start, step, stop, static_cast<long long>(k), static_cast<long long>(count));
        }
    };
    bool plainRange(const TypedBlock& block, PlainRange* range);
    int compiledPasses(const QString& variable, const CompiledLoopRunner::Body& body,
                       const LoopStepRunner::PassValues& values, int count, CompiledLoopRunner::PassEnd* end);
    CompiledLoopRunner::WhileEnd compiledWhile(const QString& condition, const CompiledLoopRunner::Body& body);
    CompiledLoopRunner::Body compiledBodyOf(const TypedBlock& loop);
    // The line of each statement of the block, at any depth, after `key`.
    static void appendLines(const TypedBlock& block, QString* key);
    Flow afterCompiled(const CompiledLoopRunner::PassEnd& end, bool* stop) const;
    // A statement that failed, or one that ran a return in a loop of its own.
    Flow failedStatement() const;
    // A statement as if typed alone; false (its line noted) when it failed.
    bool runStatement(const TypedStatement& s);
    // A statement of a try part that fails, caught: its catch variable
    // (when not empty) holds the error.
    void raiseCaught(const TypedStatement& s, const QString& variable);
    Flow runSwitch(const TypedBlock& block);
    Flow runTry(const TypedBlock& block);
    // The value of head k of a block as a condition; false with the error
    // printed when it fails.
    bool condition(const TypedBlock& block, int k, bool* truth);
    bool interrupted();
    // Head k of a block, or `node` of its tree (typed as `text`); false
    // with the error printed when it fails.
    bool evaluate(const TypedBlock& block, int k, EvaluationResult* result);
    bool evaluate(const TypedBlock& block, int node, const QString& text, EvaluationResult* result);
    EvaluationResult valueOf(const TypedBlock& block, int node, const QString& text);
    // The values a case matches: the elements of a list in braces, else the
    // case value alone (node and text).
    static QList<QPair<int, QString>> choicesOf(const TypedBlock& block, int k);

    BlockRoute& m_route;
    std::unique_ptr<CompiledLoopRunner> m_compiled;
    // Loops running now: break and continue need one.
    int m_loops = 0;
};
