/*
 * Answers questions about each typed index part by passing its trimmed text to the IndexResolver;
 * no answer is kept here, so each call asks again.
 */
#include "core/TextIndexParts.h"

#include "core/IndexResolver.h"

TextIndexParts::TextIndexParts(IndexResolver& resolver, QStringList parts)
    : m_resolver(resolver), m_parts(std::move(parts))
{
}

bool TextIndexParts::isColon(int k) const
{
    return m_parts.at(k).trimmed() == QLatin1String(":");
}

bool TextIndexParts::plainRange(int k, int extent, long long* first, long long* step, long long* count)
{
    return m_resolver.plainRange(m_parts.at(k).trimmed(), extent, first, step, count);
}

bool TextIndexParts::resolve(int k, int extent, std::vector<int>* positions, std::vector<int>* shape,
                             EvaluationResult* error)
{
    // The flag resolveIndex fills is dropped, since isColon() answers from the text alone.
    bool colon = false;
    return m_resolver.resolveIndex(m_parts.at(k).trimmed(), extent, &colon, positions, shape, error);
}
