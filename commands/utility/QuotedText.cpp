/*
 * Detects text between matching quotes and strips them, so that 'it''s' becomes it's.
 */
#include "commands/utility/QuotedText.h"

bool QuotedText::isQuoted(const QString& text)
{
    // Keeps a lone quote from matching itself as both ends, and an empty text from reaching
    // front().
    if (text.size() < 2)
        return false;
    const QChar q = text.front();
    return (q == QLatin1Char('\'') || q == QLatin1Char('"')) && text.back() == q;
}

QString QuotedText::unquote(const QString& text)
{
    if (!isQuoted(text))
        return text;
    const QString quote(text.front());
    return text.mid(1, text.size() - 2).replace(quote + quote, quote);
}
