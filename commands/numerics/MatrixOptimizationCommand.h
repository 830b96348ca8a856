#pragma once
#include "commands/numerics/NumericsCommand.h"

// linprog, lsqlin, lsqnonneg and lsqminnorm: problems given by matrices
// alone, solved with SciPy or numpy. Every constraint that is given is used;
// one that cannot be read is an error, never dropped.
class MatrixOptimizationCommand : public NumericsCommand
{
public:
    explicit MatrixOptimizationCommand(const QString& name);

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool runLinprog(const QStringList& args, ConsoleOutput* console);
    bool runLeastSquares(const QStringList& args, ConsoleOutput* console);
    // Optional matrix argument i: absent when missing or written as [].
    bool readOptional(const QStringList& args, int i, const QString& key, QVariantMap* data,
                      ConsoleOutput* console, const QString& failure);
};
