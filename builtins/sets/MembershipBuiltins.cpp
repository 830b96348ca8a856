#include "builtins/sets/MembershipBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/sets/SetOrder.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <QCoreApplication>

using Result = MembershipBuiltins::Result;
using Entry = SetOrder::Entry;

namespace {

bool readNumeric(const Result& r, const QString& message, NVRMatrixDouble* out, bool* matrixForm, Result* failure)
{
    NumericOperand op;
    if (!NumericOperand::read(r, &op)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = op.values();
    *matrixForm = heldMatrix(r) != nullptr;
    return true;
}

// B's distinct values, each with the smallest position it has in B (the
// first of its run in order); NaN, which matches nothing, left out.
std::vector<Entry> lookupTable(const NVRMatrixDouble& b)
{
    std::vector<Entry> table = SetOrder::distinctEntries(b);
    table.erase(std::remove_if(table.begin(), table.end(), [](const Entry& e) { return std::isnan(e.value); }),
                table.end());
    return table;
}

// A this long is looked up exactly by ordering it and walking the table
// beside it, rather than by a search of the table for each element.
constexpr Eigen::Index kWalkFrom = 4096;

// Exact matches of a long A: its elements in order against the table, the
// results written at their positions.
void walkExact(const NVRMatrixDouble& a, const std::vector<Entry>& table, NVRMatrixDouble* tf, NVRMatrixDouble* loc)
{
    const std::vector<Entry> sorted = SetOrder::sortedEntries(a);
    double* found = tf->eigen().data();
    double* at = loc->eigen().data();
    SetOrder::faultInZeros(found, sorted.size());
    SetOrder::faultInZeros(at, sorted.size());
    std::size_t j = 0;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        SetOrder::poll(k);
        const Entry& e = sorted[k];
        while (j < table.size() && SetOrder::less(table[j].value, e.value))
            ++j;
        if (j < table.size() && SetOrder::same(table[j].value, e.value)) {
            found[e.position - 1] = 1.0;
            at[e.position - 1] = double(table[j].position);
        }
    }
}

// The smallest position over any run of the sorted table, from a tree of
// minima: a wide tolerance covers the whole table, and scanning it for each
// element of A made ismembertol quadratic.
class FirstPositions {
public:
    explicit FirstPositions(const std::vector<Entry>& table) : m_size(table.size()), m_tree(2 * table.size(), 0)
    {
        for (std::size_t k = 0; k < m_size; ++k)
            m_tree[m_size + k] = table[k].position;
        for (std::size_t k = m_size; k-- > 1;)
            m_tree[k] = std::min(m_tree[2 * k], m_tree[2 * k + 1]);
    }
    // The smallest position in [first, last); 0 when the run is empty.
    long long smallest(std::size_t first, std::size_t last) const
    {
        long long best = 0;
        auto take = [&best](long long p) { best = best == 0 ? p : std::min(best, p); };
        for (first += m_size, last += m_size; first < last; first /= 2, last /= 2) {
            if (first & 1)
                take(m_tree[first++]);
            if (last & 1)
                take(m_tree[--last]);
        }
        return best;
    }

private:
    std::size_t m_size;
    std::vector<long long> m_tree;
};

// The smallest position of a value of B within [x - tol, x + tol]; 0 when
// none (NaN matches nothing).
double firstMatch(const std::vector<Entry>& table, const FirstPositions& positions, double x, double tol)
{
    if (std::isnan(x))
        return 0.0;
    const auto lo = std::lower_bound(table.begin(), table.end(), x - tol,
                                     [](const Entry& e, double v) { return e.value < v; });
    const auto hi = std::upper_bound(lo, table.end(), x + tol, [](double v, const Entry& e) { return v < e.value; });
    return double(positions.smallest(std::size_t(lo - table.begin()), std::size_t(hi - table.begin())));
}

// Each element of A searched for in the table; false when Ctrl+C stopped it.
bool searchEach(const NVRMatrixDouble& a, const std::vector<Entry>& table, double tol, NVRMatrixDouble* tf,
                NVRMatrixDouble* loc)
{
    const FirstPositions positions(table);
    for (Eigen::Index k = 0; k < a.eigen().size(); ++k) {
        if (InterruptPoll::requestedEvery(k))
            return false;
        const double p = firstMatch(table, positions, a.eigen()(k), tol);
        tf->eigen()(k) = p > 0 ? 1.0 : 0.0;
        loc->eigen()(k) = p;
    }
    return true;
}

Result membership(const NVRMatrixDouble& a, const NVRMatrixDouble& b, double tol, bool numbers)
{
    const std::vector<Entry> table = lookupTable(b);
    NVRMatrixDouble tf(a.rows(), a.cols());
    NVRMatrixDouble loc(a.rows(), a.cols());
    if (tol == 0.0 && a.eigen().size() >= kWalkFrom)
        walkExact(a, table, &tf, &loc);
    else if (!searchEach(a, table, tol, &tf, &loc))
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    Result out;
    // A number asked about gives numbers; an empty text asked about is an
    // empty value, not a number.
    // Membership is a truth value: a mask of A's shape.
    if (numbers && a.eigen().size() == 1) {
        TextValues::addOutput(&out, tf(0, 0) != 0.0, BoolType);
        TextValues::addOutput(&out, loc(0, 0), DoubleType);
    } else {
        tf.setLogical(true);
        TextValues::addMatrixOutput(&out, std::move(tf));
        TextValues::addMatrixOutput(&out, std::move(loc));
    }
    return out;
}

}  // namespace

Result MembershipBuiltins::evaluateIsmember(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("MembershipBuiltins", "ismember函数需要2个参数: ismember(A, B)"));
    const Result& ra = args.value(0);
    const Result& rb = args.value(1);
    NVRMatrixDouble a, b;
    bool aMatrix = false, bMatrix = false;
    Result failure;
    if (!readNumeric(ra, QCoreApplication::translate("MembershipBuiltins", "ismember第一个参数必须是数值"), &a, &aMatrix, &failure)
        || !readNumeric(rb, QCoreApplication::translate("MembershipBuiltins", "ismember第二个参数必须是数值"), &b, &bMatrix, &failure))
        return failure;
    return membership(a, b, 0.0, a.rows() * a.cols() == 1);
}

Result MembershipBuiltins::evaluateIsmembertol(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("MembershipBuiltins", "ismembertol函数需要2或3个参数: ismembertol(A, B, tol)"));
    const Result& ra = args.value(0);
    const Result& rb = args.value(1);
    Result failure;
    double tol = 1e-12;
    if (args.size() == 3) {
        const std::optional<double> x = toOptionalDouble(args.value(2).value);
        if (!x || std::isnan(*x) || *x < 0)
            return makeResult(ArgumentError, QCoreApplication::translate("MembershipBuiltins", "容差必须是非负数"));
        tol = *x;
    }
    NVRMatrixDouble a, b;
    bool aMatrix = false, bMatrix = false;
    if (!readNumeric(ra, QCoreApplication::translate("MembershipBuiltins", "ismembertol第一个参数必须是数值"), &a, &aMatrix, &failure)
        || !readNumeric(rb, QCoreApplication::translate("MembershipBuiltins", "ismembertol第二个参数必须是数值"), &b, &bMatrix, &failure))
        return failure;
    double scale = 0.0;
    for (const NVRMatrixDouble* m : {&a, &b})
        for (Eigen::Index k = 0; k < m->eigen().size(); ++k)
            if (std::isfinite(m->eigen()(k)))
                scale = std::max(scale, std::abs(m->eigen()(k)));
    return membership(a, b, tol * scale, !aMatrix);
}

void MembershipBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ismember"), &evaluateIsmember,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "ismember计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ismembertol"), &evaluateIsmembertol);
}
