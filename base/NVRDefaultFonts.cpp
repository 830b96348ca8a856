/*
 * Copies the application font into a shared cache on first use and chooses a column font afresh on
 * each call. defaultFonts() hands out the one cache; font0() and font1() fill it on demand, so a
 * later change of the application font does not reach them.
 */
#include "base/NVRDefaultFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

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

QFont NVRDefaultFonts::fixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    // The system may meet the request with a proportional font, so QFontInfo is asked what was
    // really matched.
    if (QFontInfo(font).fixedPitch())
        return font;
    static const QStringList chain{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
                                   QStringLiteral("Noto Mono"), QStringLiteral("Liberation Mono"),
                                   QStringLiteral("Ubuntu Mono"), QStringLiteral("Courier New"),
                                   QStringLiteral("FreeMono"), QStringLiteral("Monospace")};
    for (const QString& family : chain) {
        if (QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family)) {
            // Changes the family alone; the size still comes from the system font.
            font.setFamily(family);
            return font;
        }
    }
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family)) {
            font.setFamily(family);
            return font;
        }
    }
    return font;
}

NVRDefaultFonts& defaultFonts()
{
    static NVRDefaultFonts cache;
    return cache;
}
