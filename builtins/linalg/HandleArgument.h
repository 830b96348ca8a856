#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class NVRExpressionEvaluator;

// Reads the function argument of funm and quad: a handle typed in place
// ("@(x) x.^2", "@sin"), a quoted handle, function name or expression in x
// ('sin', 'x.^2'), a bare function name (sin) or a variable holding any of
// these.
class HandleArgument {
public:
    enum Kind { Invalid, Handle, Name };

    struct Reading {
        Kind kind = Invalid;
        QString text;  // the handle text, or the lower-cased function name
    };

    static Reading read(NVRExpressionEvaluator& ev, const QString& argument);
    // The same of an argument's value: a handle, or a text holding a
    // handle, a function name or an expression in x.
    static Reading of(const EvaluationResult& value);
    // The handle text that calls a reading: a name becomes "@(x) name(x)".
    static QString asHandle(const Reading& reading);

private:
    static Reading fromText(const QString& text);
};
