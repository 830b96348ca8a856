#pragma once

#include <QLatin1StringView>
#include <QStringView>

// Where a pattern starts in a text, searched in a way Ctrl+C can stop: one
// library search over a text of 10^8 characters, or with a pattern as long
// as the text, ran for a second with no poll. A short pattern is looked
// for by the library a window of the text at a time; a long one by a
// rolling hash whose matches are then compared in full, polled as it rolls.
// Both throw InterruptPoll::Stopped at Ctrl+C.
class PolledSearch {
public:
    // The first start at `from` or after, or -1; -1 for an empty pattern.
    static qsizetype indexOf(QLatin1StringView text, QLatin1StringView pattern, qsizetype from);
    static qsizetype indexOf(QStringView text, QStringView pattern, qsizetype from);

    // Characters from which a pattern is found by the rolling hash.
    static constexpr qsizetype kLongPattern = qsizetype(1) << 16;
    // Characters of text given to one library search.
    static constexpr qsizetype kWindow = qsizetype(1) << 22;
};
