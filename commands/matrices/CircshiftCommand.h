#pragma once
#include "commands/matrices/ArrayManipulationCommand.h"

// circshift A shift [colshift]: a circular shift along the first non-singleton
// dimension, or by rows and columns when both shifts are given.
class CircshiftCommand : public ArrayManipulationCommand
{
public:
    CircshiftCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
