#pragma once

#include <QString>

class NVRMatrixDouble;

// The literal of numbers only that commands accept as a matrix argument,
// "[1 2; 3 4]" with its brackets, its rows and elements as the syntax reader
// cuts a literal's words (at blanks and commas, rows at ";"). Anything else throws std::invalid_argument with the element
// (or the whole text, when it is no matrix) or the row length it stumbled on.
class NumberLiteral
{
public:
    static NVRMatrixDouble parse(const QString& bracketed);
};
