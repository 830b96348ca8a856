#pragma once

#include <QChar>

// Follows a command-language text character by character and tells which
// characters belong to a quoted literal. A single quote right after an
// operand (name, number, closing bracket, another transpose) is the transpose
// operator; a doubled quote inside a literal stays inside it.
class QuoteTracker {
public:
    // True when c is part of a quoted literal, its quotes included.
    bool feed(QChar c);
    bool inQuotes() const { return m_inQuotes; }

private:
    static bool endsOperand(QChar c);

    QChar m_quote;
    QChar m_previous;
    bool m_inQuotes = false;
    bool m_justClosed = false;
};
