/*
 * Applies operators to evaluated values by deciding which kernel may answer. applyBinary() notes a
 * shape the operands carry and hands them to applyFlat(), which tries two plain doubles, && and
 * ||, KindOperators, then & and |. What remains is sorted by class into applyInt32(), which may
 * re-enter applyBinary() with plain values, or applyArithmetic(), which chooses among complex,
 * comparison, matrix and scalar kernels. The order matters, because later tests rely on earlier
 * ones having declined. Signs, ranges and transposes are separate entry points that share
 * textAsNumbers() for text operands.
 */
#include "core/TextOperators.h"

#include "core/ShapeCarry.h"

#include "core/CompactText.h"

#include "core/ArgumentSizeLimit.h"
#include "core/ClassRules.h"
#include "core/ColonRange.h"
#include "core/ComplexArithmetic.h"
#include "core/EvaluatorResults.h"
#include "core/Int32Values.h"
#include "core/KindOperators.h"
#include "core/OperandNumbers.h"
#include "core/LogicalKernels.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OperatorKernels.h"
#include "core/LogicalValues.h"
#include "core/ScalarTruth.h"
#include "core/TextCodes.h"
#include "core/TextTarget.h"

#include <cmath>
#include <utility>
#include <QCoreApplication>

using Result = EvaluationResult;

namespace {

bool isLogicalOp(const QString& op)
{
    return op == QLatin1String("||") || op == QLatin1String("&&") || op == QLatin1String("|")
        || op == QLatin1String("&");
}

bool isComparisonOp(const QString& op)
{
    return op == QLatin1String("==") || op == QLatin1String("~=") || op == QLatin1String("!=")
        || op == QLatin1String("<") || op == QLatin1String("<=") || op == QLatin1String(">")
        || op == QLatin1String(">=");
}

// Looks at the type actually stored, not at valueType, because callers cast constData() to
// NVRMatrixDouble on the strength of this answer.
bool holdsMatrix(const Result& r)
{
    return r.value.metaType().id() == nvrMatrixDoubleTypeId();
}

bool isText(const Result& r)
{
    return CompactText::isText(r.value);
}

// Text takes part in arithmetic as its character codes.
Result textAsNumbers(const Result& r)
{
    const QString s = r.value.toString();
    Result out;
    out.status = Success;
    // One character becomes a scalar, so 'A' is the double 65 and meets the scalar kernels; any
    // other length, the empty text included, becomes a matrix of codes.
    if (s.size() == 1) {
        out.setValue(double(s.at(0).unicode()));
        out.valueType = DoubleType;
        return out;
    }
    out.setValue(QVariant::fromValue(TextCodes::of(s)));
    out.valueType = MatrixType;
    return out;
}

// A 1 x 1 matrix takes part as a scalar.
Result scalarFromMatrix(const Result& r)
{
    if (!holdsMatrix(r))
        return r;
    const NVRMatrixDouble& m = *static_cast<const NVRMatrixDouble*>(r.value.constData());
    if (m.rows() != 1 || m.cols() != 1)
        return r;
    // Built afresh from the bare number, so the matrix's int32 or logical mark is not carried
    // along. The class of the result therefore has to be worked out from the original operands, as
    // applyFlat() does.
    Result out;
    out.status = Success;
    out.setValue(m(0, 0));
    out.valueType = DoubleType;
    return out;
}

bool isArithmeticMatrix(const Result& r)
{
    return holdsMatrix(r) || (r.valueType == MatrixType && isText(r));
}

}  // namespace

bool TextOperators::isShortCircuit(const QString& op)
{
    return op == QLatin1String("||") || op == QLatin1String("&&");
}

Result TextOperators::shortCircuit(const QString& op, const Operand& leftOperand, const Operand& rightOperand)
{
    const Result left = leftOperand();
    if (left.status != Success)
        return left;
    bool truth = false;
    QString error;
    if (!ScalarTruth::ofOperand(left, &truth, &error))
        return makeResult(ArgumentError, error);
    // The left operand alone decides: true || ..., false && ...
    if (truth == (op == QLatin1String("||")))
        return LogicalValues::scalar(truth);
    const Result right = rightOperand();
    if (right.status != Success)
        return right;
    // Reaching this point means the left side was false for || or true for &&, so the right side's
    // truth is the whole answer and may overwrite `truth`.
    if (!ScalarTruth::ofOperand(right, &truth, &error))
        return makeResult(ArgumentError, error);
    return LogicalValues::scalar(truth);
}

namespace {

// A plain real number: no class mark, text, complex part or matrix.
const double* plainNumber(const Result& r)
{
    // The returned pointer leads into r's own value, so it holds only while r lives unchanged.
    // Null sends applyFlat() on to its full checks.
    if (r.value.typeId() != QMetaType::Double || r.nvrValue.isMatrix() || r.valueType == ComplexType
        || r.valueType == StructType)
        return nullptr;
    return static_cast<const double*>(r.value.constData());
}

// x op y for an arithmetic operator on two real numbers, as the scalar
// kernel computes it; false for any other operator, and for a power that
// leaves the reals.
bool realArithmetic(const QString& op, double x, double y, double* out)
{
    // A two-character operator passes only with a leading dot, so .* and * share a case below
    // while == and && are turned away here.
    if (op.size() == 2 && op.front() != u'.')
        return false;
    if (op.size() != 1 && op.size() != 2)
        return false;
    switch (op.back().unicode()) {
    case u'+':
    case u'-':
        // There is no dotted form of plus or minus, so a two-character operator ending in either
        // is declined.
        if (op.size() != 1)
            return false;
        *out = op.back() == u'+' ? x + y : x - y;
        return true;
    case u'*':
        *out = x * y;
        return true;
    // IEEE quotients: a zero divisor gives a signed Inf, or NaN for 0/0.
    case u'/':
        *out = x / y;
        return true;
    // Left division swaps the roles: 2\6 is 6 / 2 = 3.
    case u'\\':
        *out = y / x;
        return true;
    case u'^':
        // A negative base with a fractional exponent has a complex result, which pow would give as
        // NaN. (-8)^2 is answered here as 64, while (-8)^0.5 is left to the later kernels.
        if (x < 0.0 && std::isfinite(y) && y != std::round(y))
            return false;
        *out = std::pow(x, y);
        return true;
    default:
        return false;
    }
}

}  // namespace

Result TextOperators::applyBinary(const QString& op, const Result& left, const Result& right)
{
    // The shape comes from the operands because the work below goes on without it; null means
    // there is nothing to put back and the result is returned as it is.
    const std::vector<int>* shape = ShapeCarry::ofOperands(left, right);
    if (!shape)
        return applyFlat(op, left, right);
    Result out = applyFlat(op, left, right);
    ShapeCarry::carry(*shape, &out);
    return out;
}

Result TextOperators::applyFlat(const QString& op, const Result& left, const Result& right)
{
    // Two plain numbers under an arithmetic operator: the scalar kernel's
    // answer without the class, kind and complex checks (none applies).
    if (const double* x = plainNumber(left)) {
        double value = 0.0;
        if (const double* y = plainNumber(right); y && realArithmetic(op, *x, *y, &value))
            return doubleResult(value);
    }
    // Both operands are already computed here, so both must be valid truth values: a right side
    // that is none gives an error even after true ||, where shortCircuit() would never have asked
    // for it.
    if (isShortCircuit(op)) {
        bool l = false;
        bool r = false;
        QString error;
        if (!ScalarTruth::ofOperand(left, &l, &error) || !ScalarTruth::ofOperand(right, &r, &error))
            return makeResult(ArgumentError, error);
        return LogicalValues::scalar(op == QLatin1String("||") ? l || r : l && r);
    }
    // A true return settles the matter with whatever `kind` holds; only when it declines do the
    // numeric rules below apply.
    if (Result kind; KindOperators::apply(op, left.value, right.value, &kind))
        return kind;
    if (isLogicalOp(op)) {
        // A text takes part as its row of codes, each code its own truth.
        const Result l = isText(left) ? textAsNumbers(left) : left;
        const Result r = isText(right) ? textAsNumbers(right) : right;
        const bool lm = holdsMatrix(l);
        const bool rm = holdsMatrix(r);
        // The kernels are called with the doubled spelling, so & goes in as && and | as ||. The
        // real && and || returned earlier and never arrive here.
        const QString kernelOp = op.size() == 1 ? op + op : op;
        if (lm && rm)
            return LogicalKernels::logicalMatrixMatrix(l, kernelOp, r);
        if (lm || rm)
            return LogicalKernels::logicalMatrixScalar(l, kernelOp, r);
        return LogicalKernels::logicalScalarScalar(l, kernelOp, r);
    }
    // Decided from the untouched operands, before text turns into codes and 1 x 1 matrices into
    // scalars, since those conversions lose the class.
    const ClassRules::Class cls = ClassRules::ofBinary(op, ClassRules::of(left.value), ClassRules::of(right.value));
    if (cls == ClassRules::Class::Int32)
        return applyInt32(op, left, right);
    Result out = applyArithmetic(op, left, right);
    // A kernel that kept an operand's mark gives it up here.
    if (out.status == Success && ClassRules::of(out.value) != cls && ClassRules::of(out.value) != ClassRules::Class::Text) {
        // A text result is left out of this correction; anything else whose class differs from the
        // one decided above is converted, and a refused conversion becomes the operator's error.
        QString error;
        if (!ClassRules::convert(cls, &out.value, &error))
            return makeResult(ArgumentError, error);
        return valueResult(out.value);
    }
    return out;
}

// Arithmetic and comparisons of real, complex and text operands.
Result TextOperators::applyArithmetic(const QString& op, const Result& left, const Result& right)
{
    // Text and 1 x 1 matrices take part by their numbers.
    const Result l = scalarFromMatrix(isText(left) ? textAsNumbers(left) : left);
    // Conversion to codes comes first, then the reduction to a scalar, so a 1 x 1 matrix and a
    // one-character text both end as a double and take the scalar route.
    const Result r = scalarFromMatrix(isText(right) ? textAsNumbers(right) : right);
    // Asked before the comparison and matrix branches, so those receive only the pairs that
    // ComplexArithmetic declined.
    if (ComplexArithmetic::handles(l.value, op, r.value)) {
        QVariant value;
        QString error;
        if (!ComplexArithmetic::binary(l.value, op, r.value, false, &value, &error))
            return makeResult(ArgumentError, error);
        return valueResult(value);
    }
    if (isComparisonOp(op))
        return LogicalKernels::compareValues(l, op, r);
    const bool lm = isArithmeticMatrix(l);
    const bool rm = isArithmeticMatrix(r);
    if (lm && rm)
        return OperatorKernels::matrixMatrixOperation(l, op, r);
    if (lm || rm)
        return OperatorKernels::matrixScalarOperation(l, op, r);
    return OperatorKernels::scalarOperation(l, op, r);
}

// Worked as doubles, then brought back to int32.
Result TextOperators::applyInt32(const QString& op, const Result& left, const Result& right)
{
    const QString refused = Int32Values::refusal(left.value, right.value);
    if (!refused.isEmpty())
        return makeResult(ArgumentError, refused);
    QVariant value;
    // The direct elementwise route is tried first; when it declines, the operator is worked on
    // plain values and the result converted afterwards.
    if (Int32Values::elementwise(left.value, op, right.value, &value))
        return valueResult(value);
    // This goes back through applyBinary(), so plain() must hand over values without the int32
    // class; otherwise applyFlat() would choose applyInt32() again and the calls would not end.
    Result worked = applyBinary(op, valueResult(Int32Values::plain(left.value)),
                                valueResult(Int32Values::plain(right.value)));
    if (worked.status != Success)
        return worked;
    QString error;
    if (!Int32Values::fromResult(std::move(worked.value), &value, &error))
        return makeResult(ArgumentError, error);
    return valueResult(value);
}

Result TextOperators::negation(const QString& op, const Result& operand)
{
    Result out = LogicalKernels::unaryLogicalOperation(op, isText(operand) ? textAsNumbers(operand) : operand);
    // The shape is read from the original operand, not from the converted one, and put on the
    // result the kernel returned.
    if (const std::vector<int>* shape = ShapeCarry::ndShape(operand))
        ShapeCarry::carry(*shape, &out);
    return out;
}

Result TextOperators::sign(const QString& op, Result r)
{
    // The operand came by value, so it can be replaced by its codes here: -'a' goes on as the
    // scalar 97 and gives -97.
    if (isText(r))
        r = scalarFromMatrix(textAsNumbers(r));
    // Unary plus changes no number, but it may change the class, so the value is still converted
    // to the class that ofUnary names.
    if (op == QLatin1String("+")) {
        QString error;
        if (!ClassRules::convert(ClassRules::ofUnary(op, ClassRules::of(r.value)), &r.value, &error))
            return makeResult(ArgumentError, error);
        return valueResult(r.value);
    }
    if (isComplexMatrix(r.value))
        return valueResult(ComplexArithmetic::negate(r.value));
    // Asked before the general matrix branch, because an int32 array can be an NVRMatrixDouble
    // with a mark and would otherwise be negated there as plain doubles.
    if (Int32Values::isInt32(r.value))
        return valueResult(Int32Values::negate(r.value));
    Result out;
    out.status = Success;
    if (holdsMatrix(r)) {
        NVRMatrixDouble m = r.value.value<NVRMatrixDouble>();
        m.eigen() = -m.eigen();
        // -x of a logical value is double.
        m.setLogical(false);
        out.setValue(QVariant::fromValue(std::move(m)));
        out.valueType = MatrixType;
        return out;
    }
    double x = 0.0;
    NVRComplex z;
    // The complex test comes first so that a value with an imaginary part is not read as a real
    // number; it goes on to toComplex() below.
    if (!r.nvrValue.isComplex() && OperandNumbers::toDouble(r, x)) {
        out.setValue(-x);
        out.valueType = DoubleType;
        return out;
    }
    if (OperandNumbers::toComplex(r, z)) {
        out.setValue(QVariant::fromValue(NVRComplex{-z.real, -z.imag}));
        out.valueType = ComplexType;
        return out;
    }
    return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Operands must be numeric types"));
}

double TextOperators::rangeCount(double start, double step, double stop)
{
    return ColonRange::count(start, step, stop);
}

Result TextOperators::range(int bounds, const std::function<Result(int)>& bound,
                            const std::function<QString(int)>& boundText, const QString& text)
{
    // The slots are start, step and stop, and the step stays 1 when only two bounds are given.
    double v[3] = {0.0, 1.0, 0.0};
    bool textEnds = true;
    QList<ClassRules::Class> classes;
    for (int k = 0; k < bounds; ++k) {
        Result r = bound(k);
        if (r.status != Success)
            return r;
        classes << ClassRules::of(r.value);
        // Only the first and last bounds decide whether the range gives text; the step may be a
        // number, so 'a':2:'e' is still the text ace.
        const bool end = k == 0 || k == bounds - 1;
        textEnds = textEnds && (!end || isText(r));
        if (isText(r))
            r = textAsNumbers(r);
        double x = 0.0;
        NVRMatrixDouble m;
        if (r.toDouble(&x)) {
        } else if (r.toMatrix(&m, true) && m.rows() * m.cols() > 0) {
            x = m(0, 0);
        } else if (!OperandNumbers::toDouble(r, x)) {
            return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Range bounds must be numeric: %1").arg(boundText(k)));
        }
        // With two bounds the second is the stop and goes into slot 2: 2:5 fills {2, 1, 5}. With
        // three, each goes into the slot of its own index.
        v[bounds == 2 && k == 1 ? 2 : k] = x;
    }
    const double start = v[0];
    const double step = v[1];
    const double stop = v[2];
    const double count = rangeCount(start, step, stop);
    // Compared while still a double, because casting a value beyond the range of long long would
    // be undefined.
    if (count > ColonRange::kMaxCount)
        return makeResult(ComputationError, NVRExpressionEvaluator::tr("Range has too many elements: %1").arg(count, 0, 'g', 6));
    const long long n = static_cast<long long>(count);
    Result refused;
    // Both size checks come before the matrix is created, so a refused range costs no allocation.
    // An empty range passes through as 1 by 0.
    if (!ArgumentSizeLimit::allows(text, 1, n, &refused))
        return refused;
    NVRMatrixDouble::ensureAllocatable(1, n);
    // Written once, straight into fresh storage: a long range is bound by
    // touching its memory, not by the arithmetic.
    Eigen::MatrixXd cells(1, static_cast<Eigen::Index>(n));
    ColonRange::fill(start, step, stop, cells.data(), n);
    NVRMatrixDouble m(std::move(cells));
    // Text ends ('a':'e') give a text.
    if (textEnds)
        return TextTarget::textOrNumbers(std::move(m));
    // Text ends have already returned, so the int32 mark is set only on a range that stays
    // numeric.
    if (ClassRules::ofColon(classes) == ClassRules::Class::Int32)
        Int32Values::mark(&m);
    Result out;
    out.status = Success;
    out.setValue(QVariant::fromValue(std::move(m)));
    out.valueType = MatrixType;
    return out;
}

Result TextOperators::transposeResult(const Result& operand, bool conjugate)
{
    if (isComplexMatrix(operand.value))
        return valueResult(ComplexArithmetic::transpose(operand.value, conjugate));
    if (holdsMatrix(operand) || operand.nvrValue.isMatrix()) {
        const NVRMatrixDouble& m = holdsMatrix(operand)
            ? *static_cast<const NVRMatrixDouble*>(operand.value.constData())
            : operand.nvrValue.toMatrix();
        NVRMatrixDouble t = m.transpose();
        // The marks are set again on the transposed matrix, so int32 data stays int32 and a mask
        // stays logical.
        t.setInt32(m.isInt32());
        t.setLogical(m.isLogical());
        Result out;
        out.status = Success;
        out.setValue(QVariant::fromValue(std::move(t)));
        out.valueType = MatrixType;
        return out;
    }
    // The numeric matrices have returned above, so a MatrixType left over holds no elements to
    // rearrange and is refused.
    if (operand.valueType == MatrixType)
        return makeResult(ArgumentError, QCoreApplication::translate("TextOperators", "无法对表达式取转置: %1").arg(operand.value.toString()));
    NVRComplex z;
    if ((operand.valueType == ComplexType || operand.nvrValue.isComplex()) && OperandNumbers::toComplex(operand, z)) {
        Result out = operand;
        // A scalar keeps its place under either transpose; only the conjugating one changes it,
        // turning 1+2i into 1-2i.
        if (conjugate) {
            out.setValue(QVariant::fromValue(NVRComplex{z.real, -z.imag}));
            out.valueType = ComplexType;
        }
        return out;
    }
    // One character or none is returned unchanged, still as text. For longer text the codes are a
    // matrix, so the call below ends in the matrix branch: 'abc' gives the column 97, 98, 99.
    if (isText(operand) && operand.value.toString().size() > 1) {
        // A text is a row of characters; its transpose is a column of codes.
        Result codes = textAsNumbers(operand);
        return transposeResult(codes, conjugate);
    }
    return operand;
}

