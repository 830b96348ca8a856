#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

#include <complex>
#include <vector>

class NVRExpressionEvaluator;

// poly(r): the coefficients (descending powers, leading 1) of the
// polynomial whose roots are the elements of the vector r, or the
// characteristic polynomial of a square matrix. The answer is real when the
// roots come in complex conjugate pairs, complex otherwise.
class PolyBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;
    using Complex = std::complex<double>;

    static Result evaluatePoly(NVRExpressionEvaluator& ev, const Args& args);

    // prod (x - r_k) expanded, leading coefficient 1.
    static std::vector<Complex> fromRoots(const std::vector<Complex>& roots);
    // Whether the roots of positive imaginary part are, as a set, the
    // conjugates of those of negative imaginary part.
    static bool conjugatePairs(const std::vector<Complex>& roots);

    static void registerAll();
};
