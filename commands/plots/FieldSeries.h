#pragma once
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Reads the evaluated arguments of the image, field and share drawings
// (imagesc, image, imshow, quiver, boxplot, pie) into the data the
// figure exchange draws, as PlotSeries does for lines and surfaces: sizes,
// colour limits and labels are checked here, so Python only draws.
class FieldSeries
{
public:
    static bool read(const QString& command, const QVariantList& values, QVariantMap* data, QString* error);

    // True for the commands read here.
    static bool isFieldCommand(const QString& command);
};
