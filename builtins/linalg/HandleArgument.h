#pragma once

#include "core/EvaluationResult.h"
#include "core/FunctionHandle.h"
#include "core/WorkspaceVariable.h"

#include <QList>

#include <QString>

// Reads the function argument of the solvers, funm and quad from its value:
// a handle (@(x) x.^2, @sin), or a text holding a handle, a function name or
// an expression in x ('sin', 'x.^2').
class HandleArgument {
public:
    enum Kind { Invalid, Handle, Name };

    struct Reading {
        Kind kind = Invalid;
        QString text;  // the handle text, or the lower-cased function name
        // The values a handle keeps beside its code: every call binds them,
        // as a call of the handle typed does.
        QList<WorkspaceVariable> kept;
    };

    static Reading of(const EvaluationResult& value);
    // The handle text that calls a reading: a name becomes "@(x) name(x)".
    static QString asHandle(const Reading& reading);
    // The callable a reading stands for, binding the values the handle keeps.
    static FunctionHandle callable(NVRExpressionEvaluator* ev, const Reading& reading);

private:
    static Reading fromText(const QString& text);
    static Reading read(const QString& text);
};
