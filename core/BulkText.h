#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// Long texts copied and compared as their storage, a large block at a time
// over the cores: a text of millions of characters moves as fast as the
// memory lets it. Short texts take one plain call.
class BulkText {
public:
    // The texts one after another, written once into a text of the final
    // length. A lone non-empty text is shared, not copied.
    static QString joined(const std::vector<QString>& parts);
    // n characters of `text` from `from` (both within it); the whole text is
    // shared, not copied.
    static QString slice(const QString& text, qsizetype from, qsizetype n);
    // `count` characters of `text` from `from`, `step` apart (all within
    // it); a run of step 1 is a slice.
    static QString stepped(const QString& text, qsizetype from, qsizetype step, qsizetype count);
    // The characters at `positions` (counted from 1, all within the text),
    // in that order; none gives a null text.
    static QString picked(const QString& text, const std::vector<int>& positions);
    // The same characters in the same order (case counts).
    static bool equal(QStringView a, QStringView b);
    // What a.compare(b, Qt::CaseInsensitive) == 0 says: plain ASCII is
    // folded in blocks over the cores; any other character sends the whole
    // pair to Qt's full folding.
    static bool equalIgnoringCase(QStringView a, QStringView b);

    // The texts one after another, for texts held one byte a character.
    static QByteArray joinedBytes(const std::vector<QByteArrayView>& parts);
};
