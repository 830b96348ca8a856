#pragma once

#include "core/NVRMatrixDouble.h"

#include <QString>

// Text taking part as numbers: one code per character, in a row (an empty
// text is 0 x 0). A long text is converted over the cores.
class TextCodes {
public:
    static NVRMatrixDouble of(const QString& text);
};
