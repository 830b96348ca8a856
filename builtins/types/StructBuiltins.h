#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// struct(name, value, ...): a struct whose fields are the named values;
// struct() has no fields.
class StructBuiltins {
public:
    using Result = EvaluationResult;
    using Args = QList<QString>;

    static Result evaluateStruct(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
