#pragma once
#include "commands/matrices/InterpolationCommand.h"

// interp2 [X Y] Z XI YI [method]: bilinear interpolation on the grid of Z
// (columns follow x, rows y); NaN outside the grid.
class Interp2Command : public InterpolationCommand
{
public:
    Interp2Command();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    // The grid checks; the message of the first one that fails, or null.
    static const char* gridRefusal(const NVRMatrixDouble& z, std::vector<double>& x, std::vector<double>& y, bool given);
};
