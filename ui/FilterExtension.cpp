/*
 * Reads a file extension out of a dialog filter's text and appends it to paths that lack a suffix.
 */
#include "ui/FilterExtension.h"

#include <QFileInfo>
#include <QRegularExpression>

QString FilterExtension::of(const QString& filter)
{
    // Only the first pattern counts: "Images (*.png *.jpg)" gives "png", while "(*.*)" does not
    // match.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9_+]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString FilterExtension::added(const QString& path, const QString& filter)
{
    const QString extension = of(filter);
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}
