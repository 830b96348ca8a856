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
};

NVRDefaultFonts& defaultFonts();
