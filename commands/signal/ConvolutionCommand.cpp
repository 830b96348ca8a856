/*
 * Gives the convolution commands their argument check and usage text; the SnippetCommand template
 * wrapped around this base supplies the run step that uses both.
 */
#include "commands/signal/ConvolutionCommand.h"

#include "commands/signal/SignalCommandTexts.h"

ConvolutionCommand::ConvolutionCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

ConvolutionCommand::~ConvolutionCommand() = default;

bool ConvolutionCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString ConvolutionCommand::getUsage() const
{
    return SignalCommandTexts::usage(getName());
}
