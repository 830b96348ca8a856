/*
 * Keeps a per-thread chain of scopes, linked through m_outer, where only the innermost judges a
 * size; scopes must therefore end in the reverse order of their making.
 */
#include "core/ArgumentSizeLimit.h"

#include <utility>

namespace {

thread_local const ArgumentSizeLimit::Scope* t_scope = nullptr;

} // namespace

ArgumentSizeLimit::Scope::Scope(const QString& argumentText, Check check)
    : m_text(argumentText.trimmed()), m_check(std::move(check)), m_outer(t_scope)
{
    t_scope = this;
}

ArgumentSizeLimit::Scope::~Scope()
{
    t_scope = m_outer;
}

bool ArgumentSizeLimit::allows(const QString& text, long long rows, long long cols, EvaluationResult* failure)
{
    const Scope* scope = t_scope;
    // A scope with an empty check accepts every size.
    if (!scope || !scope->m_check || text.trimmed() != scope->m_text)
        return true;
    return scope->m_check(rows, cols, failure);
}
