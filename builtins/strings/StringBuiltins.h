#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Text functions on the call's values: lower, upper, strtrim, deblank, strrep,
// strjust, strcmp, strcmpi, strncmp, strfind, str2double, str2num, strcat,
// and the tests contains, startsWith and endsWith.
class StringBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateStrrep(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStrjust(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStrcmp(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStrcmpi(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStrncmp(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStrfind(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStr2double(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStr2num(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStrcat(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateContains(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStartsWith(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateEndsWith(NVRExpressionEvaluator& ev, const Args& args);

    // strrep's rule: every occurrence, overlapping ones included, is replaced.
    static QString replaceAll(const QString& text, const QString& from, const QString& to);

    static void registerAll();
};
