#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// error raises an error of the user's own (with an optional identifier
// "component:mnemonic") that stops the statement like any other; warning
// shows its text as a warning and goes on, unless warnings were switched
// off. The switches are the program's.
class ErrorBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // error(msg), error(format, data...), error(id, format, data...); an
    // empty message raises nothing.
    static Result evaluateError(NVRExpressionEvaluator& ev, const Args& args);
    // warning(msg), warning(format, data...), warning(id, format, data...);
    // warning('off'|'on', 'all'|id) switches them.
    static Result evaluateWarning(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
