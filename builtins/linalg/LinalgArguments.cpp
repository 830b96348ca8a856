/*
 * Turns evaluated call arguments into matrices, scalars, vectors or option words, and packs
 * matrices back into results. The real readers meet in realMatrix, which takes a held matrix or
 * makes a number 1 x 1; the scalar and vector readers then narrow the shape. A reader that returns
 * false has filled *failure, which the caller hands back as its own result.
 */
#include "builtins/linalg/LinalgArguments.h"

#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

using Result = LinalgArguments::Result;

namespace {

bool isText(const Result& r)
{
    return r.valueType == StringType || CompactText::isText(r.value);
}

bool isComplexValue(const Result& r)
{
    return isComplexMatrix(r.value) || r.value.metaType().id() == nvrComplexTypeId();
}

}  // namespace

bool LinalgArguments::readMatrix(const Result& r, const QString& message, NVRMatrixDouble* out, Result* failure)
{
    return realMatrix(r, message, out, failure);
}

bool LinalgArguments::readNumeric(const Result& r, const QString& message, NVRComplexMatrix* out, bool* complex,
                                  Result* failure)
{
    *complex = isComplexValue(r) && toComplexMatrix(r.value, out);
    if (*complex)
        return true;
    // A real argument is widened to complex for the caller, with *complex left false so that the
    // two can still be told apart.
    NVRMatrixDouble m;
    if (!realMatrix(r, message, &m, failure))
        return false;
    *out = NVRComplexMatrix(m);
    return true;
}

bool LinalgArguments::readMatrixOrComplex(const Result& r, const QString& message, NVRMatrixDouble* out,
                                          QVariant* complexValue, Result* failure)
{
    if (isComplexValue(r)) {
        *complexValue = r.value;
        return true;
    }
    return realMatrix(r, message, out, failure);
}

bool LinalgArguments::realMatrix(const Result& r, const QString& message, NVRMatrixDouble* out, Result* failure)
{
    if (const NVRMatrixDouble* m = heldMatrix(r)) {
        *out = *m;
        return true;
    }
    if (!isText(r) && r.valueType != StructType && r.valueType != ComplexType) {
        bool ok = false;
        const double x = r.value.toDouble(&ok);
        if (ok) {
            *out = NVRMatrixDouble(1, 1, x);
            return true;
        }
    }
    *failure = makeResult(ArgumentError, message);
    return false;
}

bool LinalgArguments::readScalar(const Result& r, const QString& message, double* out, Result* failure)
{
    NVRMatrixDouble m;
    if (!realMatrix(r, message, &m, failure))
        return false;
    if (m.rows() != 1 || m.cols() != 1) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = m(0, 0);
    return true;
}

bool LinalgArguments::readVector(const Result& r, const QString& message, std::vector<double>* out,
                                 Result* failure)
{
    NVRMatrixDouble m;
    if (!realMatrix(r, message, &m, failure))
        return false;
    // One dimension must be exactly 1, so a 1 x 1 value passes as a vector of one element, while a
    // 2 x 2 or 0 x 0 matrix is refused.
    if (m.rows() != 1 && m.cols() != 1) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = m.toStdVector();
    return true;
}

QString LinalgArguments::optionWord(const Result& value)
{
    return isText(value) ? value.value.toString().trimmed().toLower() : QString();
}

Result LinalgArguments::multiOutput(NVRMatrixDouble primary, QList<NVRMatrixDouble> outputs)
{
    Result out = matrixResult(std::move(primary));
    out.isMultiOutput = true;
    // The typed twin and the QVariant share the moved matrix's elements.
    for (NVRMatrixDouble& m : outputs) {
        // This must precede the line below, which moves m away.
        out.nvrValues << NvrValue(m);
        out.values << QVariant::fromValue(std::move(m));
        out.valueTypes << MatrixType;
    }
    return out;
}

Result LinalgArguments::multiOutput(NVRMatrixDouble primary, std::initializer_list<NVRMatrixDouble> outputs)
{
    // Elements of an initializer_list are const and cannot be moved from, so they are copied into
    // a list that the other overload may consume.
    return multiOutput(std::move(primary), QList<NVRMatrixDouble>(outputs.begin(), outputs.end()));
}

Result LinalgArguments::withWarning(Result r, const QString& warning)
{
    r.errorMessage = warning;
    return r;
}
