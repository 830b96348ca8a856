#pragma once
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Reads the evaluated arguments of a drawing command (plot, plot3, scatter,
// bar, hist, area, stem, stairs, surf, mesh, contour, errorbar; the image,
// field and share drawings through FieldSeries) into the data the figure
// exchange draws: {"series": [{"x", "y", "z", "style"}], "style": {...}}
// plus the command's own fields (bins, sizes, colours, flags). Shapes, line
// styles and properties are checked here, so Python only draws.
class PlotSeries
{
public:
    static bool read(const QString& command, const QVariantList& values, QVariantMap* data, QString* error);

    // True for the commands read here.
    static bool isDrawingCommand(const QString& command);
};
