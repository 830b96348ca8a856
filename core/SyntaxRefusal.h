#pragma once

#include "core/SyntaxReader.h"

#include <QString>

// Why a text given to the evaluator does not run, told from its reading: the
// evaluator words each kind (an empty text, a target that is no name, a
// character no token takes, ...). A text that misplaces a block word keeps
// the reader's own message, which names the word and where it stands.
struct SyntaxRefusal {
    enum class Kind {
        None,         // the text runs
        Empty,        // nothing but blanks and comments
        Worded,       // `text` is the reader's message
        Character,    // `text` is the character
        TooDeep,      // nested past the evaluator's limit
        InvalidName,  // `text` is what stands left of '='
        BadOutputs,   // [ ... ] = v with a left side that is no list of names
        Unparsable    // `text` is what could not be read
    };
    Kind kind = Kind::None;
    QString text;

    // A text the reader refused.
    static SyntaxRefusal ofFailedReading(const QString& text, const SyntaxReading& reading);
    static SyntaxRefusal of(Kind kind, const QString& text = QString());
};
