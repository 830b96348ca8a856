/*
 * Passes the debug switch on to two installed callbacks and holds no state of its own.
 */
#include "base/DebugLog.h"

#include "base/LogCategories.h"

namespace {

// A function-local static, so it is ready even when first used during static initialisation.
DebugLog::ActivePredicate& activePredicate()
{
    static DebugLog::ActivePredicate predicate;
    return predicate;
}

DebugLog::SwitchSetter& switchSetter()
{
    static DebugLog::SwitchSetter setter;
    return setter;
}

} // namespace

void DebugLog::write(const QString& text)
{
    if (isActive())
        qCDebug(lcBase).noquote() << "[DEBUG]" << text;
}

bool DebugLog::isActive()
{
    const ActivePredicate& predicate = activePredicate();
    return predicate && predicate();
}

void DebugLog::setEnabled(bool enabled)
{
    if (const SwitchSetter& setter = switchSetter())
        setter(enabled);
    // Asks the predicate again instead of using the argument, so the categories follow the
    // switch's real state.
    applyToCategories();
}

void DebugLog::applyToCategories()
{
    LogCategories::enableDebug(isActive());
}

void DebugLog::install(ActivePredicate isActive, SwitchSetter setEnabled)
{
    activePredicate() = std::move(isActive);
    switchSetter() = std::move(setEnabled);
    applyToCategories();
}
