#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QVariant>

#include <vector>

class CompactText;
class IndexParts;
class IndexResolver;

// Characters picked from a text by one index (s(k), s(a:b), s(a:s:b), a
// mask), read where they lie rather than through a code per character.
class TextIndexing {
public:
    using Result = EvaluationResult;

    explicit TextIndexing(IndexResolver& resolver);

    // text(index) for a non-empty text value (QString or CompactText) and
    // one index, as a 1-by-n matrix of its codes would pick them.
    Result pickFromText(const QVariant& text, IndexParts& parts);

private:
    // text(a:b) or text(a:s:b) of two characters or more within the text,
    // taken from the text itself; false leaves it to the general route.
    bool textRange(const QVariant& text, qsizetype n, IndexParts& parts, QVariant* picked);
    static QVariant stepped(const CompactText& text, qsizetype from, qsizetype step, qsizetype count);
    static QVariant picked(const CompactText& text, const std::vector<int>& positions);

    IndexResolver& m_resolver;
};
