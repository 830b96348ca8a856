#include "commands/CommandHooks.h"

#include "commands/CommandRegistry.h"
#include "commands/signal/SignalFunctionCall.h"
#include "core/EvaluatorHooks.h"

void CommandHooks::install()
{
    EvaluatorHooks::setCommandNameCheck(
        [](const QString& name) { return CommandRegistry::instance().hasCommand(name); });
    EvaluatorHooks::setCommandFunction(&SignalFunctionCall::call);
}
