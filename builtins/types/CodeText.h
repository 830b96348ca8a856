#pragma once

#include "core/NVRMatrixDouble.h"

#include <QVariant>

// The text char() makes of a numeric matrix: each element the character of
// its code, the rows joined by newlines.
class CodeText {
public:
    // False when a code is no character (NaN, below 0, above 65535). The
    // codes are read where they lie and each character written once, a long
    // matrix over the cores; Ctrl+C stops it between blocks with
    // InterruptPoll::Stopped. Plain ASCII from CompactText's length on is
    // held a byte a character.
    static bool toText(const NVRMatrixDouble& m, QVariant* out);
};
