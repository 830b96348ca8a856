#pragma once

#include "core/EvaluatorPlan.h"

#include <memory>

// Classifies one text into an EvaluatorPlan by the evaluator's textual
// tests, in their fixed order. Reads only the text.
class PlanBuilder {
public:
    // allowBlock false inside an index, where `end` is a value.
    static std::shared_ptr<const EvaluatorPlan> build(const QString& text, bool allowBlock);

private:
    static std::shared_ptr<EvaluatorPlan> classify(const QString& text, bool allowBlock);
};
