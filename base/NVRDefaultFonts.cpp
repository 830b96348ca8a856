#include "base/NVRDefaultFonts.h"

#include <QGuiApplication>

void NVRDefaultFonts::ensureLoaded()
{
    if (loaded)
        return;
    const QFont current = QGuiApplication::font();
    for (QFont& font : fonts)
        font = current;
    loaded = true;
}

QFont NVRDefaultFonts::font0()
{
    ensureLoaded();
    return fonts[0];
}

QFont NVRDefaultFonts::font1()
{
    ensureLoaded();
    return fonts[1];
}

void NVRDefaultFonts::applyFontSize(int) {}

NVRDefaultFonts& defaultFonts()
{
    static NVRDefaultFonts cache;
    return cache;
}
