#pragma once
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// The commands whose results come in several outputs (filter designs,
// envelope, freqz, periodogram, the hypothesis tests, autocorr, xcorr, xcov)
// called as functions of an expression, so that [b, a] = butter(4, 0.3)
// gives both coefficient rows to the names the statement chose. The same
// computation as the command's (its snippet, or the native correlation)
// answers; the answer and the further results become the outputs in order.
class SignalFunctionCall
{
public:
    // Status 2 for a name this does not serve; 4 for an argument that cannot
    // be evaluated or that the snippet refuses; 5 when the run fails.
    static EvaluationResult call(NVRExpressionEvaluator* evaluator, const QString& name,
                                 const QList<QString>& args);
    static bool serves(const QString& name);
};
