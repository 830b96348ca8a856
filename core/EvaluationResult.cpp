/*
 * Classifies values, converts them to numbers, matrices and integer lists, and moves results about
 * cheaply. A result holds its value twice, as a QVariant and as a typed twin, and setValue keeps
 * the two in step. The readers go through matrixValue first, which trusts the valueType label, and
 * then fall back to a scalar reading. Some fall back by label and others by what the QVariant can
 * be read as, so they differ in what they accept. Integer reading builds on these, and
 * toSizeVector on that.
 */
#include "core/EvaluationResult.h"

#include "core/CompactText.h"

#include "core/NVRComplexMatrix.h"

#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <limits>
#include <QCoreApplication>

// An invalid QVariant matches no case and is labelled as text by the default branch.
ValueType valueTypeOf(const QVariant& v)
{
    const int id = v.metaType().id();
    if (id == nvrMatrixDoubleTypeId())
        return MatrixType;
    if (id == nvrComplexTypeId() || id == nvrComplexMatrixTypeId())
        return ComplexType;
    switch (id) {
    case QMetaType::Double: return DoubleType;
    case QMetaType::Int:
    case QMetaType::LongLong: return IntType;
    case QMetaType::Bool: return BoolType;
    case QMetaType::QString: return StringType;
    case QMetaType::QVariantMap: return StructType;
    default: return StringType;
    }
}

std::optional<double> toOptionalDouble(const QVariant& v)
{
    if (!v.isValid())
        return std::nullopt;
    const int id = v.metaType().id();
    if (id == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = v.value<NVRMatrixDouble>();
        if (m.rows() == 1 && m.cols() == 1)
            return m(0, 0);
        return std::nullopt;
    }
    // The single element is read by the same rules, so a list holding a list holding "5" gives 5,
    // while two elements give nothing.
    if (id == QMetaType::QVariantList) {
        const QVariantList list = v.toList();
        if (list.size() == 1)
            return toOptionalDouble(list.front());
        return std::nullopt;
    }
    if (CompactText::isText(v)) {
        bool ok = false;
        const QString text = v.toString().trimmed();
        const double x = text.toDouble(&ok);
        if (ok && !text.isEmpty())
            return x;
        return std::nullopt;
    }
    // Refused by type before the general conversion below, which handles what is left, such as
    // integers and logicals (true gives 1).
    if (id == QMetaType::QVariantMap || id == nvrComplexTypeId())
        return std::nullopt;
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (ok)
        return x;
    return std::nullopt;
}

// Rounds first, then measures the distance: 2.9999999999 is 1e-10 from 3 and gives 3 at the
// default tolerance, while 3.1 fails. On failure *out is left as it was, and out may be null when
// only the answer matters.
bool isNearInteger(double x, int* out, double tolerance)
{
    // NaN compares false with everything, so it would slip through both range tests below and
    // reach the cast to int, which is undefined for it.
    if (!std::isfinite(x))
        return false;
    const double r = std::round(x);
    if (std::abs(x - r) > tolerance)
        return false;
    // Beyond int range there is no integer to give back; the range is kept
    // symmetric so that callers may negate or take std::abs of the answer.
    if (r < -std::numeric_limits<int>::max() || r > std::numeric_limits<int>::max())
        return false;
    if (out)
        *out = static_cast<int>(r);
    return true;
}

// status, valueType and isMultiOutput are plain copies, so the source keeps them after the move;
// only its values, texts and lists are given up.
EvaluationResult::EvaluationResult(EvaluationResult&& other) noexcept
    : status(other.status),
      errorMessage(std::move(other.errorMessage)),
      variableName(std::move(other.variableName)),
      value(std::move(other.value)),
      nvrValue(std::move(other.nvrValue)),
      valueType(other.valueType),
      outputNames(std::move(other.outputNames)),
      values(std::move(other.values)),
      nvrValues(std::move(other.nvrValues)),
      valueTypes(std::move(other.valueTypes)),
      isMultiOutput(other.isMultiOutput)
{
    // A moved-from QList is empty already.
}

namespace {

// Most members are empty on both sides (a success has no message, a single
// answer no lists): those are left alone rather than swapped and released.
void moveText(QString& to, QString& from)
{
    // Tests for null rather than empty, so an empty but non-null text is still carried over.
    if (!to.isNull() || !from.isNull())
        to = std::move(from);
}

template <class T>
void moveList(QList<T>& to, QList<T>& from)
{
    // When just one side is empty the move must still run, or old elements of the target would
    // survive the assignment.
    if (!to.isEmpty() || !from.isEmpty())
        to = std::move(from);
}

} // namespace

EvaluationResult& EvaluationResult::operator=(EvaluationResult&& other) noexcept
{
    // Moving a result onto itself would otherwise move its members into themselves.
    if (this != &other) {
        status = other.status;
        moveText(errorMessage, other.errorMessage);
        moveText(variableName, other.variableName);
        // Nothing of ours to release (the usual case, a Result just made
        // or let go of): a swap moves the value and leaves `other` empty.
        if (!value.data_ptr().typeInterface())
            value.swap(other.value);
        else
            value = std::move(other.value);
        if (!nvrValue.isNull() || !other.nvrValue.isNull())
            nvrValue = std::move(other.nvrValue);
        valueType = other.valueType;
        moveList(outputNames, other.outputNames);
        moveList(values, other.values);
        moveList(nvrValues, other.nvrValues);
        moveList(valueTypes, other.valueTypes);
        isMultiOutput = other.isMultiOutput;
    }
    return *this;
}

// Until the caller sets the label to MatrixType, matrixValue answers null even when v is a matrix.
void EvaluationResult::setValue(const QVariant& v)
{
    value = v;
    // A number, the usual value, needs no look at its type beyond this.
    if (v.typeId() == QMetaType::Double)
        nvrValue = NvrValue(*static_cast<const double*>(v.constData()));
    else
        nvrValue = NvrValue::fromQVariant(v);
}

// The pointer is borrowed from this result: copy the matrix before the result is changed or
// destroyed. The typed twin is preferred, and the QVariant serves when the twin holds no matrix.
const NVRMatrixDouble* EvaluationResult::matrixValue() const
{
    if (valueType != MatrixType)
        return nullptr;
    if (nvrValue.isMatrix())
        return &nvrValue.toMatrix();
    if (value.metaType().id() == nvrMatrixDoubleTypeId())
        return static_cast<const NVRMatrixDouble*>(value.constData());
    return nullptr;
}

// Goes by the label, so a text "5" or a logical is refused here although toOptionalDouble would
// read it. *out is written only on success.
bool EvaluationResult::toDouble(double* out) const
{
    if (valueType == DoubleType || valueType == IntType) {
        bool ok = false;
        const double x = value.toDouble(&ok);
        if (!ok)
            return false;
        if (out)
            *out = x;
        return true;
    }
    const NVRMatrixDouble* m = matrixValue();
    if (m && m->rows() == 1 && m->cols() == 1) {
        if (out)
            *out = (*m)(0, 0);
        return true;
    }
    return false;
}

bool EvaluationResult::toMatrix(NVRMatrixDouble* out, bool allowScalar) const
{
    if (const NVRMatrixDouble* m = matrixValue()) {
        if (out)
            *out = *m;
        return true;
    }
    if (!allowScalar)
        return false;
    // Reads the QVariant whatever the label says, so with allowScalar a text "5" becomes a 1 x 1
    // matrix holding 5.
    const std::optional<double> x = toOptionalDouble(value);
    if (!x)
        return false;
    if (out)
        *out = NVRMatrixDouble(1, 1, *x);
    return true;
}

bool EvaluationResult::toMatrixOrScalar(NVRMatrixDouble* out) const
{
    if (const NVRMatrixDouble* m = matrixValue()) {
        if (out)
            *out = *m;
        return true;
    }
    // Stricter than toMatrix with allowScalar: texts and logicals stop here because of their
    // label.
    if (valueType != DoubleType && valueType != IntType)
        return false;
    double x = 0.0;
    if (!toDouble(&x))
        return false;
    if (out)
        *out = NVRMatrixDouble(1, 1, x);
    return true;
}

bool EvaluationResult::toDoubleList(QList<double>* out) const
{
    // Cleared before any test, so a refused value leaves the list empty and not with old contents.
    if (out)
        out->clear();
    if (const NVRMatrixDouble* m = matrixValue()) {
        // Any zero extent counts as an empty list, even 0 x 5, which the vector test below would
        // refuse.
        if (m->rows() == 0 || m->cols() == 0)
            return true;
        if (m->rows() != 1 && m->cols() != 1)
            return false;
        // In one copy: a handle's values are read this way on every call of
        // a solver or an integrator.
        if (out) {
            // A row or a column lies contiguous and in order in Eigen's storage, so one pointer
            // range covers both shapes.
            const double* data = m->eigen().data();
            *out = QList<double>(data, data + m->numel());
        }
        return true;
    }
    if (valueType != DoubleType && valueType != IntType)
        return false;
    double x = 0.0;
    if (!toDouble(&x))
        return false;
    if (out)
        out->append(x);
    return true;
}

// An expected below 1 accepts any count. With expandSingle, one number stands for all the expected
// ones. The result holds elements only on success.
bool EvaluationResult::toIntegerVector(std::vector<int>* out, int expected, const QString& name,
                                       QString* error, bool positive, bool expandSingle) const
{
    std::vector<int> local;
    std::vector<int>& result = out ? *out : local;
    result.clear();
    auto setError = [error](const QString& text) {
        if (error)
            *error = text;
    };

    std::vector<double> candidates;
    if (const NVRMatrixDouble* m = matrixValue())
        candidates = m->toStdVector();
    else if (const std::optional<double> x = toOptionalDouble(value))
        candidates.push_back(*x);

    // Reached by an empty matrix and also by a value with no number in it, such as the text "abc".
    // Without an expected count both succeed with an empty result, which toSizeVector then turns
    // into an error.
    if (candidates.empty()) {
        if (expected >= 1) {
            setError(QCoreApplication::translate("EvaluationResult", "%1不能为空").arg(name));
            return false;
        }
        return true;
    }
    if (expected < 1)
        expected = static_cast<int>(candidates.size());

    // The sign is tested on the rounded integer, not on x: -1e-10 becomes 0 and passes, unless
    // positive is set. n must not be null, since it is read back after the call.
    auto checkOne = [&](double x, int* n) {
        if (!isNearInteger(x, n, 1e-9)) {
            setError(QCoreApplication::translate("EvaluationResult", "%1必须是整数").arg(name));
            return false;
        }
        if (*n < 0) {
            setError(QCoreApplication::translate("EvaluationResult", "%1不能为负数").arg(name));
            return false;
        }
        if (positive && *n == 0) {
            setError(QCoreApplication::translate("EvaluationResult", "%1必须是正整数").arg(name));
            return false;
        }
        return true;
    };

    // Comes before the count test, which would refuse a single value: 5 with expected 3 gives 5,
    // 5, 5.
    if (candidates.size() == 1 && expected > 1 && expandSingle) {
        int n = 0;
        if (!checkOne(candidates.front(), &n))
            return false;
        result.assign(static_cast<std::size_t>(expected), n);
        return true;
    }
    if (static_cast<int>(candidates.size()) != expected) {
        setError(expected == 1 ? QCoreApplication::translate("EvaluationResult", "%1必须包含1个元素").arg(name)
                               : QCoreApplication::translate("EvaluationResult", "%1的元素个数必须为%2").arg(name).arg(expected));
        return false;
    }
    for (double x : candidates) {
        int n = 0;
        if (!checkOne(x, &n)) {
            // Drops the elements already accepted: for 1, 2.5 the 1 was stored before 2.5 failed.
            result.clear();
            return false;
        }
        result.push_back(n);
    }
    return true;
}

bool EvaluationResult::toSizeVector(std::vector<int>* out, QString* error) const
{
    std::vector<int> local;
    std::vector<int>& result = out ? *out : local;
    // Any count is taken and zeros are allowed, so 0 by 3 is a valid size. A single 4 stays one
    // element; giving it a second dimension is up to the caller.
    if (!toIntegerVector(&result, -1, QCoreApplication::translate("EvaluationResult", "尺寸"), error, false, false))
        return false;
    if (result.empty()) {
        if (error)
            *error = QCoreApplication::translate("EvaluationResult", "尺寸参数不能为空");
        return false;
    }
    return true;
}

// The value stays invalid and the label stays DoubleType, even when status is Success.
EvaluationResult makeResult(ResultStatus status, const QString& message)
{
    EvaluationResult result;
    result.status = status;
    result.errorMessage = message;
    return result;
}
