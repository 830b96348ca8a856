#pragma once
#include "commands/AbstractCommand.h"

// Base of the two-dimensional and N-dimensional convolution commands. Usage texts come from SignalCommandTexts; an argument
// list must not be empty.
class ConvolutionCommand : public AbstractCommand
{
public:
    ConvolutionCommand(const QString& name, const QString& description);
    ~ConvolutionCommand() override;

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
};
