#pragma once
#include "core/EvaluationResult.h"

#include <QString>

class WorkspaceStore;

// Evaluates a text against a workspace without leaving any trace in it: the
// workspace is restored to its exact state afterwards (no "ans", no
// assignment) and the panel hears of nothing. Used wherever a command turns
// an argument text into a value.
class DetachedEvaluation
{
public:
    static EvaluationResult evaluate(const QString& text, WorkspaceStore* workspace);
};
