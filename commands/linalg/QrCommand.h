#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

// qr A: the full orthogonal factor Q of A = Q * R.
class QrCommand : public LinearAlgebraCommand
{
public:
    QrCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
