#pragma once

#include "core/EvaluationResult.h"

#include <QVariant>

class NVRMatrixDouble;

// Logical values: a bool in scalar form, else a matrix of 0/1 elements
// marked logical (comparison and logical results, masks, true/false).
// Only a logical value indexes as a mask; arithmetic gives doubles again.
class LogicalValues
{
public:
    // A bool, or a matrix marked logical.
    static bool isLogical(const QVariant& v);
    static EvaluationResult scalar(bool b);
    // Marks `m` logical; a 1 x 1 matrix keeps its matrix form.
    static EvaluationResult matrix(NVRMatrixDouble&& m);
};
