#pragma once

#include <QString>

#include <charconv>

// One number written as C's printf writes it under one conversion, added
// to the end of a text. The common forms go through std::to_chars, which
// rounds exactly as printf does at a fraction of its cost (a format is not
// parsed again for every number); the alternate form (#) of the integer
// conversions and their precisions go through snprintf itself.
class PrintfNumber {
public:
    struct Spec {
        bool left = false;       // '-'
        bool plus = false;       // '+'
        bool space = false;      // ' '
        bool zero = false;       // '0'
        bool alternate = false;  // '#'
        int width = -1;
        int precision = -1;
        char conversion = 'f';
    };

    // Flags as typed; a repeated flag means what one does.
    static Spec withFlags(const QString& flags);

    // A finite x under f, e, E, g or G.
    static void appendReal(QString* out, const Spec& spec, double x);
    // A whole number under d, o, x or X (o, x and X for x >= 0 only).
    static void appendWhole(QString* out, const Spec& spec, long long x);

private:
    static int alternateGeneral(char* digits, double magnitude, int precision);
    static int written(char* digits, double magnitude, std::chars_format form, int precision);
    static int withPoint(char* digits, int length);
    static void appendFields(QString* out, const Spec& spec, char sign, const char* digits, int length);
    static void appendByPrintf(QString* out, const Spec& spec, double real, long long whole, bool isWhole);
};
