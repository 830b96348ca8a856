#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>

#include <complex>
#include <utility>
#include <vector>

class NVRExpressionEvaluator;

// residue(b, a): partial fractions b(s)/a(s) = sum r_j / (s - p_j)^m_j + k(s).
// The value model has no complex matrix, so r and p come as n x 2 matrices
// of (real, imaginary) parts; k is the direct term as a row.
class ResidueBuiltins {
public:
    using Result = EvaluationResult;
    using Args = QList<QString>;
    // A pole and the power of its term.
    using PoleEntry = std::pair<std::complex<double>, int>;

    static Result evaluateResidue(NVRExpressionEvaluator& ev, const Args& args);

    // Roots within tol of each other form one pole of higher multiplicity;
    // poles sorted by real part, then imaginary part.
    static std::vector<PoleEntry> groupRepeatedPoles(const std::vector<std::complex<double>>& roots, double tol);
    static NVRMatrixDouble complexToMatrix(const std::vector<std::complex<double>>& v, double tol);

    static void registerAll();
};
