#pragma once
#include "commands/AbstractCommand.h"

#include <vector>

// Base of the signal-processing commands (windows, spectra, filter design and filtering, conditioning, image filters). Usage texts come from SignalCommandTexts; an argument
// list must not be empty.
class SignalProcessingCommand : public AbstractCommand
{
public:
    SignalProcessingCommand(const QString& name, const QString& description);
    ~SignalProcessingCommand() override;

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // True when numpy and scipy import; otherwise the guide is printed.
    static bool checkLibraries(ConsoleOutput* console);
    static void printOutput(const QString& text, ConsoleOutput* console);
    static NVRMatrixDouble vectorToRowMatrix(const std::vector<double>& values);
    static NVRMatrixDouble vectorToColumn(const std::vector<double>& values);
};
