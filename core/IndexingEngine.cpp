#include "core/IndexingEngine.h"

#include "core/EvaluatorResults.h"
#include "core/EvaluatorScan.h"
#include "core/EvaluatorText.h"
#include "core/LogicalValues.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/TextCodes.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "core/ZeroFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>

using Result = EvaluationResult;

namespace {

// "[]" with nothing but blanks inside.
bool isNullLiteral(const QString& text)
{
    const QString t = text.trimmed();
    return t.size() >= 2 && t.front() == u'[' && t.back() == u']' && t.mid(1, t.size() - 2).trimmed().isEmpty();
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

}  // namespace

IndexingEngine::IndexingEngine(NVRExpressionEvaluator& evaluator)
    : m_ev(evaluator), m_resolver(evaluator), m_text(m_resolver), m_literal(evaluator)
{
}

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
            return m_text.pickFromText(text, parts.front());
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

Result IndexingEngine::indexValue(const NVRMatrixDouble& m, const QStringList& indexTexts)
{
    const int R = m.rows();
    const int C = m.cols();
    if (indexTexts.size() == 1) {
        bool colon = false;
        std::vector<int> pos;
        std::vector<int> shape;
        Result error;
        if (!m_resolver.resolveIndex(indexTexts.at(0), R * C, &colon, &pos, &shape, &error))
            return error;
        const auto beyond = std::find_if(pos.begin(), pos.end(), [&](int k) { return k > R * C; });
        if (beyond != pos.end())
            return makeResult(ArgumentError, IndexResolver::rangeMessage(R, C, *beyond));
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
    if (!m_resolver.resolveIndex(indexTexts.at(0), R, &colon, &rows, &shape, &error))
        return error;
    if (!m_resolver.resolveIndex(indexTexts.at(1), C, &colon, &cols, &shape, &error))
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
        if (!m_resolver.resolveIndex(parts.at(0), R * C, &colon, &rowPos, &shape, &error))
            return fail(failure, error);
        const int maxK = rowPos.empty() ? 0 : *std::max_element(rowPos.begin(), rowPos.end());
        if (maxK > R * C) {
            if (R > 1 && C > 1)
                return fail(failure, makeResult(ArgumentError, IndexResolver::rangeMessage(R, C, maxK)));
            NVRMatrixDouble::ensureAllocatable(1, maxK);
            Eigen::MatrixXd grown = ZeroFill::matrix(C == 1 && R > 1 ? maxK : 1, C == 1 && R > 1 ? 1 : maxK);
            std::copy(std::as_const(target).eigen().data(), std::as_const(target).eigen().data() + R * C, grown.data());
            target = NVRMatrixDouble(std::move(grown));
        }
        targets = static_cast<long long>(rowPos.size());
    } else {
        if (!m_resolver.resolveIndex(parts.at(0), R, &colon, &rowPos, &shape, &error))
            return fail(failure, error);
        if (!m_resolver.resolveIndex(parts.at(1), C, &colon, &colPos, &shape, &error))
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
        if (!m_resolver.resolveIndex(parts.at(0), R * C, &colon, &pos, &shape, &error))
            return error;
    } else {
        bool rowColon = false;
        bool colColon = false;
        std::vector<int> rowPos;
        std::vector<int> colPos;
        if (!m_resolver.resolveIndex(parts.at(0), R, &rowColon, &rowPos, &shape, &error)
            || !m_resolver.resolveIndex(parts.at(1), C, &colColon, &colPos, &shape, &error))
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
            return makeResult(ArgumentError, IndexResolver::rangeMessage(R, C, p));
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
    return m_literal.build(text);
}
