#pragma once

#include "builtins/optimisation/OptimSettings.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class CallArguments;
class NVRExpressionEvaluator;

// Option structs: optimset/optimget and the reader of a solver's options
// argument.
class OptimOptions {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // Exactly the five defaults: MaxIter (int), TolFun, TolX, StepSize,
    // PenaltyWeight (doubles).
    static QVariantMap defaults();
    static OptimSettings apply(const QVariantMap& options, OptimSettings base);
    // The settings an options argument gives on top of base: a struct; false
    // with "无法解析优化选项: %1" (the argument as typed) for any other value.
    static bool parse(const EvaluationResult& value, const QString& shown, OptimSettings base, OptimSettings* out,
                      QString* error);

    static Result evaluateOptimset(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateOptimget(NVRExpressionEvaluator& ev, const Args& args);

private:
    static void readNumber(const QVariantMap& options, const QString& key, double* field);
    static bool structOf(const EvaluationResult& value, QVariantMap* out);
};
