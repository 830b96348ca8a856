#pragma once

#include <QString>
#include <QVariantMap>

// The error a catch receives: its message, and the identifier error() gave
// it when it was the last error raised. One record for the program: the
// window and the evaluator's own lists both raise through the same error().
class CaughtError
{
public:
    static void noteRaised(const QString& message, const QString& identifier);
    // The identifier of `message` when it was the last error raised; empty
    // otherwise (an error of the system's own has none).
    static QString identifierOf(const QString& message);
    // The fields of the struct a catch variable holds.
    static QVariantMap fields(const QString& message);
};
