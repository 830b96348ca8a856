/*
 * Finds the N-d shape an element-wise answer should take and puts it on the flat matrix that was
 * computed. ofOperands and ofCall look for the first N-d operand and check the others against it;
 * carry then reshapes the answer if its rows and element count match. A null shape means there is
 * nothing to carry.
 */
#include "core/ShapeCarry.h"

#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplexMatrix.h"

#include <QSet>

const std::vector<int>* ShapeCarry::ndShape(const EvaluationResult& r)
{
    // Returns a pointer to the held matrix's own shape, not a copy, so it must not outlive r or a
    // change of its value.
    const NVRMatrixDouble* m = heldMatrix(r);
    return m && m->ndims() > 2 ? &m->shape() : nullptr;
}

// A scalar, or an operand of exactly that shape.
bool ShapeCarry::fits(const EvaluationResult& r, const std::vector<int>& shape)
{
    const NVRMatrixDouble* m = heldMatrix(r);
    // Without a held real matrix the label decides: a scalar fits, while another value labelled
    // MatrixType is refused.
    if (!m)
        return r.valueType != MatrixType;
    return (m->rows() == 1 && m->cols() == 1) || (m->ndims() > 2 && m->shape() == shape);
}

const std::vector<int>* ShapeCarry::ofOperands(const EvaluationResult& left, const EvaluationResult& right)
{
    const std::vector<int>* shape = ndShape(left);
    if (!shape)
        shape = ndShape(right);
    // With 2x2x2 and 2x2x3 operands the left shape is picked, the right fails the test and the
    // answer is null.
    if (!shape || !fits(left, *shape) || !fits(right, *shape))
        return nullptr;
    return shape;
}

const std::vector<int>* ShapeCarry::ofCall(const QString& name, const CallArguments& call)
{
    if (call.size() == 0)
        return nullptr;
    const std::vector<int>* shape = nullptr;
    for (int k = 0; k < call.size() && !shape; ++k)
        shape = ndShape(call.value(k));
    if (!shape || !isElementwise(name))
        return nullptr;
    for (int k = 0; k < call.size(); ++k) {
        if (!fits(call.value(k), *shape))
            return nullptr;
    }
    return shape;
}

// A 2-D matrix of the shape's rows and element count.
bool ShapeCarry::flatOf(const NVRMatrixDouble& m, const std::vector<int>& shape)
{
    long long count = 1;
    for (int d : shape)
        count *= d;
    // A 2x2x2 shape asks for 2 rows and 8 elements, so a 2x4 matrix passes and a 4x2 one does not.
    return m.ndims() <= 2 && !shape.empty() && m.rows() == shape.front() && m.numel() == count;
}

void ShapeCarry::carry(const std::vector<int>& shape, EvaluationResult* out)
{
    if (out->status != Success || out->isMultiOutput)
        return;
    if (const NVRMatrixDouble* m = heldMatrix(*out)) {
        if (!flatOf(*m, shape))
            return;
        NVRMatrixDouble shaped = *m;
        shaped.setShape(shape);
        out->setValue(QVariant::fromValue(std::move(shaped)));
        return;
    }
    // A complex answer (sqrt of a negative, acosh below 1) carries it in both parts.
    if (out->value.metaType().id() != nvrComplexMatrixTypeId())
        return;
    NVRComplexMatrix z = out->value.value<NVRComplexMatrix>();
    if (!flatOf(z.real(), shape))
        return;
    z.real().setShape(shape);
    z.imag().setShape(shape);
    out->setValue(QVariant::fromValue(std::move(z)));
}

// Built-ins answering element by element, each operand a scalar or of the
// data's size.
QStringList ShapeCarry::elementwiseNames()
{
    // List a name just when its kernel keeps each element in its place: carry checks rows and
    // count, not order.
    QStringList out;
    for (const char* n :
             {"abs", "sign", "round", "fix", "floor", "ceil", "real", "imag", "conj", "angle", "sqrt", "exp", "log",
              "log2", "log10", "log1p", "expm1", "reallog", "realsqrt", "nthroot", "sin", "cos", "tan", "asin",
              "acos", "atan", "sinh", "cosh", "tanh", "asinh", "acosh", "atanh", "sec", "csc", "cot", "asec",
              "acsc", "acot", "sech", "csch", "coth", "asech", "acsch", "acoth", "sind", "cosd", "tand", "asind",
              "acosd", "atand", "secd", "cscd", "cotd", "asecd", "acscd", "acotd", "deg2rad", "rad2deg", "isnan",
              "isinf", "isfinite", "gamma", "gammaln", "erf", "erfc", "erfinv", "erfcinv", "mod", "rem", "power",
              "hypot", "atan2", "times", "plus", "minus", "rdivide", "ldivide", "eq", "ne", "lt", "le", "gt", "ge",
              "and", "or", "not", "xor", "double", "logical", "int32"})
        out << QString::fromLatin1(n);
    return out;
}

bool ShapeCarry::isElementwise(const QString& name)
{
    // Both iterators must come from one list, hence the named static; two calls of
    // elementwiseNames would give iterators of different lists.
    static const QStringList list = elementwiseNames();
    static const QSet<QString> names(list.begin(), list.end());
    return names.contains(name);
}
