/*
 * Picks a font for column-aligned text from a requested family and size.
 */
#include "ui/FixedFont.h"

#include "base/NVRDefaultFonts.h"

#include <QFontDatabase>

QFont FixedFont::resolve(const QString& family, int pointSize)
{
    QFont font;
    if (!family.isEmpty() && QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family))
        font = QFont(family);
    else
        font = NVRDefaultFonts::fixedFont();
    font.setStyleHint(QFont::TypeWriter);
    // A size of zero or less keeps the font's own.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}
