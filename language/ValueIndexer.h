#pragma once

#include <QVariant>
#include <QVariantList>

#include <vector>

class EvalStatus;

// Transposition and parenthesis indexing of tree-evaluator values: linear
// and row/column indexing of matrices and scalars by numbers, logical
// scalars and ':'. Failures go to the run's status and give no value.
class ValueIndexer
{
public:
    explicit ValueIndexer(EvalStatus& status) : m_status(status) {}

    // ' conjugates complex values; .' (conjugate false) only transposes.
    QVariant transpose(const QVariant& value, bool conjugate = true);
    QVariant index(const QVariant& value, const QVariantList& args);

private:
    // Zero-based positions an index argument picks out of `extent` elements.
    bool indexList(const QVariant& arg, int extent, std::vector<int>& out);

    EvalStatus& m_status;
};
