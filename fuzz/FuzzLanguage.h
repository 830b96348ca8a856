/*
 * Supplies a dictionary for the fuzz driver's Mutator, which converts each token to UTF-8 and, in
 * one mutation case of seven, inserts a random one at a random byte position.
 */
#pragma once
#include <QStringList>

namespace nvrfuzz {

// Tokens of the language that mutations splice into typed lines.
inline QStringList languageTokens()
{
    // Brackets, quotes and block openers stand alone, so a splice can unbalance a line. 中 takes
    // three bytes and é two, so later byte mutations can split them.
    return {QStringLiteral("("), QStringLiteral(")"), QStringLiteral("["), QStringLiteral("]"),
            QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("'"), QStringLiteral("\""),
            QStringLiteral("end"), QStringLiteral(":"), QStringLiteral("@(x) "), QStringLiteral("for i = 1:3, "),
            QStringLiteral("while "), QStringLiteral("if "), QStringLiteral("else "), QStringLiteral(" % "),
            QStringLiteral(" ... \n"), QStringLiteral("中"), QStringLiteral("é"), QStringLiteral(".^"),
            QStringLiteral(".*"), QStringLiteral("\\"), QStringLiteral("=="), QStringLiteral("~="),
            QStringLiteral("&&"), QStringLiteral("||"), QStringLiteral(";"), QStringLiteral(","),
            QStringLiteral("x"), QStringLiteral("A"), QStringLiteral("1e308"), QStringLiteral("NaN"),
            QStringLiteral("Inf"), QStringLiteral("zeros(3)"), QStringLiteral("ans"), QStringLiteral("[~, c]"),
            QStringLiteral("= []"), QStringLiteral("1:5"), QStringLiteral("size("), QStringLiteral("3i")};
}

} // namespace nvrfuzz
