#include "builtins/sets/MembershipBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/sets/SetOrder.h"
#include "builtins/strings/TextValues.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

using Result = MembershipBuiltins::Result;
using Args = MembershipBuiltins::Args;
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

// B's distinct values, each with the smallest position it has in B.
std::vector<Entry> lookupTable(const NVRMatrixDouble& b)
{
    std::vector<Entry> sorted = SetOrder::sortedEntries(b);
    sorted.erase(std::remove_if(sorted.begin(), sorted.end(), [](const Entry& e) { return std::isnan(e.value); }),
                 sorted.end());
    return sorted;
}

// The smallest position of a value of B within [x - tol, x + tol]; 0 when
// none (NaN matches nothing).
double firstMatch(const std::vector<Entry>& table, double x, double tol)
{
    if (std::isnan(x))
        return 0.0;
    auto lo = std::lower_bound(table.begin(), table.end(), x - tol,
                               [](const Entry& e, double v) { return e.value < v; });
    long long best = 0;
    for (auto it = lo; it != table.end() && it->value <= x + tol; ++it)
        if (best == 0 || it->position < best)
            best = it->position;
    return double(best);
}

Result membership(const NVRMatrixDouble& a, const NVRMatrixDouble& b, double tol, bool numbers)
{
    const std::vector<Entry> table = lookupTable(b);
    NVRMatrixDouble tf(a.rows(), a.cols());
    NVRMatrixDouble loc(a.rows(), a.cols());
    for (Eigen::Index k = 0; k < a.eigen().size(); ++k) {
        const double p = firstMatch(table, a.eigen()(k), tol);
        tf.eigen()(k) = p > 0 ? 1.0 : 0.0;
        loc.eigen()(k) = p;
    }
    Result out;
    // A number asked about gives numbers; an empty text asked about is an
    // empty value, not a number.
    if (numbers && a.eigen().size() == 1) {
        TextValues::addOutput(&out, tf(0, 0), DoubleType);
        TextValues::addOutput(&out, loc(0, 0), DoubleType);
    } else {
        TextValues::addMatrixOutput(&out, std::move(tf));
        TextValues::addMatrixOutput(&out, std::move(loc));
    }
    return out;
}

}  // namespace

Result MembershipBuiltins::evaluateIsmember(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("MembershipBuiltins", "ismember函数需要2个参数: ismember(A, B)"));
    try {
        const Result ra = ev.evaluate(args.at(0).trimmed());
        const Result rb = ra.status == Success ? ev.evaluate(args.at(1).trimmed()) : ra;
        if (ra.status != Success || rb.status != Success)
            return makeResult(ArgumentError, QCoreApplication::translate("MembershipBuiltins", "ismember参数解析失败"));
        NVRMatrixDouble a, b;
        bool aMatrix = false, bMatrix = false;
        Result failure;
        if (!readNumeric(ra, QCoreApplication::translate("MembershipBuiltins", "ismember第一个参数必须是数值"), &a, &aMatrix, &failure)
            || !readNumeric(rb, QCoreApplication::translate("MembershipBuiltins", "ismember第二个参数必须是数值"), &b, &bMatrix, &failure))
            return failure;
        return membership(a, b, 0.0, a.rows() * a.cols() == 1);
    } catch (const std::exception& e) {
        return TextValues::caught(QT_TRANSLATE_NOOP("TextValues", "ismember计算错误: %1"), e);
    }
}

Result MembershipBuiltins::evaluateIsmembertol(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("MembershipBuiltins", "ismembertol函数需要2或3个参数: ismembertol(A, B, tol)"));
    Result ra, rb, failure;
    if (!TextValues::evaluateArgument(ev, args.at(0), &ra, &failure)
        || !TextValues::evaluateArgument(ev, args.at(1), &rb, &failure))
        return failure;
    double tol = 1e-12;
    if (args.size() == 3) {
        Result t;
        if (!TextValues::evaluateArgument(ev, args.at(2), &t, &failure))
            return failure;
        const std::optional<double> x = toOptionalDouble(t.value);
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
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ismember"), &evaluateIsmember);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ismembertol"), &evaluateIsmembertol);
}
