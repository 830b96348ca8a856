#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

// eig A: the eigenvalues the eig built-in gives, printed and stored in full
// (complex ones too).
class EigCommand : public LinearAlgebraCommand
{
public:
    EigCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    // "ans = [2; 3]" for real eigenvalues.
    void printRealEigenvalues(const NVRMatrixDouble& values, ConsoleOutput* console) const;
};
