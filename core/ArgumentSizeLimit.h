#pragma once

#include "core/EvaluationResult.h"

#include <QString>

#include <functional>

// A built-in that will refuse an argument past some size says so while it
// reads that argument, so a range typed as the whole argument
// (diag(1:50:2^31)) is refused by the built-in's own check before millions
// of elements are written. Only a value that is the whole argument text is
// judged; the values its parts are made of (the bounds, the arguments of an
// inner call) are not. Per thread; scopes nest and restore.
class ArgumentSizeLimit
{
public:
    // True when a rows x cols value is accepted; otherwise false with the
    // built-in's refusal in *failure.
    using Check = std::function<bool(long long rows, long long cols, EvaluationResult* failure)>;

    class Scope
    {
    public:
        Scope(const QString& argumentText, Check check);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class ArgumentSizeLimit;
        QString m_text;
        Check m_check;
        const Scope* m_outer;
    };

    // Whether a rows x cols value written for `text` may be made: true
    // unless `text` is the argument a scope names and its check refuses.
    static bool allows(const QString& text, long long rows, long long cols, EvaluationResult* failure);
};
