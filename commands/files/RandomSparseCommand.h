#pragma once
#include "commands/files/SparseCreationCommand.h"

#include <random>

// sprand(m, n, density) (uniform on [0, 1)) and sprandn(m, n, density)
// (standard normal): trunc(m*n*density) entries at random positions;
// positions drawn twice add up.
class RandomSparseCommand : public SparseCreationCommand
{
public:
    explicit RandomSparseCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // The one generator of both commands, seeded once per process.
    static std::mt19937& engine();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool normal() const;
};
