/*
 * Decides for one character after another whether it belongs to a quoted literal, from the state
 * and the character kept from the previous call, so a text has to be fed in order to one tracker.
 */
#include "core/QuoteTracker.h"

bool QuoteTracker::endsOperand(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(')')
        || c == QLatin1Char(']') || c == QLatin1Char('}') || c == QLatin1Char('.')
        || c == QLatin1Char('\'') || c == QLatin1Char('"');
}

bool QuoteTracker::feed(QChar c)
{
    const bool justClosed = m_justClosed;
    m_justClosed = false;
    const QChar previous = m_previous;
    m_previous = c;

    if (m_inQuotes) {
        if (c == m_quote) {
            m_inQuotes = false;
            m_justClosed = true;
        }
        return true;
    }
    if (c == QLatin1Char('"')) {
        m_inQuotes = true;
        m_quote = c;
        return true;
    }
    if (c != QLatin1Char('\''))
        return false;
    if (justClosed && m_quote == c) {
        // 'it''s': the doubled quote continues the literal.
        m_inQuotes = true;
        return true;
    }
    // In a' the quote transposes; after a blank, as in [a 'x'], it opens a literal.
    if (!previous.isNull() && endsOperand(previous))
        return false;
    m_inQuotes = true;
    m_quote = c;
    return true;
}
