#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// qz A B: the generalized Schur form, S = Q' * A * Z as "ans", T = Q' * B * Z, Q and Z as qz_T, qz_Q, qz_Z.
class QzCommand : public AdvancedLinearAlgebraCommand
{
public:
    QzCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
