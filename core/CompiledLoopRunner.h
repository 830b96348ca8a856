#pragma once

#include "core/EvaluationResult.h"
#include "core/LoopProgram.h"

#include <QString>

#include <memory>

class NVRExpressionEvaluator;

// Hands loop passes to a compiled program when the body is plain scalar
// arithmetic over real scalars and matrices of the workspace.
class CompiledLoopRunner {
public:
    explicit CompiledLoopRunner(NVRExpressionEvaluator& evaluator);

    // Runs up to `count` passes compiled; returns how many ran (0 when the
    // body does not compile or its names do not bind), or -1 after an
    // interrupt with *stop set.
    int runCompiledPasses(const QString& variable, const QString& body, const NVRMatrixDouble& values,
                          int count, EvaluationResult* stop);

    enum class WhileEnd { NotCompiled, ConditionFailed, Handed, Interrupted };
    // Runs `while condition, body, end` compiled once the condition has held:
    // passes of the body, each followed by the condition, until it fails
    // (ConditionFailed). NotCompiled: nothing ran. Handed: some passes ran and
    // were stored, and the loop goes on from a check of the condition in the
    // general evaluator (a pass left the real scalars, or the condition was
    // NaN). Interrupted: *stop is set.
    WhileEnd runWhilePasses(const QString& condition, const QString& body, EvaluationResult* stop);

private:
    static std::shared_ptr<const LoopProgram> compiledBody(const QString& body);
    bool bindLoopNames(const LoopProgram& program, const QString& variable, LoopProgram::State* state);
    void storeLoopNames(const LoopProgram& program, LoopProgram::State* state, const QString& skip = QString());

    NVRExpressionEvaluator& m_ev;
};
