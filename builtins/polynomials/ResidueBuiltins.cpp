/*
 * Finds partial fractions by solving a linear system instead of differentiating. Long division
 * splits off the direct term, the roots of the monic denominator are grouped into poles, and the
 * residues are the unknowns that make both sides agree at n sample points. The grouping step fixes
 * the order of the poles, and the matrix columns follow it, so residue j belongs to pole j in the
 * output.
 */
#include "builtins/polynomials/ResidueBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "builtins/polynomials/PolynomialRoutines.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

using Result = ResidueBuiltins::Result;
using Complex = std::complex<double>;

namespace {

constexpr double kTrimTol = 1e-12;
// Used only inside the root finder. It is far below kGroupTol, so the roots reach the grouping
// step with their spread intact.
constexpr double kRootTol = 1e-10;
// Roots of a pole of multiplicity m come out spread by about eps^(1/m)
// (1e-5 for a triple pole): roots this close are one repeated pole, as in
// scipy.signal.residue's grouping.
constexpr double kGroupTol = 1e-3;
// Bounds the search for sample points; running out is reported as an error by the caller.
constexpr int kCandidates = 10000;

QString tr(const char* text) { return QCoreApplication::translate("ResidueBuiltins", text); }

double clean(double x, double tol) { return std::abs(x) < tol ? 0.0 : x; }

// The parts are judged separately, so 1e-15 + 2i becomes 2i.
Complex clean(Complex z, double tol) { return {clean(z.real(), tol), clean(z.imag(), tol)}; }

// n sample points away from every pole and root of the monic denominator.
bool samplePoints(const std::vector<ResidueBuiltins::PoleEntry>& poles, const std::vector<double>& an,
                  std::vector<Complex>* points)
{
    const std::size_t n = poles.size();
    for (int i = 0; i < kCandidates && points->size() < n; ++i) {
        // The candidates run 0.25i, 1 - 0.5i, 2 + 0.75i and so on. None lies on the real axis, so
        // a real pole is never hit exactly.
        const Complex z(i, (i % 2 == 0 ? 0.25 : -0.25) * (i + 1));
        // The denominator is a divisor on the right-hand side of the system, and the distance to a
        // pole is one in the matrix. Both are tested because a merged pole need not be an exact
        // root.
        bool usable = std::abs(PolynomialRoutines::evaluate(an, z)) > 1e-10;
        for (const ResidueBuiltins::PoleEntry& p : poles)
            usable = usable && std::abs(z - p.first) >= 1e-6;
        if (usable)
            points->push_back(z);
    }
    return points->size() == n;
}

}  // namespace

// Each root joins the first group whose running mean lies within tol, so input order matters. With
// tol 1e-3 the roots 1, 1.0004 and 3 give the entries (1.0002, 1), (1.0002, 2) and (3, 1).
std::vector<ResidueBuiltins::PoleEntry> ResidueBuiltins::groupRepeatedPoles(const std::vector<Complex>& roots,
                                                                           double tol)
{
    struct Group {
        Complex position;
        int count;
    };
    std::vector<Group> groups;
    for (Complex root : roots) {
        // Brings a pair such as 2 ± 0.0005i onto one real root when tol is 1e-3.
        root = clean(root, tol);
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const Group& g) { return std::abs(g.position - root) < tol; });
        if (it == groups.end()) {
            groups.push_back({root, 1});
            continue;
        }
        // The mean is updated before the count, which it uses as the old weight.
        it->position = (it->position * double(it->count) + root) / double(it->count + 1);
        ++it->count;
    }
    // Real parts within tol count as equal, so rounding does not split a conjugate pair; the
    // negative imaginary part comes first.
    std::stable_sort(groups.begin(), groups.end(), [tol](const Group& x, const Group& y) {
        if (std::abs(x.position.real() - y.position.real()) > tol)
            return x.position.real() < y.position.real();
        return x.position.imag() < y.position.imag();
    });
    std::vector<PoleEntry> entries;
    // A pole of multiplicity m yields m entries with powers 1 to m, which keeps the number of
    // entries equal to the number of roots and the system square.
    for (const Group& g : groups)
        for (int m = 1; m <= g.count; ++m)
            entries.emplace_back(clean(g.position, tol), m);
    return entries;
}

QVariant ResidueBuiltins::complexColumn(const std::vector<Complex>& v, double tol)
{
    if (v.empty())
        return QVariant::fromValue(NVRMatrixDouble());
    Eigen::VectorXcd column(static_cast<Eigen::Index>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i)
        column(static_cast<Eigen::Index>(i)) = Complex(clean(v[i].real(), tol), clean(v[i].imag(), tol));
    return complexValue(Eigen::MatrixXcd(column), true);
}

Result ResidueBuiltins::evaluateResidue(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, tr("residue函数需要2个参数"));
    std::vector<double> b;
    std::vector<double> a;
    Result failure;
    const QString numeratorText = tr("residue函数的分子系数必须是向量");
    const QString denominatorText = tr("residue函数的分母系数必须是向量");
    if (!LinalgArguments::readVector(args.value(0), numeratorText, &b, &failure))
        return failure;
    if (!LinalgArguments::readVector(args.value(1), denominatorText, &a, &failure))
        return failure;
    if (b.empty())
        return makeResult(ArgumentError, numeratorText);
    if (a.empty())
        return makeResult(ArgumentError, denominatorText);
    PolynomialRoutines::trimLeadingZeros(b, kTrimTol);
    PolynomialRoutines::trimLeadingZeros(a, kTrimTol);
    // Past this point a.front() can be divided by, and the division below does not throw for a
    // zero divisor.
    if (a.size() == 1 && std::abs(a[0]) < kTrimTol)
        return makeResult(ComputationError, tr("分母多项式不能为零"));
    std::vector<double> k;
    std::vector<double> rem;
    // k stays empty when b has a lower degree than a.
    PolynomialRoutines::polynomialDivide(b, a, &k, &rem, kTrimTol);
    std::vector<double> an = a;
    std::vector<double> rn = rem;
    // The divisor is read from a, not from an, whose first element changes in the first pass.
    // Scaling both vectors alike leaves their ratio unchanged.
    for (double& c : an)
        c /= a.front();
    for (double& c : rn)
        c /= a.front();
    std::vector<Complex> residues;
    std::vector<Complex> poles;
    const std::size_t n = a.size() - 1;
    if (n > 0) {
        const std::vector<Complex> roots = PolynomialRoutines::polynomialRoots(an, kRootTol);
        // Catches the empty list that the root finder returns on failure.
        if (roots.size() != n)
            return makeResult(ComputationError, tr("分母多项式根计算失败"));
        const std::vector<PoleEntry> entries = groupRepeatedPoles(roots, kGroupTol);
        for (const PoleEntry& e : entries)
            poles.push_back(e.first);
        residues.assign(n, Complex(0.0));
        // With nothing left after the division, the residues stay zero and no system is solved.
        const bool zeroRemainder =
            std::all_of(rn.begin(), rn.end(), [](double c) { return std::abs(c) <= kTrimTol; });
        if (!zeroRemainder) {
            std::vector<Complex> points;
            if (!samplePoints(entries, an, &points))
                return makeResult(ComputationError, tr("residue求解失败，无法找到合适的采样点"));
            Eigen::MatrixXcd m(n, n);
            Eigen::VectorXcd h(n);
            // Row i states that the sum of r_j / (z - p_j)^m_j equals rn(z) / an(z) at point i.
            // For 1 / (x^2 - 3x + 2) the poles are 1 and 2, and the solution is -1 and 1.
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t j = 0; j < n; ++j)
                    m(i, j) = 1.0 / std::pow(points[i] - entries[j].first, entries[j].second);
                h(i) = PolynomialRoutines::evaluate(rn, points[i]) / PolynomialRoutines::evaluate(an, points[i]);
            }
            const Eigen::VectorXcd r = Eigen::FullPivLU<Eigen::MatrixXcd>(m).solve(h);
            for (std::size_t j = 0; j < n; ++j)
                residues[j] = clean(r(j), kTrimTol);
        }
    }
    NVRMatrixDouble km;
    if (!k.empty()) {
        km = NVRMatrixDouble(1, static_cast<int>(k.size()));
        for (std::size_t j = 0; j < k.size(); ++j)
            km(0, static_cast<int>(j)) = k[j];
    }
    const QVariant outputs[] = {complexColumn(residues, kTrimTol), complexColumn(poles, kTrimTol),
                                QVariant::fromValue(std::move(km))};
    // The residues serve as the single value as well as the first of the three outputs, whose
    // order is residues, poles, direct term.
    Result out = valueResult(outputs[0]);
    out.isMultiOutput = true;
    for (const QVariant& v : outputs) {
        out.values << v;
        out.valueTypes << valueTypeOf(v);
    }
    return out;
}

void ResidueBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("residue"), &evaluateResidue,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "residue计算错误: %1")});
}
