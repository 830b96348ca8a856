#pragma once

#include "core/EvaluationResult.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>

// The operators on values the numeric kernels do not hold, the struct-held
// kinds of a family (dates and durations): the family that knows them
// installs its answer when it registers its built-ins, and the text
// evaluator's operators ask here first.
class KindOperators {
public:
    // True when the handler took the operands (its answer in *out).
    using Handler = std::function<bool(const QString& op, const QVariant& left, const QVariant& right,
                                       EvaluationResult* out)>;

    static void install(Handler handler);

    static bool apply(const QString& op, const QVariant& left, const QVariant& right, EvaluationResult* out)
    {
        // Only a struct-held operand can be such a kind: numbers pass at once.
        if (left.metaType().id() != QMetaType::QVariantMap && right.metaType().id() != QMetaType::QVariantMap)
            return false;
        return applyHandler(op, left, right, out);
    }

private:
    static bool applyHandler(const QString& op, const QVariant& left, const QVariant& right, EvaluationResult* out);
};
