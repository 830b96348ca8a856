#pragma once
#include "commands/files/SparseCreationCommand.h"

// speye(n), speye(m, n): ones on the main diagonal.
class SpeyeCommand : public SparseCreationCommand
{
public:
    SpeyeCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
