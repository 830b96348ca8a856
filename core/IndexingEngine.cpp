#include "core/IndexingEngine.h"

#include "core/CompactText.h"

#include "core/EvaluatorResults.h"
#include "core/IndexedWrite.h"
#include "core/InterruptPoll.h"
#include "core/ClassRules.h"
#include "core/Int32Values.h"
#include "core/LogicalValues.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/TextCodes.h"
#include "core/TextTarget.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "core/ZeroFill.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include <QCoreApplication>

using Result = EvaluationResult;

namespace {

// Copies of at least this many elements run over the cores.
constexpr long long kCopyInParallelFrom = 1 << 18;
constexpr long long kCopyBlock = 1 << 16;

// The positions one index names along a dimension of `extent`: all of it
// (a colon), a range first:step:... of `count` positions, or a list.
struct Axis {
    bool listed = false;
    long long first = 1;
    long long step = 1;
    long long count = 0;
    std::vector<int> positions;
    bool colon = false;

    long long size() const { return listed ? static_cast<long long>(positions.size()) : count; }
    long long at(long long k) const { return listed ? positions[std::size_t(k)] : first + k * step; }
    // The largest position (0 when there is none).
    long long largest() const
    {
        if (size() == 0)
            return 0;
        if (listed)
            return *std::max_element(positions.begin(), positions.end());
        return std::max(first, first + (count - 1) * step);
    }
    // The first position past `extent` in index order, or 0.
    long long firstBeyond(long long extent) const
    {
        if (listed) {
            const auto it = std::find_if(positions.begin(), positions.end(), [&](int k) { return k > extent; });
            return it == positions.end() ? 0 : *it;
        }
        if (count == 0 || largest() <= extent)
            return 0;
        if (step < 0 || first > extent)
            return first;
        return first + ((extent - first) / step + 1) * step;
    }
};

// The positions `text` names within `extent`: colons and plain ranges are
// kept as a range, not a position per element. *shape is the index's shape.
bool resolveAxis(IndexParts& parts, int k, int extent, Axis* axis, std::vector<int>* shape, Result* error)
{
    if (parts.isColon(k)) {
        axis->colon = true;
        axis->count = extent;
        *shape = {extent, 1};
        return true;
    }
    if (parts.plainRange(k, extent, &axis->first, &axis->step, &axis->count)) {
        *shape = {1, static_cast<int>(axis->count)};
        return true;
    }
    axis->listed = true;
    return parts.resolve(k, extent, &axis->positions, shape, error);
}

// dst (rows.size() x cols.size()) = src(rows, cols) for a source with `R`
// rows, in blocks over the cores whatever the shape: a long column is split
// as well as many short ones.
void copyPicked(const double* src, long long R, const Axis& rows, const Axis& cols, double* dst)
{
    const long long nr = rows.size();
    const long long total = nr * cols.size();
    if (total == 0)
        return;
    ParallelElements::run(total, kCopyInParallelFrom, kCopyBlock, [&](long long begin, long long end) {
        for (long long k = begin; k < end;) {
            const long long j = k / nr;
            const long long i = k % nr;
            const long long len = std::min(end - k, nr - i);
            const double* column = src + (cols.at(j) - 1) * R;
            double* to = dst + k;
            if (rows.listed) {
                const int* p = rows.positions.data() + i;
                for (long long t = 0; t < len; ++t)
                    to[t] = column[p[t] - 1];
            } else if (rows.step == 1) {
                const double* from = column + rows.first - 1 + i;
                std::copy(from, from + len, to);
            } else {
                const double* from = column + rows.first - 1 + i * rows.step;
                for (long long t = 0; t < len; ++t)
                    to[t] = from[t * rows.step];
            }
            k += len;
        }
    });
}

// The variable as a matrix: numbers and logicals are 1 x 1, text a row of
// character codes.
bool variableAsMatrix(const Result& v, NVRMatrixDouble* m, bool* isText)
{
    *isText = false;
    if (v.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        *m = *static_cast<const NVRMatrixDouble*>(v.value.constData());
        return true;
    }
    if (CompactText::isText(v.value)) {
        *m = TextCodes::of(v.value.toString());
        *isText = true;
        return true;
    }
    const int id = v.value.metaType().id();
    if (id == QMetaType::Double || id == QMetaType::Bool || id == QMetaType::Int || id == QMetaType::LongLong) {
        *m = NVRMatrixDouble(1, 1, v.value.toDouble());
        m->setLogical(id == QMetaType::Bool);
        return true;
    }
    return false;
}

Result fromIndexed(NVRMatrixDouble&& m, bool text)
{
    if (text)
        return TextTarget::fromCodes(m);
    if (m.rows() == 1 && m.cols() == 1 && m.isLogical())
        return LogicalValues::scalar(std::as_const(m)(0, 0) != 0.0);
    if (m.rows() == 1 && m.cols() == 1 && !m.isInt32()) {
        Result out;
        out.status = Success;
        out.setValue(m(0, 0));
        out.valueType = DoubleType;
        return out;
    }
    return matrixResult(std::move(m));
}

Result interruptedResult()
{
    return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
}

bool fail(Result* failure, Result error)
{
    *failure = std::move(error);
    return false;
}

// What a deletion keeps of m: the linear positions (dim 0), rows (1) or
// columns (2) whose drop flag is 0, in order; false when Ctrl+C stopped it.
bool keptElements(const NVRMatrixDouble& m, int dim, bool colon, const std::vector<char>& drop, Eigen::MatrixXd* out)
{
    const int R = m.rows();
    const int C = m.cols();
    const double* src = m.eigen().data();
    const auto kept = static_cast<int>(std::count(drop.begin(), drop.end(), 0));
    if (dim == 0) {
        const bool column = C == 1 && R > 1;
        out->resize(column ? kept : (kept == 0 && colon ? 0 : 1), column ? 1 : kept);
        ZeroFill::preferLargePages(out->data(), out->size());
        return IndexedWrite::keep(src, static_cast<long long>(drop.size()), drop, out->data());
    }
    std::vector<int> keptAt;
    keptAt.reserve(std::size_t(kept));
    for (int k = 0; k < static_cast<int>(drop.size()); ++k)
        if (!drop[std::size_t(k)])
            keptAt.push_back(k);
    if (dim == 1)
        out->resize(kept, C);
    else
        out->resize(R, kept);
    ZeroFill::preferLargePages(out->data(), out->size());
    if (dim == 1)
        return IndexedWrite::pick(src, R, keptAt.data(), kept, nullptr, C, out->data());
    return IndexedWrite::pick(src, R, nullptr, R, keptAt.data(), kept, out->data());
}

// The numbers a right side gives: a text its character codes.
bool rightSideValues(const Result& rhs, NVRMatrixDouble* values)
{
    if (CompactText::isText(rhs.value)) {
        *values = TextCodes::of(rhs.value.toString());
        return true;
    }
    if (rhs.toMatrix(values, true))
        return true;
    if (rhs.value.metaType().id() != QMetaType::Bool)
        return false;
    *values = NVRMatrixDouble(1, 1, rhs.value.toBool());
    return true;
}

// [] as a variable holds it: no text, no logical, 0 x 0.
bool isPlainEmpty(const NVRMatrixDouble& m, bool text)
{
    return !text && !m.isLogical() && !m.isNDArray() && m.rows() == 0 && m.cols() == 0;
}

bool isComplexValue(const QVariant& v)
{
    return isComplexMatrix(v) || v.metaType().id() == nvrComplexTypeId();
}

// The real matrix of an indexed part (a 1 x 1 part may have come back as a number).
NVRMatrixDouble partOf(const Result& r)
{
    NVRComplexMatrix m;
    toComplexMatrix(r.value, &m);
    return m.real();
}

}  // namespace

IndexingEngine::IndexingEngine(NVRExpressionEvaluator& evaluator)
    : m_ev(evaluator), m_resolver(evaluator), m_text(m_resolver)
{
}

Result IndexingEngine::indexResult(const Result& v, IndexParts& parts)
{
    if (isComplexValue(v.value) && parts.size() > 0) {
        // The index is read once, on the elements' positions; both parts
        // are then picked at the positions it chose.
        NVRComplexMatrix c;
        toComplexMatrix(v.value, &c);
        NVRMatrixDouble positions(c.rows(), c.cols());
        double* p = positions.eigen().data();
        for (Eigen::Index k = 0; k < positions.eigen().size(); ++k)
            p[k] = static_cast<double>(k);
        const Result picked = indexValue(positions, parts);
        if (picked.status != Success)
            return picked;
        const NVRMatrixDouble at = partOf(picked);
        NVRMatrixDouble re(at.rows(), at.cols());
        NVRMatrixDouble im(at.rows(), at.cols());
        const double* realData = c.real().eigen().data();
        const double* imagData = c.imag().eigen().data();
        for (Eigen::Index k = 0; k < at.eigen().size(); ++k) {
            const auto from = static_cast<Eigen::Index>(at.eigen().data()[k]);
            re.eigen().data()[k] = realData[from];
            im.eigen().data()[k] = imagData[from];
        }
        return valueResult(complexValue(NVRComplexMatrix(std::move(re), std::move(im)), true));
    }
    // Characters of a text picked by one index are read where they lie,
    // not through a code per character.
    if (CompactText::isText(v.value) && parts.size() > 0) {
        const qsizetype n = CompactText::length(v.value);
        if (parts.size() == 1 && n > 0 && n <= std::numeric_limits<int>::max())
            return m_text.pickFromText(v.value, parts);
    }
    NVRMatrixDouble m;
    bool text = false;
    if (!variableAsMatrix(v, &m, &text))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "只能对矩阵进行索引操作"));
    if (parts.size() == 0)
        return v;
    Result r = indexValue(m, parts);
    if (r.status != Success)
        return r;
    if (text) {
        // One picked character comes back as a number, not a matrix.
        NVRMatrixDouble picked;
        r.toMatrix(&picked, true);
        return fromIndexed(std::move(picked), true);
    }
    return r;
}

Result IndexingEngine::indexValue(const NVRMatrixDouble& m, IndexParts& parts)
{
    if (parts.size() != 1 && parts.size() != 2)
        return makeResult(GeneralError, QCoreApplication::translate("IndexingEngine", "二维索引需要正好2个参数"));
    const int R = m.rows();
    const int C = m.cols();
    Axis rows;
    Axis cols;
    int outRows = 0;
    int outCols = 0;
    std::vector<int> shape;
    Result error;
    if (parts.size() == 1) {
        if (!resolveAxis(parts, 0, R * C, &rows, &shape, &error))
            return error;
        if (const long long beyond = rows.firstBeyond(static_cast<long long>(R) * C))
            return makeResult(ArgumentError, IndexResolver::rangeMessage(R, C, beyond));
        const int n = static_cast<int>(rows.size());
        outRows = shape[0];
        outCols = shape[1];
        const bool indexIsVector = outRows == 1 || outCols == 1;
        if (!rows.colon && indexIsVector && (R == 1 || C == 1) && !(R == 1 && C == 1)) {
            outRows = R == 1 ? 1 : n;
            outCols = R == 1 ? n : 1;
        }
        cols.count = 1;  // the elements in order, as one column
    } else {
        if (!resolveAxis(parts, 0, R, &rows, &shape, &error)
            || !resolveAxis(parts, 1, C, &cols, &shape, &error))
            return error;
        const bool any = rows.size() > 0 && cols.size() > 0;
        if (any && (rows.largest() > R || cols.largest() > C))
            return makeResult(ArgumentError,
                              rows.size() == 1 && cols.size() == 1
                                  ? QCoreApplication::translate("IndexingEngine", "索引超出矩阵范围 - 矩阵大小: %1x%2, 访问索引: (%3,%4)")
                                        .arg(R).arg(C).arg(rows.at(0)).arg(cols.at(0))
                                  : QCoreApplication::translate("IndexingEngine", "索引超出矩阵范围 - 矩阵大小: %1x%2").arg(R).arg(C));
        outRows = static_cast<int>(rows.size());
        outCols = static_cast<int>(cols.size());
    }
    Eigen::MatrixXd picked(outRows, outCols);
    // Ctrl+C while copying throws through to the evaluator's boundary.
    copyPicked(m.eigen().data(), R, rows, cols, picked.data());
    NVRMatrixDouble out(std::move(picked));
    out.setLogical(m.isLogical());
    out.setInt32(m.isInt32());
    return fromIndexed(std::move(out), false);
}

bool IndexingEngine::assignElements(NVRMatrixDouble& target, const NVRMatrixDouble& values, IndexParts& parts,
                                    Result* failure, const std::function<void()>& beforeWrite)
{
    if (parts.size() == 0 || parts.size() > 2)
        return fail(failure, makeResult(GeneralError, QCoreApplication::translate("IndexingEngine", "二维索引需要正好2个参数")));
    int R = target.rows();
    int C = target.cols();
    std::vector<int> rowPos;
    std::vector<int> colPos;
    std::vector<int> shape;
    Result error;
    // A grown matrix is a block of this call's own: a stop just drops it.
    bool grown = false;
    // Grown in place, the variable already let go: the write must not stop.
    bool released = false;
    const auto growTo = [&](int rows, int cols, bool linear) {
        const long long writes = static_cast<long long>(rowPos.size()) * (parts.size() == 2 ? colPos.size() : 1);
        if (IndexedWrite::growInPlace(target, rows, cols, linear,
                                      writes < IndexedWrite::kLongWrite ? beforeWrite : std::function<void()>(),
                                      &released))
            return true;
        grown = true;
        return IndexedWrite::grow(target, rows, cols, linear);
    };
    // Checked before any growth: a grown target may have let the variable go.
    const long long given = static_cast<long long>(values.rows()) * values.cols();
    const auto mismatch = [&](long long count) {
        return given != 1 && given != count
                   ? fail(failure, makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "赋值维度不匹配: 左侧%1个元素，右侧%2个元素")
                                                                 .arg(count).arg(given)))
                   : true;
    };
    if (parts.size() == 1) {
        if (!parts.resolve(0, R * C, &rowPos, &shape, &error))
            return fail(failure, error);
        const int maxK = rowPos.empty() ? 0 : *std::max_element(rowPos.begin(), rowPos.end());
        if (maxK > R * C) {
            if (R > 1 && C > 1)
                return fail(failure, makeResult(ArgumentError, IndexResolver::rangeMessage(R, C, maxK)));
            if (!mismatch(static_cast<long long>(rowPos.size())))
                return false;
            NVRMatrixDouble::ensureAllocatable(1, maxK);
            const bool column = C == 1 && R > 1;
            if (!growTo(column ? maxK : 1, column ? 1 : maxK, true))
                return fail(failure, interruptedResult());
        }
    } else {
        if (!parts.resolve(0, R, &rowPos, &shape, &error))
            return fail(failure, error);
        if (!parts.resolve(1, C, &colPos, &shape, &error))
            return fail(failure, error);
        // A colon over a side of length 0 takes its length from the values
        // (A = []; A(end+1, :) = [1 2] makes a row of two).
        const long long given = static_cast<long long>(values.rows()) * values.cols();
        colonFromValues(parts.isColon(0), R, colPos.size(), given, &rowPos);
        colonFromValues(parts.isColon(1), C, rowPos.size(), given, &colPos);
        const int maxR = rowPos.empty() ? R : std::max(R, *std::max_element(rowPos.begin(), rowPos.end()));
        const int maxC = colPos.empty() ? C : std::max(C, *std::max_element(colPos.begin(), colPos.end()));
        if (maxR > R || maxC > C) {
            if (!mismatch(static_cast<long long>(rowPos.size()) * static_cast<long long>(colPos.size())))
                return false;
            NVRMatrixDouble::ensureAllocatable(maxR, maxC);
            if (!growTo(maxR, maxC, false))
                return fail(failure, interruptedResult());
        }
    }
    IndexedWrite::Targets targets;
    targets.rows = &rowPos;
    targets.cols = parts.size() == 2 ? &colPos : nullptr;
    targets.src = std::as_const(values).eigen().data();
    targets.one = given == 1;
    if (given != 1 && given != targets.count())
        return fail(failure, makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "赋值维度不匹配: 左侧%1个元素，右侧%2个元素")
                                             .arg(targets.count()).arg(given)));
    // Without a hand-over the caller keeps the variable's value apart from
    // the target, so a stopped write may leave the target half-written.
    if (!IndexedWrite::write(target, targets, grown || !beforeWrite, released ? std::function<void()>() : beforeWrite))
        return fail(failure, interruptedResult());
    return true;
}

void IndexingEngine::colonFromValues(bool colon, int extent, std::size_t other, long long given,
                                     std::vector<int>* positions)
{
    if (extent != 0 || !colon || other == 0 || given < 1
        || given % static_cast<long long>(other) != 0)
        return;
    const long long n = given / static_cast<long long>(other);
    if (n > std::numeric_limits<int>::max())
        return;
    positions->resize(static_cast<std::size_t>(n));
    std::iota(positions->begin(), positions->end(), 1);
}

Result IndexingEngine::runIndexedAssignment(const QString& name, IndexParts& parts, const Result* rightSide)
{
    bool found = false;
    Result current = m_ev.variableResult(name, &found);
    // Once the index and the values are found good, the workspace and this
    // copy let go of the value, so x(k) = v writes into it instead of copying
    // the whole matrix first. Any other holder (the right side itself, a
    // snapshot) still makes the write go to a copy.
    const auto release = [&] {
        current = Result();
        if (m_ev.workspace())
            m_ev.workspace()->releaseValue(name);
    };
    Result out = assignedValue(found ? &current : nullptr, name, parts, rightSide, release);
    return stored(name, std::move(out));
}

Result IndexingEngine::stored(const QString& name, Result out)
{
    if (out.status != Success)
        return out;
    out.variableName = name;
    if (m_ev.workspace()) {
        if (!out.nvrValue.isNull())
            m_ev.workspace()->addVariable(name, out.valueType, out.nvrValue, QString());
        else
            m_ev.workspace()->setVariable(name, out.valueType, out.value, QString());
    }
    return out;
}

Result IndexingEngine::assignedValue(const Result* current, const QString& name, IndexParts& parts,
                                     const Result* rightSide, const std::function<void()>& release)
{
    if (!rightSide)
        return deleteElements(current, name, parts);
    const Result& rhs = *rightSide;
    if (isComplexValue(rhs.value) || (current && isComplexValue(current->value)))
        return assignComplex(current, parts, rhs);
    NVRMatrixDouble values;
    const bool textValues = CompactText::isText(rhs.value);
    if (!rightSideValues(rhs, &values))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "索引赋值的右侧必须是数值"));
    NVRMatrixDouble target;
    bool text = false;
    if (current && !variableAsMatrix(*current, &target, &text))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "只能对矩阵进行索引操作"));
    // A new variable or [] takes the class of the right side; otherwise the
    // class rules say what the variable keeps (a logical array stays
    // logical, an int32 one int32). Characters never go into a logical array.
    const bool fresh = !current || isPlainEmpty(target, text);
    if (textValues && target.isLogical() && !fresh)
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "索引赋值的右侧必须是数值"));
    text = text || (textValues && fresh);
    using Class = ClassRules::Class;
    const Class had = text ? Class::Text : target.isInt32() ? Class::Int32 : target.isLogical() ? Class::Logical : Class::Double;
    const Class kept = text ? Class::Text : ClassRules::ofStore(had, fresh, ClassRules::of(rhs.value));
    if (kept == Class::Logical && !LogicalValues::isLogical(rhs.value)) {
        QVariant truths = QVariant::fromValue(values);
        QString error;
        if (!ClassRules::convert(Class::Logical, &truths, &error))
            return makeResult(ArgumentError, error);
        values = truths.value<NVRMatrixDouble>();
    }
    Result failure;
    // Text is checked after the write (only character codes in one row are
    // kept), so its holders keep the value until then.
    if (!assignElements(target, values, parts, &failure, text ? std::function<void()>() : release))
        return failure;
    target.setLogical(kept == Class::Logical);
    if (kept == Class::Int32)
        Int32Values::mark(&target);
    // The grown matrix is handed on, not copied: it may be most of the memory.
    return fromIndexed(std::move(target), text);
}

// Real and imaginary parts are assigned by the same index; a real target
// or right side has zero imaginary parts.
Result IndexingEngine::assignComplex(const Result* current, IndexParts& parts, const Result& rhs)
{
    NVRComplexMatrix values;
    if (!toComplexMatrix(rhs.value, &values))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "索引赋值的右侧必须是数值"));
    NVRComplexMatrix target;
    if (current && !toComplexMatrix(current->value, &target))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "只能对矩阵进行索引操作"));
    NVRMatrixDouble re = target.real();
    NVRMatrixDouble im = target.imag();
    Result failure;
    if (!assignElements(re, values.real(), parts, &failure) || !assignElements(im, values.imag(), parts, &failure))
        return failure;
    return valueResult(complexValue(NVRComplexMatrix(re, im), true));
}

// x(k) = [] removes the elements k (linear), x(r, :) = [] rows and
// x(:, c) = [] columns; what remains keeps its column-major order.
Result IndexingEngine::deleteElements(const Result* current, const QString& name, IndexParts& parts)
{
    NVRMatrixDouble target;
    bool text = false;
    if (!current)
        return makeResult(GeneralError, NVRExpressionEvaluator::tr("Undefined function or variable '%1'").arg(name));
    if (isComplexValue(current->value))
        return deleteComplex(*current, name, parts);
    if (!variableAsMatrix(*current, &target, &text))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "只能对矩阵进行索引操作"));
    if (parts.size() == 0 || parts.size() > 2)
        return makeResult(GeneralError, QCoreApplication::translate("IndexingEngine", "二维索引需要正好2个参数"));
    const int R = target.rows();
    const int C = target.cols();
    bool colon = false;
    std::vector<int> pos;
    std::vector<int> shape;
    Result error;
    int dim = 0; // 0 linear, 1 rows, 2 columns
    if (parts.size() == 1) {
        colon = parts.isColon(0);
        if (!parts.resolve(0, R * C, &pos, &shape, &error))
            return error;
    } else {
        bool rowColon = false;
        bool colColon = false;
        std::vector<int> rowPos;
        std::vector<int> colPos;
        rowColon = parts.isColon(0);
        colColon = parts.isColon(1);
        if (!parts.resolve(0, R, &rowPos, &shape, &error) || !parts.resolve(1, C, &colPos, &shape, &error))
            return error;
        if (!rowColon && !colColon)
            return makeResult(ArgumentError, NVRExpressionEvaluator::tr("A null assignment can have only one non-colon index."));
        dim = colColon ? 1 : 2;
        pos = colColon ? rowPos : colPos;
    }
    const int extent = dim == 0 ? R * C : (dim == 1 ? R : C);
    Eigen::MatrixXd out;
    std::vector<char> drop(static_cast<size_t>(extent), 0);
    for (std::size_t k = 0; k < pos.size(); ++k) {
        const int p = pos[k];
        if (p < 1 || p > extent)
            return makeResult(ArgumentError, IndexResolver::rangeMessage(R, C, p));
        if (InterruptPoll::requestedEvery(static_cast<long long>(k) + 1, 1 << 16))
            return interruptedResult();
        drop[static_cast<size_t>(p - 1)] = 1;
    }
    // Deleting nothing changes nothing: the value keeps its shape.
    if (!colon && std::find(drop.begin(), drop.end(), char(1)) == drop.end())
        return fromIndexed(std::move(target), text);
    // What remains is built in a block of its own: a stop leaves the
    // variable as it was.
    if (!keptElements(target, dim, colon, drop, &out))
        return interruptedResult();
    NVRMatrixDouble kept(std::move(out));
    kept.setLogical(target.isLogical());
    kept.setInt32(target.isInt32());
    return fromIndexed(std::move(kept), text);
}

// The real and imaginary parts lose the same elements.
Result IndexingEngine::deleteComplex(const Result& current, const QString& name, IndexParts& parts)
{
    NVRComplexMatrix z;
    toComplexMatrix(current.value, &z);
    const Result realPart = matrixResult(NVRMatrixDouble(z.real()));
    const Result imagPart = matrixResult(NVRMatrixDouble(z.imag()));
    const Result re = deleteElements(&realPart, name, parts);
    if (re.status != Success)
        return re;
    const Result im = deleteElements(&imagPart, name, parts);
    if (im.status != Success)
        return im;
    return valueResult(complexValue(NVRComplexMatrix(partOf(re), partOf(im)), true));
}
