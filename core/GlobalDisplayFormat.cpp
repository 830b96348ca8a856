/*
 * Looks up display modes by code or by word in one table, so that names, default precisions and
 * codes come from the same rows.
 */
#include "core/GlobalDisplayFormat.h"

namespace {

struct ModeInfo {
    const char* name;
    int precision;
};

// The rows must stay in the order of GlobalDisplayFormat::Mode, because a code is used as the row
// index: Hex is 6, and row 6 gives 13.
constexpr ModeInfo kModes[] = {
    {"short", 4},  {"long", 15},  {"shortE", 4}, {"longE", 15},
    {"shortG", 4}, {"longG", 15}, {"hex", 13},   {"bank", 2},
};
constexpr int kModeCount = int(sizeof(kModes) / sizeof(kModes[0]));

} // namespace

void GlobalDisplayFormat::reset()
{
    mode = Short;
    loose = true;
    precision = 4;
}

QString GlobalDisplayFormat::modeName(int modeCode)
{
    if (modeCode < 0 || modeCode >= kModeCount)
        return {};
    return QString::fromLatin1(kModes[modeCode].name);
}

int GlobalDisplayFormat::defaultPrecision(int modeCode)
{
    if (modeCode < 0 || modeCode >= kModeCount)
        return -1;
    return kModes[modeCode].precision;
}

int GlobalDisplayFormat::modeFromWord(const QString& word)
{
    const QString lower = word.toLower();
    for (int i = 0; i < kModeCount; ++i) {
        if (lower == QString::fromLatin1(kModes[i].name).toLower())
            return i;
    }
    return -1;
}
