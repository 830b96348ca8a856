#pragma once
#include <QString>

// The process-wide number display format. Every run starts with short, loose
// and precision 4; only the format command changes it and nothing saves it.
class GlobalDisplayFormat
{
public:
    enum Mode { Short = 0, Long = 1, ShortE = 2, LongE = 3, ShortG = 4, LongG = 5, Hex = 6, Bank = 7 };

    inline static int mode = Short;
    inline static bool loose = true;
    inline static int precision = 4;

    // Back to short, loose, 4.
    static void reset();

    // The mode's name as the status text shows it ("short", "longE", ...);
    // empty for a code outside 0..7.
    static QString modeName(int modeCode);

    // The precision the mode's format word stores (short 4, long 15, hex 13,
    // bank 2, ...); -1 for a code outside 0..7.
    static int defaultPrecision(int modeCode);

    // Mode code for a format word compared in lower case ("shorte" -> 2);
    // -1 when the word names no mode.
    static int modeFromWord(const QString& word);
};
