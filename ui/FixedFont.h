#pragma once
#include <QFont>
#include <QString>

// Fonts for text laid out in columns (command window, editors): a family that
// is installed and fixed-pitch is used as named; anything else, "Consolas"
// included where it is not installed, becomes the system fixed font (or the
// first installed monospace family: NVRDefaultFonts::fixedFont).
class FixedFont
{
public:
    static QFont resolve(const QString& family, int pointSize);
};
