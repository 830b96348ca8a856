#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// qz A B: the generalized Schur form AA = Q * A * Z as "ans"; [AA, BB, Q, Z] = qz(A, B) gives every output.
class QzCommand : public AdvancedLinearAlgebraCommand
{
public:
    QzCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
