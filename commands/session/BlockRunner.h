#pragma once
#include "commands/session/TypedBlock.h"

#include <QCoreApplication>

#include <memory>

class CompiledLoopRunner;
class ConsoleSession;
class NVRMatrixDouble;
struct EvaluationResult;

// Runs the blocks of a typed line (if, while, for, switch, try) for a
// session: conditions, ranges and case values through the session's text
// evaluator, every statement inside through the session's router as if it
// were typed alone, so commands, printing and "ans" behave the same on
// every route. Loops have no pass limit; an interrupt stops them. A loop
// whose body shows nothing runs its passes compiled while it can.
class BlockRunner
{
    Q_DECLARE_TR_FUNCTIONS(BlockRunner)
public:
    explicit BlockRunner(ConsoleSession& session);
    ~BlockRunner();
    BlockRunner(const BlockRunner&) = delete;
    BlockRunner& operator=(const BlockRunner&) = delete;

    // False when a statement failed or the user interrupted: the rest of
    // the line does not run.
    bool run(const TypedBlock& block);
    bool runList(const QList<TypedBlock>& blocks);

private:
    bool runIf(const TypedBlock& block);
    bool runWhile(const TypedBlock& block);
    bool runFor(const TypedBlock& block);
    bool plainRange(const QString& head, double* start, double* step, double* count);
    int compiledPasses(const QString& variable, const QString& body, const NVRMatrixDouble& values);
    bool runSwitch(const TypedBlock& block);
    bool runTry(const TypedBlock& block);
    // The value of a condition; false with the error printed when it fails.
    bool condition(const QString& text, bool* truth);
    bool interrupted();
    bool evaluate(const QString& text, EvaluationResult* result);

    ConsoleSession& m_session;
    std::unique_ptr<CompiledLoopRunner> m_compiled;
};
