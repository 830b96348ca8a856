#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class CallArguments;
class NVRExpressionEvaluator;
class WorkspaceStore;

// The workspace seen from an expression: clear, exist, who and whos, on the
// evaluator's variable store.
class WorkspaceBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // Removes the named variables (wildcards * and ? allowed); no names, or
    // "all" / "-all" / "variables", clears the whole store. The clear command
    // uses the same rule.
    static void clearVariables(WorkspaceStore* store, const QStringList& names);

    // exist's answer: 1 for a variable of the store, 5 for a built-in, 0
    // otherwise; `kind` ('var' or 'builtin', empty for either) narrows it.
    static double existCode(const WorkspaceStore* store, const QString& name, const QString& kind);
    // exist(name[, kind]) of literal texts as a compiled loop asks it; false
    // for a kind the built-in refuses.
    static bool existQuery(const WorkspaceStore* store, const QStringList& texts, double* out);

    static Result evaluateClear(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateExist(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateWho(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateWhos(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
