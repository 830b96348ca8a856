#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// What kind of value an argument is: class, isa, char, string, isempty,
// isequal, the shape tests (iscolumn, isrow, isscalar, isvector, ismatrix)
// and the kind tests (isnumeric, isreal). A quoted text is a char row.
class TypeBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // The language's class name of an evaluated value.
    static QString className(const Result& r);

    static Result evaluateClass(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIsa(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateChar(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateString(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIsempty(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIsequal(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
