#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QVariant>
#include <QString>

#include <complex>
#include <utility>
#include <vector>

class NVRExpressionEvaluator;

// residue(b, a): partial fractions b(s)/a(s) = sum r_j / (s - p_j)^m_j + k(s).
// r and p are columns, complex where a pole is; k is the direct term as a row.
class ResidueBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;
    // A pole and the power of its term.
    using PoleEntry = std::pair<std::complex<double>, int>;

    static Result evaluateResidue(NVRExpressionEvaluator& ev, const Args& args);

    // Roots within tol of each other form one pole of higher multiplicity;
    // poles sorted by real part, then imaginary part.
    static std::vector<PoleEntry> groupRepeatedPoles(const std::vector<std::complex<double>>& roots, double tol);
    // The values as a column, real when no imaginary part is left.
    static QVariant complexColumn(const std::vector<std::complex<double>>& v, double tol);

    static void registerAll();
};
