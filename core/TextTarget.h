#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

// A text as indexing works on it: one row of character codes. What an
// indexed read, write or deletion leaves becomes a text again only while
// it is still a single row of character codes; anything else is refused,
// never flattened into one row in column order.
class TextTarget {
public:
    using Result = EvaluationResult;

    // The text of the codes m: refused when m has more than one row or a
    // code is no character. Ctrl+C throws InterruptPoll::Stopped, which the
    // evaluator's boundary reports.
    static Result fromCodes(const NVRMatrixDouble& m);
    // Numbers joined with a text, or a range between characters: the text
    // of m while m is one row of character codes, else m's numbers.
    static Result textOrNumbers(NVRMatrixDouble m);
};
