/*
 * Gives the core evaluator two callbacks into the commands layer; the name check queries the
 * registry afresh on each call.
 */
#include "commands/CommandHooks.h"

#include "commands/CommandRegistry.h"
#include "commands/CommandFunctionCall.h"
#include "core/EvaluatorHooks.h"

void CommandHooks::install()
{
    EvaluatorHooks::setCommandNameCheck(
        [](const QString& name) { return CommandRegistry::instance().hasCommand(name); });
    EvaluatorHooks::setCommandFunction(&CommandFunctionCall::call);
}
