#pragma once

#include <QString>
#include <QStringList>

// The built-ins a compiled loop answers from the shape or class of a
// variable its body never changes (`numel(A)`, `isempty(A)`, `class(A)`,
// `isa(A, 'double')`, `optimget(o, 'TolX')`), or of literals alone
// (`optimset('TolX', 1e-8)`, `datetime(2024, 3, 15)`):
// the answer is the same on every pass, so the binder asks the built-in
// itself once, with the variable's value, when the loop starts. What each
// call gives decides where it may stand: a number or a truth in any scalar
// expression, any other value only as a statement's whole right side.
class LoopShapeCalls {
public:
    enum class Answer {
        None,    // not a call answered here
        Number,  // a double scalar (numel, length, size(A, d))
        Truth,   // a logical scalar (isempty, isscalar, ...)
        Value    // any value (size(A), class(A))
    };

    // What `name` called with the variable and `numbers` literal numbers
    // or `texts` literal names after it answers; None for other names or
    // counts, and for a name no built-in has.
    static Answer answerOf(const QString& name, int numbers, int texts = 0);
    // What `name` called with literal numbers and `texts` literal texts
    // alone answers (optimset('TolX', 1e-8), datetime(2024, 3, 15)): the
    // same on every pass too. None when a text could ask for the time.
    static Answer literalsAnswer(const QString& name, int texts);
    // Every name the table holds, sorted (for tests).
    static QStringList names();
};
