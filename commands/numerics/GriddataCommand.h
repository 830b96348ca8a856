#pragma once
#include "commands/numerics/NumericsCommand.h"

// griddata(x, y, v, xq, yq[, method]): scattered data (x, y, v) interpolated
// at the query points by SciPy's griddata over the Delaunay triangulation
// ('linear', 'nearest' or 'cubic'); queries outside the data's convex hull
// are NaN. A row xq with a column yq spans the grid of both.
class GriddataCommand : public NumericsCommand
{
public:
    GriddataCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
