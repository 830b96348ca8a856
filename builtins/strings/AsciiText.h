#pragma once

#include <QByteArray>
#include <QLatin1StringView>

// Plain-ASCII texts (the bytes of a CompactText) compared and rewritten as
// bytes: half the memory the same work costs on a QString, and
// nothing widened on the way in or narrowed on the way out. Texts of
// millions of characters are taken a block at a time over the cores.
class AsciiText {
public:
    // The same bytes.
    static bool equal(QLatin1StringView a, QLatin1StringView b);
    // The same bytes once A-Z are folded to a-z, which is all Qt's case
    // folding does to ASCII.
    static bool equalIgnoringCase(QLatin1StringView a, QLatin1StringView b);
    // a-z made A-Z (upper) or A-Z made a-z; Ctrl+C stops it
    // (InterruptPoll::Stopped).
    static QByteArray caseOf(QLatin1StringView s, bool upper);
    // `s` written `times` times one after another.
    static QByteArray repeated(QLatin1StringView s, qsizetype times);
};
