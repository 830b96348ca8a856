/*
 * Keeps one handler for the whole program, the latest installed, and offers it the operands.
 */
#include "core/KindOperators.h"

namespace {

KindOperators::Handler& installed()
{
    static KindOperators::Handler handler;
    return handler;
}

} // namespace

void KindOperators::install(Handler handler)
{
    installed() = std::move(handler);
}

bool KindOperators::applyHandler(const QString& op, const QVariant& left, const QVariant& right,
                                 EvaluationResult* out)
{
    // An empty handler takes nothing.
    return installed() && installed()(op, left, right, out);
}
