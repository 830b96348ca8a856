#pragma once

#include "core/EvaluationResult.h"

#include <QString>

// The elements of a matrix literal as its joiner reads them: rows of
// elements, each computed when the joiner reaches it (left to right, row
// after row) and named by its text in messages.
class LiteralElements {
public:
    virtual ~LiteralElements() = default;
    virtual int rows() const = 0;
    virtual int columns(int row) const = 0;
    virtual EvaluationResult value(int row, int column) = 0;
    virtual QString text(int row, int column) const = 0;
    // An element that is a plain real number read without making its
    // Result (a name holding one); false to read it with value().
    virtual bool realScalar(int row, int column, double* out)
    {
        Q_UNUSED(row);
        Q_UNUSED(column);
        Q_UNUSED(out);
        return false;
    }
};
