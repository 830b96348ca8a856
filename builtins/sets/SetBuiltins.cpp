/*
 * Implements the set functions over numbers and texts: distinct values, exact or within a
 * tolerance, and the two-set combinations. Arguments are first read into a SetOperand, which keeps
 * the numbers and a text flag, and are then turned into ordered entries that pair a value with its
 * position. The two-set functions walk two such ordered lists side by side, so they depend on
 * SetOrder's ascending order with NaN last. Positions travel with the values to the end, where
 * they become the index outputs. The loops poll for Ctrl+C and leave by exception, which is
 * harmless because they work on local data.
 */
#include "builtins/sets/SetBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/sets/MembershipBuiltins.h"
#include "builtins/sets/SetOrder.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <QCoreApplication>

using Result = SetBuiltins::Result;
using Entry = SetOrder::Entry;

namespace {

// An evaluated set argument: its numbers and whether it was a text.
struct SetOperand {
    NVRMatrixDouble values;
    bool text = false;
};

// Fills `out` only on success and `failure` only on refusal, so a caller returns `failure` as it
// stands. The text flag is taken from the original value, since the numbers alone no longer show
// that they came from a text.
bool readSet(const Result& r, const QString& typeMessage, SetOperand* out, Result* failure)
{
    NumericOperand op;
    if (!NumericOperand::read(r, &op)) {
        *failure = makeResult(ArgumentError, typeMessage);
        return false;
    }
    out->values = op.values();
    out->text = CompactText::isText(r.value);
    return true;
}

// The two operands of setdiff, union and setxor with their distinct
// values in order; `first` and `second` name what each must be.
struct SetPair {
    SetOperand a;
    SetOperand b;
    // Each entry carries its 1-based column-major position in its own operand; the positions in da
    // refer to a and those in db to b.
    std::vector<Entry> da;
    std::vector<Entry> db;
};

// Checks run in a fixed order: argument count, then A, then B. The short circuit means that when
// both operands are bad, the message is the one for A. The distinct entries are built after both
// reads succeed, so a refused call does no sorting.
bool readPair(const CallArguments& args, const QString& arity, const QString& first,
              const QString& second, SetPair* out, Result* failure)
{
    if (args.size() != 2) {
        *failure = makeResult(ArgumentError, arity);
        return false;
    }
    if (!readSet(args.value(0), first, &out->a, failure) || !readSet(args.value(1), second, &out->b, failure))
        return false;
    out->da = SetOrder::distinctEntries(out->a.values);
    out->db = SetOrder::distinctEntries(out->b.values);
    return true;
}

// The distinct values as the primary output: a text stays a text.
QVariant setValue(const std::vector<Entry>& kept, bool row, bool text)
{
    // `row` matters for numbers alone; a text has no orientation and is rebuilt by casting each
    // value back to one UTF-16 code unit, in the order of `kept`.
    if (!text)
        return QVariant::fromValue(SetOrder::values(kept, row));
    QString s;
    for (const Entry& e : kept)
        s += QChar(static_cast<char16_t>(e.value));
    return s;
}

// The type tag is read from the variant itself, so it agrees with whichever form setValue chose.
// The last output is ib for the two-set functions and IC for unique and uniquetol.
Result threeOutputs(const QVariant& c, NVRMatrixDouble ia, NVRMatrixDouble ib)
{
    Result out;
    TextValues::addOutput(&out, c, CompactText::isText(c) ? StringType : MatrixType);
    TextValues::addMatrixOutput(&out, std::move(ia));
    TextValues::addMatrixOutput(&out, std::move(ib));
    return out;
}

// IC: for each element of A (column-major), its place in C.
NVRMatrixDouble placesInDistinct(const std::vector<Entry>& sorted, long long count,
                                 bool (*joins)(const Entry& first, const Entry& e, double tol), double tol)
{
    NVRMatrixDouble ic(static_cast<int>(count), 1);
    double* place = ic.eigen().data();
    // The writes below follow value order and so jump about the block by position; touching its
    // pages beforehand keeps the polls coming at a steady pace.
    SetOrder::faultInZeros(place, std::size_t(count));
    long long cluster = 0;
    const Entry* first = nullptr;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        SetOrder::poll(k);
        const Entry& e = sorted[k];
        // An entry is compared with the first of its cluster, not with its neighbour, so a chain
        // of close values cannot stretch a cluster. With tol 0.5, the values 1, 1.4, 1.8 give
        // places 1, 1, 2: 1.4 is 0.4 from 1, but 1.8 is 0.8 from it and starts anew.
        if (!first || !joins(*first, e, tol)) {
            ++cluster;
            first = &e;
        }
        place[e.position - 1] = double(cluster);
    }
    return ic;
}

// The unnamed tolerance is there to match the signature of `joins`. NaN is not the same as itself,
// so each NaN opens its own cluster.
bool exactlyEqual(const Entry& first, const Entry& e, double)
{
    return SetOrder::same(first.value, e.value);
}

// A difference involving NaN is NaN and compares false, so here too a NaN never joins a cluster.
bool withinTolerance(const Entry& first, const Entry& e, double tol)
{
    return std::abs(e.value - first.value) <= tol;
}

// The distinct values as the only output, without positions.
Result valuesOutput(const std::vector<double>& values, bool row, bool text)
{
    Result out;
    if (text) {
        QString s;
        for (double v : values)
            s += QChar(static_cast<char16_t>(v));
        TextValues::addOutput(&out, s, StringType);
    } else {
        TextValues::addMatrixOutput(&out, SetOrder::vector(values, row));
    }
    return out;
}

// The values in both, sorted; a NaN is in no other set.
std::vector<double> commonValues(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    const std::vector<double> da = SetOrder::distinctValues(a);
    const std::vector<double> db = SetOrder::distinctValues(b);
    const auto isNumber = [](double x) { return !std::isnan(x); };
    std::vector<double> both;
    // std::set_intersection compares with plain <, under which NaN has no consistent place, so
    // both ranges stop at their first NaN. partition_point can find that spot because
    // distinctValues puts the NaNs last. Matches are copied from the first range, so a zero keeps
    // the sign it has in A.
    std::set_intersection(da.begin(), std::partition_point(da.begin(), da.end(), isNumber), db.begin(),
                          std::partition_point(db.begin(), db.end(), isNumber), std::back_inserter(both));
    return both;
}

// The distinct values in the order they first appear, and IC renumbered to
// match. Their positions are distinct and at most the count of elements, so
// marking them in a table of all positions orders them without a sort.
void toFirstAppearance(std::vector<Entry>* kept, NVRMatrixDouble* ic)
{
    // For A = [3 1 3 2], kept holds 1, 2, 3 at positions 2, 4, 1 and ic is 3, 1, 3, 2. Scanning
    // the positions meets 3, then 1, then 2, so place becomes 2, 3, 1 and ic is rewritten as 1, 2,
    // 1, 3.
    const std::size_t count = std::size_t(ic->eigen().size());
    constexpr std::size_t none = std::size_t(-1);
    std::vector<std::size_t> keptAt = SetOrder::filled(count, none);
    for (std::size_t k = 0; k < kept->size(); ++k) {
        SetOrder::poll(k);
        // Indexed by position, holding the index in `kept`; positions of repeated elements keep
        // the marker `none` and are skipped below.
        keptAt[std::size_t((*kept)[k].position - 1)] = k;
    }
    std::vector<double> place = SetOrder::filled(kept->size(), 0.0);
    std::vector<Entry> reordered;
    reordered.reserve(kept->size());
    for (std::size_t p = 0; p < count; ++p) {
        SetOrder::poll(p);
        if (keptAt[p] == none)
            continue;
        // Maps the old sorted index to the new 1-based rank; the size is read before the push,
        // hence the + 1.
        place[keptAt[p]] = double(reordered.size() + 1);
        reordered.push_back((*kept)[keptAt[p]]);
    }
    kept->swap(reordered);
    double* c = ic->eigen().data();
    for (std::size_t k = 0; k < count; ++k) {
        SetOrder::poll(k);
        // The old place is 1-based and indexes the sorted list, so `place` has to be complete
        // before this loop starts.
        c[k] = place[std::size_t(c[k]) - 1];
    }
}

// `stable` keeps the values in the order they first appear in A.
Result distinctOutputs(const SetOperand& a, double tol, bool (*joins)(const Entry&, const Entry&, double),
                       bool stable = false)
{
    const std::vector<Entry> sorted = SetOrder::sortedEntries(a.values);
    std::vector<Entry> kept;
    // The grouping rule here must stay the same as in placesInDistinct: kept.back() is the first
    // entry of the current cluster, so cluster number n there is kept[n - 1] here. If the two
    // drifted apart, IC would point at the wrong values.
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        SetOrder::poll(k);
        if (kept.empty() || !joins(kept.back(), sorted[k], tol))
            kept.push_back(sorted[k]);
    }
    const long long count = static_cast<long long>(sorted.size());
    NVRMatrixDouble ic = placesInDistinct(sorted, count, joins, tol);
    if (stable)
        toFirstAppearance(&kept, &ic);
    const bool row = a.values.rows() == 1 && count > 0;
    QVariant c = setValue(kept, row, a.text);
    // An empty numeric input gives back an empty matrix of its own shape, so 0 by 3 stays 0 by 3
    // instead of becoming an empty column.
    if (count == 0 && !a.text)
        c = QVariant::fromValue(NVRMatrixDouble(a.values.rows(), a.values.cols()));
    return threeOutputs(c, SetOrder::positions(kept), std::move(ic));
}

}  // namespace

Result SetBuiltins::evaluateUnique(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("SetBuiltins", "unique函数需要1或2个参数: unique(A) 或 unique(A, 'stable')"));
    SetOperand a;
    Result failure;
    if (!readSet(args.value(0), QCoreApplication::translate("SetBuiltins", "unique函数只支持数值和字符串"), &a, &failure))
        return failure;
    bool stable = false;
    if (args.size() == 2) {
        QString word;
        if (!TextValues::read(args.value(1), &word)
            || (word != QLatin1String("stable") && word != QLatin1String("sorted")))
            return makeResult(ArgumentError, QCoreApplication::translate("SetBuiltins", "unique的选项必须是'stable'或'sorted'"));
        stable = word == QLatin1String("stable");
    }
    // Without index outputs a sort of bare values is enough. 'stable' needs positions to restore
    // the order, and an empty A goes the long way because distinctOutputs keeps its shape.
    if (!stable && OutputCount::current() < 2 && a.values.numel() > 0)
        return valuesOutput(SetOrder::distinctValues(a.values), a.values.rows() == 1, a.text);
    return distinctOutputs(a, 0.0, &exactlyEqual, stable);
}

// Two values are one within tol times the largest magnitude of A.
Result SetBuiltins::evaluateUniquetol(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("SetBuiltins", "uniquetol函数需要1或2个参数"));
    const Result& r = args.value(0);
    double tol = 1e-6;
    if (args.size() == 2) {
        const std::optional<double> x = toOptionalDouble(args.value(1).value);
        if (!x || std::isnan(*x) || *x < 0)
            return makeResult(ArgumentError, QCoreApplication::translate("SetBuiltins", "容差必须是非负数"));
        tol = *x;
    }
    NumericOperand op;
    // Text is refused before the numeric read, which is why the operand below can be built with
    // its text flag false.
    if (CompactText::isText(r.value) || !NumericOperand::read(r, &op))
        return makeResult(ArgumentError, QCoreApplication::translate("SetBuiltins", "uniquetol仅支持数值输入"));
    SetOperand a{op.values(), false};
    double scale = 0.0;
    const Eigen::MatrixXd& m = std::as_const(a.values).eigen();
    // Infinities and NaN are left out, since an infinite scale would make the tolerance useless.
    // For A = [1 100] and the default 1e-6 the tolerance is 1e-4; if nothing finite is present it
    // is 0.
    for (Eigen::Index k = 0; k < m.size(); ++k)
        if (std::isfinite(m(k)))
            scale = std::max(scale, std::abs(m(k)));
    return distinctOutputs(a, tol * scale, &withinTolerance);
}

Result SetBuiltins::evaluateIntersect(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("SetBuiltins", "intersect函数需要2个参数: intersect(A, B)"));
    // A value that is not numeric takes part as an empty set.
    SetOperand sides[2];
    for (int k = 0; k < 2; ++k) {
        const Result& r = args.value(k);
        NumericOperand op;
        if (NumericOperand::read(r, &op))
            sides[k] = SetOperand{op.values(), CompactText::isText(r.value)};
    }
    const SetOperand& a = sides[0];
    const SetOperand& b = sides[1];
    const bool row = SetOrder::isRowLike(a.values) && SetOrder::isRowLike(b.values);
    // Both routes take their values from A; this one skips the positions when nobody asks for
    // them.
    if (OutputCount::current() < 2)
        return valuesOutput(commonValues(a.values, b.values), row, a.text && b.text);
    const std::vector<Entry> da = SetOrder::distinctEntries(a.values);
    const std::vector<Entry> db = SetOrder::distinctEntries(b.values);
    std::vector<Entry> inA, inB;
    std::size_t j = 0;
    for (std::size_t i = 0; i < da.size(); ++i) {
        SetOrder::poll(i);
        const Entry& e = da[i];
        // j never moves back, since da ascends too, which makes the walk linear. It may rest on a
        // matched entry: the next value of A is larger and pushes it on.
        while (j < db.size() && SetOrder::less(db[j].value, e.value))
            ++j;
        if (j < db.size() && SetOrder::same(db[j].value, e.value)) {
            // Pushed in pairs, so row k of ia and of ib point at the same common value.
            inA.push_back(e);
            inB.push_back(db[j]);
        }
    }
    return threeOutputs(setValue(inA, row, a.text && b.text), SetOrder::positions(inA),
                        SetOrder::positions(inB));
}

Result SetBuiltins::evaluateSetxor(NVRExpressionEvaluator&, const Args& args)
{
    SetPair p;
    Result failure;
    if (!readPair(args, QCoreApplication::translate("SetBuiltins", "setxor函数需要2个参数: setxor(A, B)"),
                  QCoreApplication::translate("SetBuiltins", "setxor第一个参数必须是数值"),
                  QCoreApplication::translate("SetBuiltins", "setxor第二个参数必须是数值"), &p, &failure))
        return failure;
    const SetOperand& a = p.a;
    const SetOperand& b = p.b;
    const std::vector<Entry>& da = p.da;
    const std::vector<Entry>& db = p.db;
    std::vector<Entry> onlyA, onlyB, merged;
    std::size_t i = 0, j = 0;
    for (std::size_t step = 0; i < da.size() || j < db.size(); ++step) {
        SetOrder::poll(step);
        // When B is used up, the loop condition guarantees that A is not, so da[i] is valid. The
        // size tests must stay ahead of the comparisons that index the lists.
        if (j == db.size() || (i < da.size() && SetOrder::less(da[i].value, db[j].value))) {
            onlyA.push_back(da[i]);
            merged.push_back(da[i++]);
        } else if (i == da.size() || SetOrder::less(db[j].value, da[i].value)
                   || !SetOrder::same(da[i].value, db[j].value)) {
            // Also reached by two NaNs, which are neither ordered nor the same: B's is emitted now
            // and A's later, so both survive.
            onlyB.push_back(db[j]);
            merged.push_back(db[j++]);
        } else {
            // A value in both sets is dropped from each side. With A = [3 1] and B = [2 3] the
            // walk takes 1 from A and 2 from B and drops 3, giving C = [1 2], ia = 2, ib = 1.
            ++i;
            ++j;
        }
    }
    const bool row = SetOrder::isRowLike(a.values) && SetOrder::isRowLike(b.values);
    return threeOutputs(setValue(merged, row, a.text && b.text), SetOrder::positions(onlyA),
                        SetOrder::positions(onlyB));
}

// [C, ia] = setdiff(A, B): the distinct values of A not in B, sorted, and
// where in A each first stands.
Result SetBuiltins::evaluateSetdiff(NVRExpressionEvaluator&, const Args& args)
{
    SetPair p;
    Result failure;
    if (!readPair(args, QCoreApplication::translate("SetBuiltins", "setdiff函数需要2个参数: setdiff(A, B)"),
                  QCoreApplication::translate("SetBuiltins", "setdiff第一个参数必须是数值"),
                  QCoreApplication::translate("SetBuiltins", "setdiff第二个参数必须是数值"), &p, &failure))
        return failure;
    const SetOperand& a = p.a;
    const std::vector<Entry>& da = p.da;
    const std::vector<Entry>& db = p.db;
    std::vector<Entry> kept;
    std::size_t j = 0;
    for (std::size_t i = 0; i < da.size(); ++i) {
        SetOrder::poll(i);
        const Entry& e = da[i];
        while (j < db.size() && SetOrder::less(db[j].value, e.value))
            ++j;
        // A NaN in A matches nothing and is kept. For A = [5 1 3 1] and B = [3 4], 1 and 5 remain,
        // with ia = 2 and 1.
        if (j == db.size() || !SetOrder::same(db[j].value, e.value))
            kept.push_back(e);
    }
    // Orientation and text form follow A alone, because B contributes no values.
    const QVariant c = setValue(kept, SetOrder::isRowLike(a.values), a.text);
    Result out;
    TextValues::addOutput(&out, c, CompactText::isText(c) ? StringType : MatrixType);
    TextValues::addMatrixOutput(&out, SetOrder::positions(kept));
    return out;
}

// [C, ia, ib] = union(A, B): the distinct values of both, sorted; a value
// in both is taken from A.
Result SetBuiltins::evaluateUnion(NVRExpressionEvaluator&, const Args& args)
{
    SetPair p;
    Result failure;
    if (!readPair(args, QCoreApplication::translate("SetBuiltins", "union函数需要2个参数: union(A, B)"),
                  QCoreApplication::translate("SetBuiltins", "union第一个参数必须是数值"),
                  QCoreApplication::translate("SetBuiltins", "union第二个参数必须是数值"), &p, &failure))
        return failure;
    const SetOperand& a = p.a;
    const SetOperand& b = p.b;
    const std::vector<Entry>& da = p.da;
    const std::vector<Entry>& db = p.db;
    std::vector<Entry> fromA, fromB, merged;
    std::size_t i = 0, j = 0;
    for (std::size_t step = 0; i < da.size() || j < db.size(); ++step) {
        SetOrder::poll(step);
        // Ties go to A because the test is "B is not less". Two NaNs tie as well but are not the
        // same, so j stays and B's NaN follows as its own element.
        if (j == db.size() || (i < da.size() && !SetOrder::less(db[j].value, da[i].value))) {
            // A's value first; B's equal value is the same element.
            if (j < db.size() && SetOrder::same(da[i].value, db[j].value))
                ++j;
            fromA.push_back(da[i]);
            merged.push_back(da[i++]);
        } else {
            // ib lists just the values taken from B. With A = [3 1] and B = [2 3], C = [1 2 3], ia
            // = 2 and 1, and ib = 1.
            fromB.push_back(db[j]);
            merged.push_back(db[j++]);
        }
    }
    const bool row = SetOrder::isRowLike(a.values) && SetOrder::isRowLike(b.values);
    return threeOutputs(setValue(merged, row, a.text && b.text), SetOrder::positions(fromA),
                        SetOrder::positions(fromB));
}

// QT_TRANSLATE_NOOP marks a message for translation but leaves the string unchanged, so it is
// stored here untranslated. The membership functions are registered from here as well, so a caller
// needs no separate call for them.
void SetBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("setdiff"), &evaluateSetdiff);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("union"), &evaluateUnion);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("unique"), &evaluateUnique,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "unique函数计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("uniquetol"), &evaluateUniquetol,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "uniquetol函数计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("intersect"), &evaluateIntersect,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "intersect计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("setxor"), &evaluateSetxor);
    MembershipBuiltins::registerAll();
}
