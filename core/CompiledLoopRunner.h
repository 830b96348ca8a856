#pragma once

#include "core/EvaluationResult.h"
#include "core/LoopProgram.h"

#include <QHash>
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

private:
    std::shared_ptr<const LoopProgram> compiledBody(const QString& body);
    bool bindLoopNames(const LoopProgram& program, const QString& variable, LoopProgram::State* state);
    void storeLoopNames(const LoopProgram& program, LoopProgram::State* state);

    NVRExpressionEvaluator& m_ev;
    QHash<QString, std::shared_ptr<const LoopProgram>> m_loopCache;
};
