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
};
