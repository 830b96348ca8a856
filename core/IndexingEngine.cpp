#include "core/IndexingEngine.h"

#include "core/BulkText.h"
#include "core/EvaluatorResults.h"
#include "core/EvaluatorScan.h"
#include "core/EvaluatorText.h"
#include "core/LogicalValues.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/SizeMismatch.h"
#include "core/TextCodes.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "core/ZeroFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <QCoreApplication>
#include <QRegularExpression>

using Result = EvaluationResult;

namespace {

// "[]" with nothing but blanks inside.
bool isNullLiteral(const QString& text)
{
    const QString t = text.trimmed();
    return t.size() >= 2 && t.front() == u'[' && t.back() == u']' && t.mid(1, t.size() - 2).trimmed().isEmpty();
}

QString invalidIndexMessage(double x)
{
    return QCoreApplication::translate("IndexingEngine", "索引 %1 无效：数组索引必须是正整数或逻辑值")
        .arg(QString::number(x, 'g', 15));
}

QString rangeMessage(int rows, int cols, long long k)
{
    return QCoreApplication::translate("IndexingEngine", "索引超出矩阵范围 - 矩阵大小: %1x%2, 线性索引: %3").arg(rows).arg(cols).arg(k);
}

// Converts one block two elements a step; false when an element is not a
// whole number from 1 to the int range. Each value is clamped before its
// conversion and compared with the converted value, NaN failing.
bool convertBlock(const double* values, long long count, int* out)
{
    constexpr double kLargest = double(std::numeric_limits<int>::max());
    long long k = 0;
    bool whole = true;
#if defined(__SSE2__)
    const __m128d low = _mm_set1_pd(1.0);
    const __m128d high = _mm_set1_pd(kLargest);
    __m128d all = _mm_castsi128_pd(_mm_set1_epi32(-1));
    for (; k + 2 <= count; k += 2) {
        const __m128d x = _mm_loadu_pd(values + k);
        const __m128i n = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(x, low), high));
        all = _mm_and_pd(all, _mm_cmpeq_pd(_mm_cvtepi32_pd(n), x));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), n);
    }
    whole = _mm_movemask_pd(all) == 3;
#endif
    for (; k < count; ++k) {
        const double x = values[k];
        const double kept = x > 1.0 ? (x < kLargest ? x : kLargest) : 1.0;
        out[k] = int(kept);
        whole = whole && double(out[k]) == x;
    }
    return whole;
}

// The positions an index matrix names, in element order; false with the
// first element that is not a whole number from 1 to the int range.
bool wholePositions(const NVRMatrixDouble& idx, std::vector<int>* positions, double* bad)
{
    constexpr long long kBlock = 4096;
    const double* values = idx.eigen().data();
    const long long count = idx.numel();
    positions->resize(std::size_t(count));
    int* out = positions->data();
    for (long long begin = 0; begin < count; begin += kBlock) {
        const long long n = std::min(kBlock, count - begin);
        if (convertBlock(values + begin, n, out + begin))
            continue;
        for (long long k = begin; k < begin + n; ++k)
            if (double(out[k]) != values[k]) {
                *bad = values[k];
                positions->clear();
                return false;
            }
    }
    return true;
}

// The positions of a mask's nonzero elements. Every position is written and
// the count moves on only past a kept one: a branch per element would be
// mispredicted half the time on a random mask.
void maskPositions(const NVRMatrixDouble& mask, std::vector<int>* positions)
{
    const double* flags = mask.eigen().data();
    const long long count = mask.numel();
    const auto kept = std::count_if(flags, flags + count, [](double f) { return f != 0.0; });
    positions->resize(std::size_t(kept) + 1);
    int* out = positions->data();
    long long n = 0;
    for (long long k = 0; k < count && n < kept; ++k) {
        out[n] = int(k + 1);
        n += flags[k] != 0.0;
    }
    positions->resize(std::size_t(kept));
}

// dst[k] = src[pos[k] - 1]; a run of consecutive positions (a range such as
// 5:end) is one copy.
void gather(const double* src, const std::vector<int>& pos, double* dst)
{
    const std::size_t n = pos.size();
    if (n == 0)
        return;
    const bool consecutive =
        std::adjacent_find(pos.begin(), pos.end(), [](int a, int b) { return b != a + 1; }) == pos.end();
    if (consecutive) {
        std::copy(src + pos.front() - 1, src + pos.front() - 1 + n, dst);
        return;
    }
    for (std::size_t k = 0; k < n; ++k)
        dst[k] = src[pos[k] - 1];
}

// Keeps the value of `end` for the index text being evaluated.
class EndScope {
public:
    EndScope(std::vector<double>& stack, double value) : m_stack(stack) { m_stack.push_back(value); }
    ~EndScope() { m_stack.pop_back(); }

private:
    std::vector<double>& m_stack;
};

// The variable as a matrix: numbers and logicals are 1 x 1, text a row of
// character codes.
bool variableAsMatrix(const Result& v, NVRMatrixDouble* m, bool* isText)
{
    *isText = false;
    if (v.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        *m = *static_cast<const NVRMatrixDouble*>(v.value.constData());
        return true;
    }
    if (v.value.metaType().id() == QMetaType::QString) {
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
    if (text) {
        QString s;
        for (int j = 0; j < m.cols(); ++j)
            for (int i = 0; i < m.rows(); ++i) {
                // Only whole numbers that are character codes become text.
                const double code = m(i, j);
                if (!(code >= 0.0 && code <= 65535.0) || code != std::floor(code))
                    return makeResult(ArgumentError,
                                      NVRExpressionEvaluator::tr("Cannot store %1 in text: character codes are "
                                                                 "whole numbers from 0 to 65535")
                                          .arg(code, 0, 'g', 6));
                s += QChar(static_cast<char16_t>(code));
            }
        Result out;
        out.status = Success;
        out.setValue(s);
        out.valueType = StringType;
        return out;
    }
    if (m.rows() == 1 && m.cols() == 1 && m.isLogical())
        return LogicalValues::scalar(std::as_const(m)(0, 0) != 0.0);
    if (m.rows() == 1 && m.cols() == 1) {
        Result out;
        out.status = Success;
        out.setValue(m(0, 0));
        out.valueType = DoubleType;
        return out;
    }
    return matrixResult(std::move(m));
}

bool fail(Result* failure, Result error)
{
    *failure = std::move(error);
    return false;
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

// One element of a literal: its real part and, for a complex element, its
// imaginary part (a real element's is zero and never built).
struct Piece {
    NVRMatrixDouble re;
    NVRMatrixDouble im;
    bool complex = false;
    // A text whose character codes are made only when it joins numbers.
    QString text;
    bool codesPending = false;
};

// The extent of pieces side by side (vertical: one below the other); empty
// pieces take no room, and no piece at all gives 0 x 0.
bool joinedExtent(const std::vector<Piece>& pieces, bool vertical, int* rows, int* cols, QString* error)
{
    int across = -1;  // the extent every piece shares
    int along = 0;
    for (const Piece& p : pieces) {
        if (p.re.isEmpty())
            continue;
        const int shared = vertical ? p.re.cols() : p.re.rows();
        if (across >= 0 && shared != across) {
            *error = vertical ? SizeMismatch::concatenation(true, along, across, p.re.rows(), p.re.cols())
                              : SizeMismatch::concatenation(false, across, along, p.re.rows(), p.re.cols());
            return false;
        }
        across = shared;
        along += vertical ? p.re.rows() : p.re.cols();
    }
    *rows = vertical ? along : std::max(across, 0);
    *cols = vertical ? std::max(across, 0) : along;
    return true;
}

// Elements of a piece from which it is copied over the cores.
constexpr long long kCopyInParallelFrom = 1 << 18;

// One part (real or imaginary) of pieces joined, copied a whole block at a
// time; a lone non-empty piece is shared rather than copied.
NVRMatrixDouble joinedPart(const std::vector<Piece>& pieces, bool vertical, bool imaginary, int rows, int cols)
{
    const Piece* lone = nullptr;
    int filled = 0;
    for (const Piece& p : pieces)
        if (!p.re.isEmpty()) {
            lone = &p;
            ++filled;
        }
    if (filled == 1 && (!imaginary || lone->complex)) {
        NVRMatrixDouble shared = imaginary ? lone->im : lone->re;
        shared.resetShape();
        shared.setLogical(false);
        return shared;
    }
    Eigen::MatrixXd out(rows, cols);
    int at = 0;
    for (const Piece& p : pieces) {
        if (p.re.isEmpty())
            continue;
        const long long h = p.re.rows();
        const long long w = p.re.cols();
        const double* from = imaginary && !p.complex ? nullptr : std::as_const(imaginary ? p.im : p.re).eigen().data();
        double* to = vertical ? out.data() + at : out.data() + at * out.rows();
        // A large piece is copied over the cores, a few columns per block.
        const long long block = std::max(1LL, (1LL << 13) / h);
        ParallelElements::run(w, h * w >= kCopyInParallelFrom ? 2 : w + 1, block, [&](long long first, long long last) {
            for (long long j = first; j < last; ++j) {
                double* column = to + j * out.rows();
                if (from)
                    std::copy(from + j * h, from + (j + 1) * h, column);
                else
                    std::fill(column, column + h, 0.0);
            }
        });
        at += static_cast<int>(vertical ? h : w);
    }
    return NVRMatrixDouble(std::move(out));
}

// Pieces joined into one piece; false with *error when their sizes disagree.
bool join(const std::vector<Piece>& pieces, bool vertical, bool anyComplex, Piece* out, QString* error)
{
    int rows = 0;
    int cols = 0;
    if (!joinedExtent(pieces, vertical, &rows, &cols, error))
        return false;
    out->re = joinedPart(pieces, vertical, false, rows, cols);
    out->complex = anyComplex;
    if (anyComplex)
        out->im = joinedPart(pieces, vertical, true, rows, cols);
    return true;
}

}  // namespace

IndexingEngine::IndexingEngine(NVRExpressionEvaluator& evaluator) : m_ev(evaluator) {}

Result IndexingEngine::evaluateIndexing(const QString& text)
{
    const QString t = text.trimmed();
    const QString name = t.left(t.indexOf(u'(')).trimmed();
    return indexVariable(name, EvaluatorText::extractParenthesizedText(t));
}

Result IndexingEngine::indexVariable(const QString& name, const QString& indexText)
{
    if (!m_ev.workspace() || !m_ev.workspace()->hasVariable(name))
        return makeResult(MissingField, QCoreApplication::translate("IndexingEngine", "变量不存在: ") + name);
    bool found = false;
    return indexResult(m_ev.variableResult(name, &found), indexText);
}

Result IndexingEngine::indexResult(const Result& v, const QString& indexText)
{
    if (isComplexValue(v.value) && !indexText.trimmed().isEmpty()) {
        // The real and imaginary parts are picked by the same index.
        NVRComplexMatrix c;
        toComplexMatrix(v.value, &c);
        const QStringList parts = EvaluatorScan::splitTopLevel(indexText, u',', false);
        const Result re = indexValue(c.real(), parts);
        if (re.status != Success)
            return re;
        const Result im = indexValue(c.imag(), parts);
        if (im.status != Success)
            return im;
        return valueResult(complexValue(NVRComplexMatrix(partOf(re), partOf(im)), true));
    }
    // Characters of a text picked by one index are read where they lie,
    // not through a code per character.
    if (v.value.metaType().id() == QMetaType::QString && !indexText.trimmed().isEmpty()) {
        const QString text = v.value.toString();
        const QStringList parts = EvaluatorScan::splitTopLevel(indexText, u',', false);
        if (parts.size() == 1 && !text.isEmpty() && text.size() <= std::numeric_limits<int>::max())
            return pickFromText(text, parts.front());
    }
    NVRMatrixDouble m;
    bool text = false;
    if (!variableAsMatrix(v, &m, &text))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "只能对矩阵进行索引操作"));
    if (indexText.trimmed().isEmpty())
        return v;
    const QStringList parts = EvaluatorScan::splitTopLevel(indexText, u',', false);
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

bool IndexingEngine::resolveIndex(const QString& text, int extent, bool* isColon,
                                  std::vector<int>* positions, std::vector<int>* shape, Result* error)
{
    const QString t = text.trimmed();
    *isColon = t == QLatin1String(":");
    positions->clear();
    if (*isColon) {
        positions->reserve(extent);
        for (int k = 1; k <= extent; ++k)
            positions->push_back(k);
        *shape = {extent, 1};
        return true;
    }
    if (wholeRange(t, extent, positions, shape))
        return true;
    Result r;
    {
        EndScope scope(m_endValues, extent);
        r = m_ev.evaluate(t);
    }
    if (r.status != Success) {
        *error = r;
        return false;
    }
    NVRMatrixDouble idx;
    if (!r.toMatrix(&idx, true) && !(r.value.metaType().id() == QMetaType::Bool
                                     && (idx = NVRMatrixDouble(1, 1, r.value.toBool() ? 1.0 : 0.0), true))) {
        *error = makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "索引表达式解析失败"));
        return false;
    }
    // Only a logical value is a mask; a double 0/1 index is a list of positions.
    const bool mask = r.value.metaType().id() == QMetaType::Bool || idx.isLogical();
    if (mask) {
        if (idx.rows() * idx.cols() > extent) {
            *error = makeResult(ArgumentError, rangeMessage(extent, 1, idx.rows() * idx.cols()));
            return false;
        }
        maskPositions(idx, positions);
        const int n = static_cast<int>(positions->size());
        *shape = idx.rows() == 1 ? std::vector<int>{1, n} : std::vector<int>{n, 1};
        return true;
    }
    double bad = 0.0;
    if (!wholePositions(idx, positions, &bad)) {
        *error = makeResult(ArgumentError, invalidIndexMessage(bad));
        return false;
    }
    *shape = {idx.rows(), idx.cols()};
    return true;
}

bool IndexingEngine::plainRangeText(const QString& text) const
{
    // Arithmetic on numbers, `end` and variables only: such pieces may be
    // evaluated again by the evaluator when this path declines, with nothing
    // called twice. Comparison and logical operators, which bind looser than
    // ':', are not among them.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_\\s.+\\-*/^():]+$"));
    static const QRegularExpression name(QStringLiteral("\\b[A-Za-z_]\\w*"));
    if (!text.contains(u':') || !plain.match(text).hasMatch())
        return false;
    for (auto it = name.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        if (word != QLatin1String("end") && !(m_ev.workspace() && m_ev.workspace()->hasVariable(word)))
            return false;
    }
    return true;
}

bool IndexingEngine::wholeScalar(const QString& text, double* value)
{
    const Result r = m_ev.evaluate(text);
    NVRMatrixDouble m;
    if (r.status != Success || !r.toMatrix(&m, true) || m.numel() != 1)
        return false;
    *value = m(0, 0);
    return std::isfinite(*value) && *value == std::trunc(*value) && std::abs(*value) < 1e15;
}

bool IndexingEngine::plainRange(const QString& text, int extent, long long* first, long long* step, long long* count)
{
    if (!plainRangeText(text))
        return false;
    const QStringList parts = EvaluatorScan::splitTopLevel(text, u':', false);
    if (parts.size() != 2 && parts.size() != 3)
        return false;
    double from = 0.0;
    double by = 1.0;
    double to = 0.0;
    {
        EndScope scope(m_endValues, extent);
        if (!wholeScalar(parts.front(), &from) || !wholeScalar(parts.back(), &to)
            || (parts.size() == 3 && !wholeScalar(parts.at(1), &by)))
            return false;
    }
    if (by == 0.0)
        return false;
    const double n = std::max(0.0, std::floor((to - from) / by) + 1.0);
    // Past the longest range the evaluator builds, or reaching below 1, the
    // evaluator gives its own answer.
    if (n > NVRMatrixDouble::kMaxRangeElements || (n > 0 && std::min(from, from + (n - 1) * by) < 1.0)
        || (n > 0 && std::max(from, from + (n - 1) * by) > double(std::numeric_limits<int>::max())))
        return false;
    *first = static_cast<long long>(from);
    *step = static_cast<long long>(by);
    *count = static_cast<long long>(n);
    return true;
}

bool IndexingEngine::wholeRange(const QString& text, int extent, std::vector<int>* positions, std::vector<int>* shape)
{
    long long start = 0, by = 1, n = 0;
    if (!plainRange(text, extent, &start, &by, &n))
        return false;
    positions->resize(std::size_t(n));
    int* out = positions->data();
    for (long long k = 0; k < n; ++k)
        out[k] = static_cast<int>(start + k * by);
    *shape = {1, static_cast<int>(n)};
    return true;
}

bool IndexingEngine::textRange(const QString& text, const QString& indexText, QString* picked)
{
    // Ranges of one character or none, and ranges reaching past the text,
    // keep the answers and messages of the general route.
    long long first = 0, step = 1, count = 0;
    if (text.size() < 2 || text.size() > std::numeric_limits<int>::max()
        || !plainRange(indexText.trimmed(), int(text.size()), &first, &step, &count) || count < 2
        || std::max(first, first + (count - 1) * step) > text.size())
        return false;
    *picked = BulkText::stepped(text, qsizetype(first - 1), qsizetype(step), qsizetype(count));
    return true;
}

Result IndexingEngine::pickFromText(const QString& text, const QString& indexText)
{
    QString picked;
    if (!textRange(text, indexText, &picked)) {
        // The positions, refusals and messages of a 1-by-n matrix's.
        const int n = int(text.size());
        bool colon = false;
        std::vector<int> positions;
        std::vector<int> shape;
        Result error;
        if (!resolveIndex(indexText, n, &colon, &positions, &shape, &error))
            return error;
        const auto beyond = std::find_if(positions.begin(), positions.end(), [&](int k) { return k > n; });
        if (beyond != positions.end())
            return makeResult(ArgumentError, rangeMessage(1, n, *beyond));
        picked = BulkText::picked(text, positions);
    }
    Result out;
    out.status = Success;
    out.setValue(picked);
    out.valueType = StringType;
    return out;
}

Result IndexingEngine::indexValue(const NVRMatrixDouble& m, const QStringList& indexTexts)
{
    const int R = m.rows();
    const int C = m.cols();
    if (indexTexts.size() == 1) {
        bool colon = false;
        std::vector<int> pos;
        std::vector<int> shape;
        Result error;
        if (!resolveIndex(indexTexts.at(0), R * C, &colon, &pos, &shape, &error))
            return error;
        const auto beyond = std::find_if(pos.begin(), pos.end(), [&](int k) { return k > R * C; });
        if (beyond != pos.end())
            return makeResult(ArgumentError, rangeMessage(R, C, *beyond));
        const int n = static_cast<int>(pos.size());
        int outRows = shape[0];
        int outCols = shape[1];
        const bool indexIsVector = outRows == 1 || outCols == 1;
        if (!colon && indexIsVector && (R == 1 || C == 1) && !(R == 1 && C == 1)) {
            outRows = R == 1 ? 1 : n;
            outCols = R == 1 ? n : 1;
        }
        Eigen::MatrixXd picked(outRows, outCols);
        gather(m.eigen().data(), pos, picked.data());
        NVRMatrixDouble out(std::move(picked));
        out.setLogical(m.isLogical());
        return fromIndexed(std::move(out), false);
    }
    if (indexTexts.size() != 2)
        return makeResult(GeneralError, QCoreApplication::translate("IndexingEngine", "二维索引需要正好2个参数"));
    bool colon = false;
    std::vector<int> rows;
    std::vector<int> cols;
    std::vector<int> shape;
    Result error;
    if (!resolveIndex(indexTexts.at(0), R, &colon, &rows, &shape, &error))
        return error;
    if (!resolveIndex(indexTexts.at(1), C, &colon, &cols, &shape, &error))
        return error;
    for (int r : rows) {
        for (int c : cols) {
            if (r > R || c > C)
                return makeResult(ArgumentError,
                                  rows.size() == 1 && cols.size() == 1
                                      ? QCoreApplication::translate("IndexingEngine", "索引超出矩阵范围 - 矩阵大小: %1x%2, 访问索引: (%3,%4)")
                                            .arg(R).arg(C).arg(r).arg(c)
                                      : QCoreApplication::translate("IndexingEngine", "索引超出矩阵范围 - 矩阵大小: %1x%2").arg(R).arg(C));
        }
    }
    NVRMatrixDouble out(static_cast<int>(rows.size()), static_cast<int>(cols.size()));
    for (int j = 0; j < out.cols(); ++j)
        for (int i = 0; i < out.rows(); ++i)
            out(i, j) = m(rows[i] - 1, cols[j] - 1);
    out.setLogical(m.isLogical());
    return fromIndexed(std::move(out), false);
}

bool IndexingEngine::assignElements(NVRMatrixDouble& target, const NVRMatrixDouble& values,
                                    const QString& indexText, Result* failure,
                                    const std::function<void()>& beforeWrite)
{
    const QStringList parts = EvaluatorScan::splitTopLevel(indexText, u',', false);
    if (parts.isEmpty() || parts.size() > 2)
        return fail(failure, makeResult(GeneralError, QCoreApplication::translate("IndexingEngine", "二维索引需要正好2个参数")));
    int R = target.rows();
    int C = target.cols();
    std::vector<int> rowPos;
    std::vector<int> colPos;
    std::vector<int> shape;
    bool colon = false;
    Result error;
    long long targets = 0;
    if (parts.size() == 1) {
        if (!resolveIndex(parts.at(0), R * C, &colon, &rowPos, &shape, &error))
            return fail(failure, error);
        const int maxK = rowPos.empty() ? 0 : *std::max_element(rowPos.begin(), rowPos.end());
        if (maxK > R * C) {
            if (R > 1 && C > 1)
                return fail(failure, makeResult(ArgumentError, rangeMessage(R, C, maxK)));
            NVRMatrixDouble::ensureAllocatable(1, maxK);
            Eigen::MatrixXd grown = ZeroFill::matrix(C == 1 && R > 1 ? maxK : 1, C == 1 && R > 1 ? 1 : maxK);
            std::copy(std::as_const(target).eigen().data(), std::as_const(target).eigen().data() + R * C, grown.data());
            target = NVRMatrixDouble(std::move(grown));
        }
        targets = static_cast<long long>(rowPos.size());
    } else {
        if (!resolveIndex(parts.at(0), R, &colon, &rowPos, &shape, &error))
            return fail(failure, error);
        if (!resolveIndex(parts.at(1), C, &colon, &colPos, &shape, &error))
            return fail(failure, error);
        const int maxR = rowPos.empty() ? R : std::max(R, *std::max_element(rowPos.begin(), rowPos.end()));
        const int maxC = colPos.empty() ? C : std::max(C, *std::max_element(colPos.begin(), colPos.end()));
        if (maxR > R || maxC > C) {
            NVRMatrixDouble::ensureAllocatable(maxR, maxC);
            Eigen::MatrixXd grown = ZeroFill::matrix(maxR, maxC);
            grown.topLeftCorner(R, C) = std::as_const(target).eigen();
            target = NVRMatrixDouble(std::move(grown));
        }
        targets = static_cast<long long>(rowPos.size()) * static_cast<long long>(colPos.size());
    }
    const long long given = static_cast<long long>(values.rows()) * values.cols();
    if (given != 1 && given != targets)
        return fail(failure, makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "赋值维度不匹配: 左侧%1个元素，右侧%2个元素")
                                             .arg(targets).arg(given)));
    if (beforeWrite)
        beforeWrite();
    const double* src = std::as_const(values).eigen().data();
    long long k = 0;
    if (parts.size() == 1) {
        double* dst = target.eigen().data();
        for (int p : rowPos)
            dst[p - 1] = src[given == 1 ? 0 : k++];
    } else {
        for (int c : colPos)
            for (int r : rowPos)
                target(r - 1, c - 1) = src[given == 1 ? 0 : k++];
    }
    return true;
}

Result IndexingEngine::runIndexedAssignment(const QString& name, const QString& indexText,
                                                    const QString& rightSide)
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
    Result out = assignedValue(found ? &current : nullptr, name, indexText, rightSide, release);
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

Result IndexingEngine::assignedValue(const Result* current, const QString& name, const QString& indexText,
                                     const QString& rightSide, const std::function<void()>& release)
{
    if (isNullLiteral(rightSide))
        return deleteElements(current, name, indexText);
    Result rhs = m_ev.evaluate(rightSide);
    if (rhs.status != Success)
        return rhs;
    if (isComplexValue(rhs.value) || (current && isComplexValue(current->value)))
        return assignComplex(current, indexText, rhs);
    NVRMatrixDouble values;
    if (!rhs.toMatrix(&values, true) && !(rhs.value.metaType().id() == QMetaType::Bool
                                          && (values = NVRMatrixDouble(1, 1, rhs.value.toBool()), true)))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "索引赋值的右侧必须是数值"));
    NVRMatrixDouble target;
    bool text = false;
    if (current && !variableAsMatrix(*current, &target, &text))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "只能对矩阵进行索引操作"));
    Result failure;
    // Text is checked after the write (only character codes are kept), so
    // its holders keep the value until then.
    if (!assignElements(target, values, indexText, &failure, text ? std::function<void()>() : release))
        return failure;
    // The grown matrix is handed on, not copied: it may be most of the memory.
    return fromIndexed(std::move(target), text);
}

// Real and imaginary parts are assigned by the same index; a real target
// or right side has zero imaginary parts.
Result IndexingEngine::assignComplex(const Result* current, const QString& indexText, const Result& rhs)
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
    if (!assignElements(re, values.real(), indexText, &failure) || !assignElements(im, values.imag(), indexText, &failure))
        return failure;
    return valueResult(complexValue(NVRComplexMatrix(re, im), true));
}

// x(k) = [] removes the elements k (linear), x(r, :) = [] rows and
// x(:, c) = [] columns; what remains keeps its column-major order.
Result IndexingEngine::deleteElements(const Result* current, const QString& name, const QString& indexText)
{
    NVRMatrixDouble target;
    bool text = false;
    if (!current)
        return makeResult(GeneralError, NVRExpressionEvaluator::tr("Undefined function or variable '%1'").arg(name));
    if (!variableAsMatrix(*current, &target, &text))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "只能对矩阵进行索引操作"));
    const QStringList parts = EvaluatorScan::splitTopLevel(indexText, u',', false);
    if (parts.isEmpty() || parts.size() > 2)
        return makeResult(GeneralError, QCoreApplication::translate("IndexingEngine", "二维索引需要正好2个参数"));
    const int R = target.rows();
    const int C = target.cols();
    bool colon = false;
    std::vector<int> pos;
    std::vector<int> shape;
    Result error;
    int dim = 0; // 0 linear, 1 rows, 2 columns
    if (parts.size() == 1) {
        if (!resolveIndex(parts.at(0), R * C, &colon, &pos, &shape, &error))
            return error;
    } else {
        bool rowColon = false;
        bool colColon = false;
        std::vector<int> rowPos;
        std::vector<int> colPos;
        if (!resolveIndex(parts.at(0), R, &rowColon, &rowPos, &shape, &error)
            || !resolveIndex(parts.at(1), C, &colColon, &colPos, &shape, &error))
            return error;
        if (!rowColon && !colColon)
            return makeResult(ArgumentError, NVRExpressionEvaluator::tr("A null assignment can have only one non-colon index."));
        dim = colColon ? 1 : 2;
        pos = colColon ? rowPos : colPos;
    }
    const int extent = dim == 0 ? R * C : (dim == 1 ? R : C);
    std::vector<char> drop(static_cast<size_t>(extent), 0);
    for (int p : pos) {
        if (p < 1 || p > extent)
            return makeResult(ArgumentError, rangeMessage(R, C, p));
        drop[static_cast<size_t>(p - 1)] = 1;
    }
    const auto kept = static_cast<int>(std::count(drop.begin(), drop.end(), 0));
    Eigen::MatrixXd out;
    if (dim == 0) {
        const bool column = C == 1 && R > 1;
        out.resize(column ? kept : (kept == 0 && colon ? 0 : 1), column ? 1 : kept);
        const double* src = std::as_const(target).eigen().data();
        for (int k = 0, w = 0; k < extent; ++k)
            if (!drop[static_cast<size_t>(k)])
                out.data()[w++] = src[k];
    } else if (dim == 1) {
        out.resize(kept, C);
        for (int r = 0, w = 0; r < R; ++r)
            if (!drop[static_cast<size_t>(r)])
                out.row(w++) = std::as_const(target).eigen().row(r);
    } else {
        out.resize(R, kept);
        for (int c = 0, w = 0; c < C; ++c)
            if (!drop[static_cast<size_t>(c)])
                out.col(w++) = std::as_const(target).eigen().col(c);
    }
    return fromIndexed(NVRMatrixDouble(std::move(out)), text);
}

Result IndexingEngine::buildMatrixLiteral(const QString& text)
{
    const QString inner = text.mid(1, text.size() - 2);
    QList<QStringList> rows;
    if (!EvaluatorScan::splitMatrixRows(inner, &rows))
        return makeResult(GeneralError, NVRExpressionEvaluator::tr("Cannot parse expression: %1").arg(text));
    if (rows.isEmpty())
        return matrixResult(NVRMatrixDouble());
    // An element is an expression: "[a = 1, 2]" must not assign a.
    for (const QStringList& row : rows)
        for (const QString& element : row)
            if (EvaluatorScan::topLevelAssignPos(element) >= 0)
                return makeResult(GeneralError, NVRExpressionEvaluator::tr("Cannot parse expression: %1").arg(text));
    // Rows are checked as they come (a mismatch is reported before a later
    // row is evaluated) and joined once it is known whether any is complex.
    std::vector<std::vector<Piece>> rowPieces;
    bool allText = true;
    bool anyComplex = false;
    // Logical elements joined with nothing else stay logical; any number makes the whole double.
    bool allLogical = true;
    std::vector<QString> texts;
    for (const QStringList& row : rows) {
        std::vector<Piece> pieces;
        for (const QString& element : row) {
            Result r = m_ev.evaluate(element);
            if (r.status != Success)
                return r;
            allLogical = allLogical && LogicalValues::isLogical(r.value);
            if (r.value.metaType().id() == QMetaType::QString) {
                // Its codes are made (and refused when too large for the
                // memory left) only if it joins numbers.
                texts.push_back(r.value.toString());
                Piece piece;
                piece.text = r.value.toString();
                piece.codesPending = true;
                pieces.push_back(std::move(piece));
                continue;
            }
            allText = false;
            if (isComplexValue(r.value)) {
                if (rows.size() == 1 && row.size() == 1)
                    return r;
                NVRComplexMatrix c;
                toComplexMatrix(r.value, &c);
                anyComplex = true;
                pieces.push_back({c.real(), c.imag(), true});
                continue;
            }
            NVRMatrixDouble m;
            if (!r.toMatrix(&m, true))
                return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot parse expression: %1").arg(element));
            pieces.push_back({std::move(m), NVRMatrixDouble(), false});
        }
        // A single row of texts is joined as text, without codes.
        if (allText && rows.size() == 1)
            break;
        for (Piece& p : pieces)
            if (p.codesPending)
                p.re = TextCodes::of(p.text);
        int height = 0;
        int width = 0;
        QString mismatch;
        if (!joinedExtent(pieces, false, &height, &width, &mismatch))
            return makeResult(ArgumentError, mismatch);
        rowPieces.push_back(std::move(pieces));
    }
    if (allText && rows.size() == 1) {
        Result out;
        out.status = Success;
        out.setValue(BulkText::joined(texts));
        out.valueType = StringType;
        return out;
    }
    std::vector<Piece> blockRows(rowPieces.size());
    QString mismatch;
    for (std::size_t k = 0; k < rowPieces.size(); ++k)
        join(rowPieces[k], false, anyComplex, &blockRows[k], &mismatch);
    Piece all;
    if (!join(blockRows, true, anyComplex, &all, &mismatch))
        return makeResult(ArgumentError, mismatch);
    if (anyComplex)
        return valueResult(complexValue(NVRComplexMatrix(std::move(all.re), std::move(all.im)), false));
    NVRMatrixDouble joined(std::move(all.re));
    joined.setLogical(allLogical);
    if (allLogical && joined.rows() == 1 && joined.cols() == 1)
        return LogicalValues::scalar(std::as_const(joined)(0, 0) != 0.0);
    return matrixResult(std::move(joined));
}
