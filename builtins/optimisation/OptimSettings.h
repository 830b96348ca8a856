#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QVariantMap>

#include <climits>

class NVRExpressionEvaluator;

// The settings of one solver run, filled from its options argument. Every
// call starts from the defaults; nothing persists between calls.
struct OptimSettings {
    int MaxIter = 200;
    double TolFun = 1e-6;
    double TolX = 1e-6;
    double StepSize = 0.01;
    double PenaltyWeight = 10000;
    // Objective evaluations allowed; INT_MAX unless the options name it.
    int MaxFunEvals = INT_MAX;
    // Whether the options named TolX (root finding otherwise works to
    // full precision).
    bool TolXGiven = false;

    // The finite-difference step every solver uses.
    double differenceStep() const;
};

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
