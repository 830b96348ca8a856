#pragma once

#include "builtins/optimisation/OptimSettings.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class NVRExpressionEvaluator;

// Option structs: optimset/optimget and the reader of a solver's options
// argument.
class OptimOptions {
public:
    using Result = EvaluationResult;
    using Args = QList<QString>;

    // Exactly the five defaults: MaxIter (int), TolFun, TolX, StepSize,
    // PenaltyWeight (doubles).
    static QVariantMap defaults();
    static OptimSettings apply(const QVariantMap& options, OptimSettings base);
    // The settings an options argument text gives on top of base; false with
    // "无法解析优化选项: %1" when the text cannot be read.
    static bool parse(NVRExpressionEvaluator& ev, const QString& text, OptimSettings base, OptimSettings* out,
                      QString* error);

    static Result evaluateOptimset(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateOptimget(NVRExpressionEvaluator& ev, const Args& args);

private:
    static void readNumber(const QVariantMap& options, const QString& key, double* field);
    static bool evaluatesToStruct(NVRExpressionEvaluator& ev, const QString& text, QVariantMap* out);
};
