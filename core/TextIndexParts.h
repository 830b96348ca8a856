#pragma once

#include "core/IndexParts.h"

#include <QString>
#include <QStringList>

class IndexResolver;

// The parts of an index typed as text (`a` and `b` of x(a, b)), each
// evaluated by the evaluator when the engine asks for it.
class TextIndexParts : public IndexParts {
public:
    TextIndexParts(IndexResolver& resolver, QStringList parts);

    int size() const override { return int(m_parts.size()); }
    bool isColon(int k) const override;
    bool plainRange(int k, int extent, long long* first, long long* step, long long* count) override;
    bool resolve(int k, int extent, std::vector<int>* positions, std::vector<int>* shape,
                 EvaluationResult* error) override;

private:
    IndexResolver& m_resolver;
    QStringList m_parts;
};
