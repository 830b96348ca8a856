#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include <QString>
#include <QVariant>

#include <vector>

// Literal values of the language read straight from text (numbers, named
// constants, quoted text, all-number matrices) and the numeric readings of
// a Result that the operators share.
class LiteralReader {
public:
    // An invalid QVariant when the text is no literal.
    static QVariant parseLiteral(const QString& text);
    // A matrix from its display text ("[1 2; 3 4]" style rows); 1 x 1 zero
    // when nothing can be read.
    static NVRMatrixDouble matrixFromText(const QString& text);
    // The number a double, integer or logical Result holds.
    static bool resultToDouble(const EvaluationResult& result, double& x);
    // As resultToDouble, and complex values.
    static bool resultToComplex(const EvaluationResult& result, NVRComplex& z);
    // A number in the C locale.
    static bool readNumber(const QString& text, double* out);
    static bool readNumber(QStringView text, double* out);
    // The numbers of one row of a literal; throws InterruptPoll::Stopped on
    // Ctrl+C during a long one.
    static bool readNumberRow(QStringView text, std::vector<double>* row);
};
