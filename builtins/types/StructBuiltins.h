#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// struct(name, value, ...): a struct whose fields are the named values;
// struct() has no fields. isfield(s, name): whether s is a struct with that
// field.
class StructBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateStruct(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIsfield(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
