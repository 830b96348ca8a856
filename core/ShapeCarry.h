#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QString>
#include <QStringList>

#include <vector>

class CallArguments;

// The kernels of element-wise operators and built-ins work on an N-d
// operand as its rows x (the rest) matrix; the answer takes the operand's
// N-d shape back, so size(A + 1) is size(A) for a 2 x 2 x 2 A.
class ShapeCarry {
public:
    // The N-d shape of a Result's matrix; null when it holds no matrix of
    // more than two dimensions.
    static const std::vector<int>* ndShape(const EvaluationResult& r);
    // The shape an operator's answer takes: an N-d operand's, when every
    // other operand is a scalar or of that same shape; null otherwise.
    static const std::vector<int>* ofOperands(const EvaluationResult& left, const EvaluationResult& right);
    // The same for a call of an element-wise built-in; null for any other.
    static const std::vector<int>* ofCall(const QString& name, const CallArguments& call);
    // Gives a successful answer holding a 2-D matrix of the shape's rows
    // and element count that shape.
    static void carry(const std::vector<int>& shape, EvaluationResult* out);

    // The element-wise built-ins (for the tests over them).
    static QStringList elementwiseNames();

private:
    static bool fits(const EvaluationResult& r, const std::vector<int>& shape);
    static bool flatOf(const NVRMatrixDouble& m, const std::vector<int>& shape);
    static bool isElementwise(const QString& name);
};
