/*
 * Reduces a value to the single real number it holds and that number to true or false, or to an
 * error text. The overloads taking a result first pick its value through valueOf and then share
 * the QVariant code. holdsNaN is a separate, wider test that looks into whole matrices and yields
 * no message.
 */
#include "core/ScalarTruth.h"

#include "core/CompactText.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The one real number a value holds, when it holds exactly one.
bool singleReal(const QVariant& v, double* x)
{
    const int id = v.metaType().id();
    if (id == QMetaType::Bool || id == QMetaType::Double || id == QMetaType::Int || id == QMetaType::LongLong
        || id == QMetaType::Float) {
        *x = v.toDouble();
        return true;
    }
    if (id == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble& m = *static_cast<const NVRMatrixDouble*>(v.constData());
        if (m.rows() != 1 || m.cols() != 1)
            return false;
        *x = m(0, 0);
        return true;
    }
    if (id == nvrComplexTypeId()) {
        const NVRComplex z = v.value<NVRComplex>();
        *x = z.real;
        // 3+0i passes as 3; a nonzero imaginary part refuses the value.
        return z.imag == 0.0;
    }
    if (CompactText::isText(v)) {
        const QString s = v.toString();
        // The character's code is the number, so the text '0' gives 48 and counts as true, while
        // an empty or longer text is refused.
        if (s.size() != 1)
            return false;
        *x = s.at(0).unicode();
        return true;
    }
    return false;
}

QVariant valueOf(const EvaluationResult& r)
{
    // The native value is converted just when the variant is invalid; with both empty the invalid
    // variant is returned.
    return r.value.isValid() || r.nvrValue.isNull() ? r.value : r.nvrValue.toQVariant();
}

} // namespace

bool ScalarTruth::ofOperand(const QVariant& value, bool* truth, QString* error)
{
    double x = 0.0;
    if (!singleReal(value, &x)) {
        *error = operandMessage();
        return false;
    }
    // NaN != 0.0 holds, so without this test NaN would count as true.
    if (std::isnan(x)) {
        *error = nanMessage();
        return false;
    }
    *truth = x != 0.0;
    return true;
}

bool ScalarTruth::ofOperand(const EvaluationResult& result, bool* truth, QString* error)
{
    return ofOperand(valueOf(result), truth, error);
}

bool ScalarTruth::holdsNaN(const QVariant& value)
{
    // Types not tested here, texts and integers among them, answer false.
    const int id = value.metaType().id();
    if (id == QMetaType::Double || id == QMetaType::Float)
        return std::isnan(value.toDouble());
    if (id == nvrMatrixDoubleTypeId())
        return static_cast<const NVRMatrixDouble*>(value.constData())->eigen().hasNaN();
    if (id == nvrComplexTypeId()) {
        const NVRComplex z = value.value<NVRComplex>();
        return std::isnan(z.real) || std::isnan(z.imag);
    }
    if (isComplexMatrix(value)) {
        const NVRComplexMatrix& c = *static_cast<const NVRComplexMatrix*>(value.constData());
        return c.real().eigen().hasNaN() || c.imag().eigen().hasNaN();
    }
    return false;
}

bool ScalarTruth::holdsNaN(const EvaluationResult& result)
{
    return holdsNaN(valueOf(result));
}

QString ScalarTruth::operandMessage()
{
    return QCoreApplication::translate(
        "ScalarTruth", "Operands to the || and && operators must be convertible to logical scalar values.");
}

QString ScalarTruth::nanMessage()
{
    return QCoreApplication::translate("ScalarTruth", "NaN's cannot be converted to logicals.");
}
