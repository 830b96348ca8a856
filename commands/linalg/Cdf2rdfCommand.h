#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// cdf2rdf D_real D_imag: the real block-diagonal form of a complex diagonal matrix given by its parts.
class Cdf2rdfCommand : public AdvancedLinearAlgebraCommand
{
public:
    Cdf2rdfCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
