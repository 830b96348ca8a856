/*
 * Tests names character by character: a variable's name holds only name characters, does not begin
 * with a digit and is not in the reserved list.
 */
#include "core/SyntaxNames.h"

#include <algorithm>
#include <iterator>

namespace SyntaxNames {

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'_' || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

bool isName(QStringView text)
{
    // The empty text is refused here because all_of is true for it.
    if (text.isEmpty() || (text.front() >= u'0' && text.front() <= u'9'))
        return false;
    return std::all_of(text.begin(), text.end(), isNameChar);
}

bool isReserved(QStringView word)
{
    static const QStringView words[] = {
        u"if", u"else", u"elseif", u"end", u"for", u"while", u"do", u"break", u"continue", u"function",
        u"return", u"switch", u"case", u"otherwise", u"try", u"catch", u"global", u"persistent", u"classdef",
        u"properties", u"methods", u"events"};
    // The comparison minds case, so If is not reserved.
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

bool isVariableName(QStringView text)
{
    return isName(text) && !isReserved(text);
}

}  // namespace SyntaxNames
