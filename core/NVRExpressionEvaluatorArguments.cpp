/*
 * Readers that turn an evaluated value or an argument's text into plain C++ data for built-ins,
 * with small matrix helpers beside them. The two Result readers answer true with the output set,
 * or false with a message; both pointers may be null, so a caller can merely test a value. Row and
 * column copies and clamped reads accept indices outside the matrix, while unquote prefers the
 * running call's computed value to the typed text.
 */
#include "core/NVRExpressionEvaluator.h"

#include "core/CallArguments.h"
#include "core/CompactText.h"

#include <algorithm>
#include <QCoreApplication>

using Result = NVRExpressionEvaluator::Result;


bool NVRExpressionEvaluator::scalarOf(const Result& r, double* out, QString* error)
{
    // Text is refused even under DoubleType, since QVariant would convert a string such as "5" to
    // a number.
    if (r.valueType == DoubleType && !CompactText::isText(r.value)) {
        bool ok = false;
        const double x = r.value.toDouble(&ok);
        if (ok) {
            if (out)
                *out = x;
            return true;
        }
    }
    if (r.valueType == MatrixType && r.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble& m = *static_cast<const NVRMatrixDouble*>(r.value.constData());
        if (m.rows() == 1 && m.cols() == 1) {
            if (out)
                *out = m(0, 0);
            return true;
        }
    }
    if (error)
        *error = QCoreApplication::translate("NVRExpressionEvaluatorArguments", "参数必须是数值标量");
    return false;
}

bool NVRExpressionEvaluator::vectorOf(const Result& r, std::vector<double>* out, QString* error)
{
    std::vector<double> values;
    if (r.valueType == MatrixType && r.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        // A matrix of any shape passes, flattened row by row: [1 2; 3 4] becomes 1, 2, 3, 4.
        values = r.value.value<NVRMatrixDouble>().toStdVectorRowMajor();
    } else if (r.valueType == DoubleType && !CompactText::isText(r.value)) {
        values.push_back(r.value.toDouble());
    } else {
        if (error)
            *error = QCoreApplication::translate("NVRExpressionEvaluatorArguments", "参数必须是数值向量");
        return false;
    }
    // An empty matrix fails here, so a caller that gets true has at least one element.
    if (values.empty()) {
        if (error)
            *error = QCoreApplication::translate("NVRExpressionEvaluatorArguments", "输入信号为空");
        return false;
    }
    if (out)
        *out = std::move(values);
    return true;
}

std::vector<double> columnToVector(const NVRMatrixDouble& m, int j)
{
    std::vector<double> v;
    if (j < 0 || j >= m.cols())
        return v;
    v.reserve(m.rows());
    for (int i = 0; i < m.rows(); ++i)
        v.push_back(m(i, j));
    return v;
}

std::vector<double> rowToVector(const NVRMatrixDouble& m, int i)
{
    std::vector<double> v;
    if (i < 0 || i >= m.rows())
        return v;
    v.reserve(m.cols());
    for (int j = 0; j < m.cols(); ++j)
        v.push_back(m(i, j));
    return v;
}

int defaultDimension(const NVRMatrixDouble& m, bool hasDimension, int dimension)
{
    if (hasDimension)
        return dimension;
    // A row of two or more columns is worked along dimension 2, anything else along 1: 1 x 5 gives
    // 2, while 5 x 1, 3 x 4 and 1 x 1 give 1.
    return m.rows() == 1 && m.cols() >= 2 ? 2 : 1;
}

double clampedAt(const NVRMatrixDouble& m, int i, int j)
{
    if (m.rows() == 0 || m.cols() == 0)
        return 0.0;
    // Indices count from zero and stop at the nearest edge: in a 3 x 3 matrix (-1, 5) reads (0,
    // 2). The empty case has to leave first, because std::clamp needs a lower bound no greater
    // than the upper one.
    return m(std::clamp(i, 0, m.rows() - 1), std::clamp(j, 0, m.cols() - 1));
}

QString unquote(const QString& text)
{
    // An argument of the running call holding a text is that text: an
    // option in a variable is the option typed.
    if (const EvaluationResult* value = CallArguments::runningValue(text)) {
        // A running value that is not text falls through to the text as typed.
        if (value->valueType == StringType || CompactText::isText(value->value))
            return value->value.toString();
    }
    const QString t = text.trimmed();
    if (CallArguments::isQuotedLiteral(t))
        return t.mid(1, t.size() - 2);
    return t;
}
