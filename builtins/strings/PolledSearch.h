#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// Where a pattern starts in a text, searched in a way Ctrl+C can stop (and
// strrep's replacing, which walks those starts): one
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

    // strrep's rule: every occurrence of `from` becomes `to`, overlapping
    // ones too ('222' with '22' gives two replacements), and a character
    // inside any occurrence is dropped. False, *out untouched, when `from`
    // is empty or nowhere in `text`.
    static bool replaceAll(QLatin1StringView text, QLatin1StringView from, QLatin1StringView to, QByteArray* out);
    static bool replaceAll(QStringView text, QStringView from, QStringView to, QString* out);

    // Characters from which a pattern is found by the rolling hash.
    static constexpr qsizetype kLongPattern = qsizetype(1) << 16;
    // Characters of text given to one library search.
    static constexpr qsizetype kWindow = qsizetype(1) << 22;
};
