#pragma once
#include <QFont>

// Process-wide cache of the default fonts used by the preferences dialog.
// Filled once from the application font of the moment of first use.
struct NVRDefaultFonts {
    QFont fonts[4];
    bool loaded = false;

    void ensureLoaded();
    QFont font0();
    QFont font1();
    // Kept for the preferences dialog; font sizes are not cached here.
    void applyFontSize(int pointSize);

    // The font for text laid out in columns: the system fixed font when it
    // really is fixed-pitch, else the first installed of a chain of
    // monospace families (setup installs DejaVu Sans Mono), else any
    // installed fixed-pitch family.
    static QFont fixedFont();
};

NVRDefaultFonts& defaultFonts();
