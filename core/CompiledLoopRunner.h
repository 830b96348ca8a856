#pragma once

#include "core/EvaluationResult.h"
#include "core/LoopProgram.h"
#include "core/LoopStepRunner.h"
#include "core/TypedBlock.h"

#include <QString>

#include <functional>
#include <memory>

class NVRExpressionEvaluator;
struct WorkspaceVariable;

// Hands loop passes to a compiled program when the body is scalar
// arithmetic over real scalars and matrices of the workspace, with the
// blocks LoopBlockCompiler lays out.
class CompiledLoopRunner {
public:
    explicit CompiledLoopRunner(NVRExpressionEvaluator& evaluator);

    // A loop's body: its blocks, and a text that stands for them (the
    // compiled body is kept by it).
    // `general` runs a statement of the body the compiled code cannot
    // take, at any depth, as if typed alone; false when it failed, its
    // error shown. Without it such a body runs the general way.
    struct Body {
        QString key;
        QList<TypedBlock> blocks;
        // A while loop read by the reader: its condition's node.
        std::shared_ptr<const SyntaxTree> tree;
        int condition = -1;
        std::function<bool(const TypedStatement&)> general;
        // Raises an error() statement of a try part again the general way
        // and gives its catch variable (when not empty) the error, as the
        // catch would. Without it a body raising in a try runs the general way.
        std::function<void(const TypedStatement&, const QString&)> caught;
        // Command syntax of clear runs the clear command on this route:
        // without it a body clearing names runs the general way.
        bool clears = false;
    };

    // How the compiled passes ended besides their count.
    struct PassEnd {
        bool broke = false;   // the last pass ran a break of the loop (or a return)
        bool returned = false; // the last pass ran a return
        bool failed = false;  // a general statement failed: the loop ends
    };

    // Runs up to `count` passes compiled; returns how many ran (0 when the
    // body does not compile or its names do not bind), or -1 after an
    // interrupt with *stop set.
    int runCompiledPasses(const QString& variable, const Body& body, const NVRMatrixDouble& values, int count,
                          EvaluationResult* stop, PassEnd* end);
    // The same for values given by where they come from: a range's passes
    // need no row of its elements made.
    int runCompiledPasses(const QString& variable, const Body& body, const LoopStepRunner::PassValues& values,
                          int count, EvaluationResult* stop, PassEnd* end);
    // The same for a body given as text; a body that leaves a pass early
    // (break, continue) is left to the caller.
    int runCompiledPasses(const QString& variable, const QString& body, const NVRMatrixDouble& values,
                          int count, EvaluationResult* stop);
    // The same for a body's blocks, cut already.
    int runQuietPasses(const QString& variable, const Body& body, const NVRMatrixDouble& values, int count,
                       EvaluationResult* stop);

    enum class WhileEnd { NotCompiled, ConditionFailed, Handed, Interrupted, Failed, Returned };
    // Runs `while condition, body, end` compiled once the condition has held:
    // passes of the body, each followed by the condition, until it fails or
    // a break ends the loop (ConditionFailed). NotCompiled: nothing ran.
    // Handed: some passes ran and were stored, and the loop goes on from a
    // check of the condition in the general evaluator (a pass left the real
    // scalars, or the condition was NaN). Interrupted: *stop is set.
    // Failed: a general statement failed. Returned: a pass ran a return.
    WhileEnd runWhilePasses(const QString& condition, const Body& body, EvaluationResult* stop);
    WhileEnd runWhilePasses(const QString& condition, const QString& body, EvaluationResult* stop);

    // Why the last loop this thread offered did not run compiled: the
    // first statement or construct the compiler refused, or the names
    // that did not bind; empty when it ran compiled. For the loop table
    // of the benches.
    static QString lastRefusal();
    // Compiled passes this thread has run, for the same.
    static long long compiledPassCount();

    // Off, no loop runs compiled: tests compare both ways with it.
    static void setEnabled(bool enabled);
    static bool isEnabled();

private:
    struct Compiled {
        std::shared_ptr<const LoopProgram> program;
        QString refused;
    };
    static std::shared_ptr<const Compiled> compiledBody(const Body& body, const QString& condition);
    static Body bodyOf(const QString& text);
    std::shared_ptr<const LoopProgram> programFor(const Body& body, const QString& condition);
    bool bindLoopNames(const LoopProgram& program, const QString& variable, LoopProgram::State* state);
    // Lets the passes run the body's general statements; `variable` and
    // `value` give the loop's variable when the body does not keep it.
    void bindGenerals(const LoopProgram& program, const Body& body, LoopProgram::State* state,
                      const QString& variable, const double* value);
    bool bindFixedCalls(const LoopProgram& program, const QString& variable, LoopProgram::State* state);
    void storeScalar(const LoopProgram::Name& name, double value, bool logical);
    bool bindCallable(const LoopProgram::Name& name, const WorkspaceVariable& value, LoopProgram::State* state);
    // Polls the interrupt on pass `pass` (a multiple of 64); true when the user stopped the loop.
    bool pollDue(long long pass, EvaluationResult* stop);
    // Whether the route running the body does what its clears and raises stand for.
    static bool runsHere(const LoopProgram& program, const Body& body);
    // The raises of the passes that ran, the last of each in order.
    static void raiseAgain(const LoopProgram& program, const Body& body, const LoopProgram::State& state);
    void storeLoopNames(const LoopProgram& program, LoopProgram::State* state, const QString& skip = QString());

    NVRExpressionEvaluator& m_ev;
};
