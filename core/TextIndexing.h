#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class IndexResolver;

// Characters picked from a text by one index (s(k), s(a:b), s(a:s:b), a
// mask), read where they lie rather than through a code per character.
class TextIndexing {
public:
    using Result = EvaluationResult;

    explicit TextIndexing(IndexResolver& resolver);

    // text(index) for a non-empty text and one index, as a 1-by-n matrix of
    // its codes would pick them.
    Result pickFromText(const QString& text, const QString& indexText);

private:
    // text(a:b) or text(a:s:b) of two characters or more within the text,
    // taken from the text itself; false leaves it to the general route.
    bool textRange(const QString& text, const QString& indexText, QString* picked);

    IndexResolver& m_resolver;
};
