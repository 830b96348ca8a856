#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

class NVRComplexMatrix;

#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <initializer_list>

// Argument readers and Result builders shared by the linear-algebra and
// polynomial families: each reads an argument the call has evaluated.
class LinalgArguments {
public:
    using Result = EvaluationResult;

    // A matrix, or a number as 1 x 1 (a number is a 1 x 1 matrix in the
    // language); a text or struct gives status 4 with `message`.
    static bool readMatrix(const Result& value, const QString& message, NVRMatrixDouble* out, Result* failure);
    // A matrix or number, real or complex (*complex tells which).
    static bool readNumeric(const Result& value, const QString& message, NVRComplexMatrix* out, bool* complex,
                            Result* failure);
    // A matrix or number, read once: a real one goes to *out, a complex one
    // stays as it came in *complexValue (left invalid for a real one).
    static bool readMatrixOrComplex(const Result& value, const QString& message, NVRMatrixDouble* out,
                                    QVariant* complexValue, Result* failure);
    // A number or a 1 x 1 matrix; otherwise status 4 with `message`.
    static bool readScalar(const Result& value, const QString& message, double* out, Result* failure);
    // A row, a column or a number, in order; any other matrix gives status 4.
    static bool readVector(const Result& value, const QString& message, std::vector<double>* out,
                           Result* failure);
    // An option word: the text a text value holds, trimmed and
    // lower-cased; empty for a value that is no text.
    static QString optionWord(const Result& value);

    // The primary value shown for one output, and the outputs in order.
    static Result multiOutput(NVRMatrixDouble primary, std::initializer_list<NVRMatrixDouble> outputs);
    static Result multiOutput(NVRMatrixDouble primary, QList<NVRMatrixDouble> outputs);
    // A success that carries a warning shown with the value.
    static Result withWarning(Result r, const QString& warning);

private:
    // The real matrix an evaluated value holds (see readMatrix).
    static bool realMatrix(const Result& r, const QString& message, NVRMatrixDouble* out, Result* failure);
};
