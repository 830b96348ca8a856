/*
 * Raising an error overwrites one static record, which identifierOf, and fields through it, later
 * read to pair a caught message with its identifier.
 */
#include "core/CaughtError.h"

namespace {

struct Raised {
    QString message;
    QString identifier;
};

Raised& raised()
{
    static Raised r;
    return r;
}

} // namespace

void CaughtError::noteRaised(const QString& message, const QString& identifier)
{
    raised() = Raised{message, identifier};
}

QString CaughtError::identifierOf(const QString& message)
{
    // Compared by full text, so a message changed after noteRaised, say by a prefix, gets an empty
    // identifier.
    return raised().message == message ? raised().identifier : QString();
}

QVariantMap CaughtError::fields(const QString& message)
{
    QVariantMap fields;
    fields.insert(QStringLiteral("message"), message);
    fields.insert(QStringLiteral("identifier"), identifierOf(message));
    return fields;
}
