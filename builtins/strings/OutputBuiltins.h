#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Formatted text and the user's console: sprintf, fprintf (prints to the
// command window), disp, num2str and input (asks the user).
class OutputBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateSprintf(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFprintf(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDisp(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateNum2str(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateInput(NVRExpressionEvaluator& ev, const Args& args);

    // The text of a format (args[first]) filled with the data after it, as
    // sprintf makes it; false with *failure set when an argument is refused
    // (`notText` when the format is no text).
    static bool formatted(NVRExpressionEvaluator& ev, const Args& args, int first, const char* name,
                          const QString& notText, QString* text, Result* failure);

    static void registerAll();
};
