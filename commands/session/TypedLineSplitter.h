#pragma once
#include <QString>
#include <QStringList>

// Cuts a typed line into the statements the command window runs one by one.
class TypedLineSplitter
{
public:
    // The parts between commas outside quotes, brackets and one-line blocks
    // (for ... end), trimmed; empty parts are dropped.
    static QStringList split(const QString& line);
};
