#include "builtins/matrices/MatrixBuiltins.h"

#include "builtins/matrices/MatrixArguments.h"

#include "core/CompactText.h"
#include "core/LogicalValues.h"
#include "core/NVRComplexMatrix.h"

#include "core/BuiltinTable.h"
#include "core/CallArguments.h"
#include "core/ClassRules.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplex.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/InterruptPoll.h"
#include "core/OutputCount.h"
#include "core/ParallelElements.h"
#include "core/TextNumber.h"
#include "core/ValueFill.h"
#include "core/ZeroFill.h"

#include <QLoggingCategory>

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
#include <limits>
#include <new>
#include <QCoreApplication>

using Result = MatrixBuiltins::Result;

namespace {

// General number reading of a value: numbers, logicals and numeric texts;
// a 1 x 1 matrix gives its element, any other matrix 0.
double numberOf(const Result& r)
{
    NVRMatrixDouble m;
    if (r.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        m = r.value.value<NVRMatrixDouble>();
        return m.rows() == 1 && m.cols() == 1 ? m(0, 0) : 0.0;
    }
    // A text as QVariant reads it, without walking a long one that holds
    // no number.
    if (const CompactText* c = CompactText::of(r.value))
        return TextNumber::read(c->toString());
    if (CompactText::isText(r.value))
        return TextNumber::read(*static_cast<const QString*>(r.value.constData()));
    return r.value.toDouble();
}

// The one number, real or complex, a value holds; false for a matrix of
// any other size, which has no one number to stand for.
bool scalarOf(const Result& r, std::complex<double>* out)
{
    NVRComplexMatrix z;
    const bool complex = isComplexMatrix(r.value) || r.value.metaType().id() == nvrComplexTypeId();
    if (complex && toComplexMatrix(r.value, &z)) {
        *out = z.numel() == 1 ? z.linear(0) : 0.0;
        return z.numel() == 1;
    }
    if (r.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble& m = *static_cast<const NVRMatrixDouble*>(r.value.constData());
        if (m.rows() * m.cols() != 1)
            return false;
    }
    *out = numberOf(r);
    return true;
}

enum class Fill { Eye, Zeros, Ones, Rand, Randn, True, False };

const char* fillName(Fill f)
{
    switch (f) {
    case Fill::Eye: return "eye";
    case Fill::Zeros: return "zeros";
    case Fill::Ones: return "ones";
    case Fill::True: return "true";
    case Fill::False: return "false";
    default: return "rand";
    }
}

// One dimension argument: truncated toward zero, a negative size counting
// as 0. Only memory limits a size; it is checked when the whole shape is
// known.
Result readDimension(const Result& r, long long* out)
{
    // A complex size is refused rather than read as its real part; one
    // whose imaginary parts are all zero (2+0i) is that real number.
    NVRComplexMatrix z;
    const bool complex = isComplexMatrix(r.value) || r.value.metaType().id() == nvrComplexTypeId();
    if (complex && toComplexMatrix(r.value, &z) && z.hasImaginaryPart())
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", "矩阵维度必须是实数，不能是复数"));
    const double x = complex ? (z.numel() == 1 ? z.linear(0).real() : 0.0) : numberOf(r);
    if (!std::isfinite(x))
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", "矩阵维度必须是有限的数值，得到: %1").arg(QString::number(x, 'g', 6)));
    const double truncated = std::max(std::trunc(x), 0.0);
    *out = truncated > 9e18 ? std::numeric_limits<long long>::max() : static_cast<long long>(truncated);
    Result ok;
    ok.status = Success;
    return ok;
}

// Elements from which a fill of ones is written over the cores.
constexpr long long kFillInParallelFrom = 1 << 20;

// Writes the constant fills and eye into `out`; ones writes `one`. Gigabytes take long to
// write (pages the process already holds, a long diagonal's page faults),
// so Ctrl+C stops them between blocks: false then, and `out` is unfinished.
bool filledUnlessStopped(Fill fill, Eigen::MatrixXd* out, double one)
{
    double* data = out->data();
    if (fill == Fill::Ones || fill == Fill::True) {
        ZeroFill::preferLargePages(data, out->size());
        try {
            const bool stream = out->size() >= ValueFill::kStreamFrom;
            ParallelElements::run(out->size(), kFillInParallelFrom, 1 << 16, [=](long long begin, long long end) {
                ValueFill::write(data, begin, end, one, stream);
            });
        } catch (const InterruptPoll::Stopped&) {
            return false;
        }
        return true;
    }
    // Nothing is set after the zeros of zeros and false: their pages may
    // all go back to the kernel; eye's diagonal touches them anyway.
    const bool zeroed = fill != Fill::Eye ? ZeroFill::zeroUnwrittenUnlessStopped(data, out->size())
                                          : ZeroFill::zeroUnlessStopped(data, out->size());
    if (!zeroed)
        return false;
    const long long diagonal = std::min(out->rows(), out->cols());
    return fill != Fill::Eye || ZeroFill::setDiagonalUnlessStopped(*out, 0, 0, diagonal, nullptr);
}

// Sizes past the second that are all 1 (zeros(4, 5, 1)): the shape is the
// first two alone. eye takes two sizes only.
bool trailingOnes(Fill fill, const CallArguments& args, int count)
{
    if (fill == Fill::Eye)
        return false;
    for (int k = 2; k < count; ++k) {
        double x = 0.0;
        if (!args.value(k).toDouble(&x) || x != 1.0)
            return false;
    }
    return true;
}

// A size vector's first two elements when every later one is 1.
bool twoSizes(const NVRMatrixDouble& v)
{
    const double* x = v.eigen().data();
    const long long n = static_cast<long long>(v.rows()) * v.cols();
    if (n < 2 || (v.rows() != 1 && v.cols() != 1))
        return false;
    return std::all_of(x + 2, x + n, [](double d) { return d == 1.0; });
}

// The array the first `given` arguments size; ones holds `one`.
Result filledArray(Fill fill, const CallArguments& args, int given, double one = 1.0);

// zeros, ones and eye with a class name after the sizes (zeros(2, 'int32')):
// the array made in that class; 'double' is what they make anyway.
Result dimensionFamily(Fill fill, const CallArguments& given)
{
    const int last = given.size() - 1;
    const bool named = (fill == Fill::Zeros || fill == Fill::Ones || fill == Fill::Eye) && given.size() > 1
                       && given.isText(last);
    if (!named)
        return filledArray(fill, given, given.size());
    const QString cls = given.textOf(last);
    if (cls != QLatin1String("double") && cls != QLatin1String("int32"))
        return filledArray(fill, given, given.size());
    Result made = filledArray(fill, given, last);
    QString error;
    if (made.status == Success && cls == QLatin1String("int32")
        && !ClassRules::convert(ClassRules::Class::Int32, &made.value, &error))
        return makeResult(ArgumentError, error);
    return made.status == Success ? valueResult(made.value) : made;
}

// The two sides the sizes give: one size vector (zeros(size(A))), one
// size for a square, or two sizes.
Result readShape(Fill fill, const CallArguments& args, int count, long long* m, long long* n)
{
    if (count == 2) {
        Result a = readDimension(args.value(0), m);
        return a.status != Success ? a : readDimension(args.value(1), n);
    }
    const Result& given = args.value(0);
    const NVRMatrixDouble* v = given.value.metaType().id() == nvrMatrixDoubleTypeId() ? heldMatrix(given) : nullptr;
    if (v && twoSizes(*v) && (fill != Fill::Eye || v->numel() == 2)) {
        Result a = readDimension(doubleResult(v->eigen().data()[0]), m);
        return a.status != Success ? a : readDimension(doubleResult(v->eigen().data()[1]), n);
    }
    Result a = readDimension(given, m);
    *n = *m;
    return a;
}

Result filledArray(Fill fill, const CallArguments& args, int given, double one)
{
    const QString fn = QString::fromLatin1(fillName(fill));
    const int count = given > 2 && trailingOnes(fill, args, given) ? 2 : given;
    if (count != 1 && count != 2)
        return makeResult(ArgumentError,
                          QCoreApplication::translate("MatrixBuiltins", "%1 function requires 1 or 2 parameters").arg(fn));
    long long m = 0;
    long long n = 0;
    const Result shape = readShape(fill, args, count, &m, &n);
    if (shape.status != Success)
        return shape;
    // The one up-front check of the size: refused before anything is
    // allocated when memory cannot hold it.
    bool fits = m <= INT_MAX && n <= INT_MAX;
    try {
        NVRMatrixDouble::ensureAllocatable(m, n);
    } catch (const std::exception&) {
        fits = false;
    }
    const Result tooLarge = makeResult(
        ComputationError, QCoreApplication::translate("MatrixBuiltins", "%1: 内存不足以分配 %2 x %3 的矩阵").arg(fn).arg(m).arg(n));
    if (!fits)
        return tooLarge;
    const int rows = static_cast<int>(m);
    const int cols = static_cast<int>(n);
    if (fill == Fill::Rand)
        return matrixResult(NVRMatrixDouble::random(rows, cols, 0.0, 1.0));
    if (fill == Fill::Randn)
        return matrixResult(NVRMatrixDouble::randn(rows, cols));
    const bool logical = fill == Fill::True || fill == Fill::False;
    if (logical && rows == 1 && cols == 1)
        return LogicalValues::scalar(fill == Fill::True);
    Eigen::MatrixXd made;
    try {
        if (fill == Fill::Ones || fill == Fill::True)
            made.resize(rows, cols);
        else
            made = ZeroFill::unwritten(rows, cols);
    } catch (const std::bad_alloc&) {
        return tooLarge;
    }
    if (!filledUnlessStopped(fill, &made, one))
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    NVRMatrixDouble out(std::move(made));
    return logical ? LogicalValues::matrix(std::move(out)) : matrixResult(std::move(out));
}

// The lengths [a, b, ...] = size(A) gives for `outputs` outputs: one per
// dimension, 1 past the last, and the last output the product of the
// dimensions from its own on. One output (or as many as dimensions) takes
// every dimension.
std::vector<double> lengthsAsked(const std::vector<int>& dims, int outputs)
{
    const std::size_t n = outputs < 2 ? dims.size() : std::size_t(outputs);
    std::vector<double> lengths(n, 1.0);
    for (std::size_t k = 0; k < dims.size(); ++k)
        lengths[std::min(k, n - 1)] *= dims[k];
    return lengths;
}

struct SquareTexts {
    const char* count;
    const char* type;
    const char* square;
};

// The one argument of the square family: a square matrix.
bool readSquare(const CallArguments& args, const SquareTexts& texts, NVRMatrixDouble* m, Result* failure)
{
    if (args.size() != 1) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", texts.count));
        return false;
    }
    // A held matrix is shared as it is; other values go through the general
    // reading, and only they pay for its translated message. A number is a
    // 1 x 1 matrix.
    const Result& given = args.value(0);
    const NVRMatrixDouble* held = given.valueType == StringType ? nullptr : heldMatrix(given);
    if (held)
        *m = *held;
    else if (!MatrixArguments::toMatrix(given, QCoreApplication::translate("MatrixBuiltins", texts.type), m, failure))
        return false;
    if (!m->isSquare()) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", texts.square));
        return false;
    }
    return true;
}

// The value of a matrix given as its real and imaginary parts (an empty
// imaginary part: none), as complexValue gives it: real when no imaginary
// part is left.
QVariant partsValue(Eigen::MatrixXd re, Eigen::MatrixXd im)
{
    if (im.size() == 0)
        return QVariant::fromValue(NVRMatrixDouble(std::move(re)));
    return complexValue(NVRComplexMatrix(NVRMatrixDouble(std::move(re)), NVRMatrixDouble(std::move(im))), false);
}

// diag(values) as complexValue gives it, its parts set on zeros where they
// lie instead of through a complex matrix of the whole square.
QVariant diagonalValue(const Eigen::VectorXcd& values)
{
    const Eigen::Index n = values.size();
    const Eigen::VectorXd re = values.real();
    const Eigen::VectorXd im = values.imag();
    Eigen::MatrixXd d = ZeroFill::matrix(n, n);
    ZeroFill::setDiagonal(d, 0, 0, n, re.data());
    // NaN counts as an imaginary part, as complexValue counts it.
    if ((im.array() == 0.0).all())
        return partsValue(std::move(d), Eigen::MatrixXd());
    Eigen::MatrixXd di = ZeroFill::matrix(n, n);
    ZeroFill::setDiagonal(di, 0, 0, n, im.data());
    return partsValue(std::move(d), std::move(di));
}

}  // namespace

void MatrixBuiltins::registerAll()
{
    const auto add = [](const char* name, BuiltinTable::Function fn,
                        BuiltinTable::Failure failure = BuiltinTable::Failure()) {
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(name), std::move(fn), std::move(failure));
    };
    add("eye", &evaluateEye);
    add("zeros", &evaluateZeros);
    add("ones", &evaluateOnes);
    add("rand", &evaluateRand);
    add("randn", &evaluateRandn);
    add("true", [](NVRExpressionEvaluator&, const Args& args) { return dimensionFamily(Fill::True, args); });
    add("false", [](NVRExpressionEvaluator&, const Args& args) { return dimensionFamily(Fill::False, args); });
    add("linspace", &evaluateLinspace);
    add("size", &evaluateSize);
    add("length", &evaluateLength);
    add("transpose", &evaluateTranspose);
    // t is only another name of transpose: alone, with nothing to transpose,
    // it is a name nothing defines.
    add("t", [](NVRExpressionEvaluator& ev, const Args& args) {
        if (args.isEmpty())
            return makeResult(GeneralError, NVRExpressionEvaluator::undefinedMessage(QStringLiteral("t")));
        return evaluateTranspose(ev, args);
    });
    add("inv", &evaluateInv, {"MatrixBuiltins", QT_TRANSLATE_NOOP("MatrixBuiltins", "求逆失败: %1")});
    add("det", &evaluateDet, {"MatrixBuiltins", QT_TRANSLATE_NOOP("MatrixBuiltins", "行列式计算失败: %1")});
    add("trace", &evaluateTrace, {"MatrixBuiltins", QT_TRANSLATE_NOOP("MatrixBuiltins", "迹计算失败: %1")});
    add("eig", &evaluateEigenvalues, {"MatrixBuiltins", QT_TRANSLATE_NOOP("MatrixBuiltins", "特征值计算失败: %1")});
}

Result MatrixBuiltins::evaluateEye(NVRExpressionEvaluator&, const Args& args)
{
    return dimensionFamily(Fill::Eye, args);
}

Result MatrixBuiltins::evaluateZeros(NVRExpressionEvaluator&, const Args& args)
{
    return dimensionFamily(Fill::Zeros, args);
}

Result MatrixBuiltins::evaluateOnes(NVRExpressionEvaluator&, const Args& args)
{
    return dimensionFamily(Fill::Ones, args);
}

Result MatrixBuiltins::constantArray(const Args& args, double value)
{
    return filledArray(Fill::Ones, args, args.size(), value);
}

Result MatrixBuiltins::evaluateRand(NVRExpressionEvaluator&, const Args& args)
{
    return dimensionFamily(Fill::Rand, args);
}

Result MatrixBuiltins::evaluateRandn(NVRExpressionEvaluator&, const Args& args)
{
    return dimensionFamily(Fill::Randn, args);
}

Result MatrixBuiltins::evaluateLinspace(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", "linspace函数需要2-3个参数"));
    double v[3] = {0.0, 0.0, 100.0};
    std::complex<double> ends[2];
    for (int k = 0; k < args.size(); ++k) {
        const Result& r = args.value(k);
        if (k < 2 && !scalarOf(r, &ends[k]))
            return makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", "linspace的两端必须是标量"));
        v[k] = k < 2 ? ends[k].real() : numberOf(r);
    }
    const double nt = std::trunc(v[2]);
    // No points (n below 1) is an empty row.
    if (nt < 1.0)
        return matrixResult(NVRMatrixDouble(1, 0));
    if (!(nt >= 1.0))
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", "linspace第三个参数必须是正整数"));
    if (nt > 100000000.0)
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", "linspace第三个参数过大: %1").arg(nt, 0, 'g', 10));
    const int n = static_cast<int>(nt);
    NVRMatrixDouble::ensureAllocatable(1, n);
    // Complex ends space both parts evenly.
    if (ends[0].imag() != 0.0 || ends[1].imag() != 0.0) {
        Eigen::MatrixXcd z(1, n);
        const std::complex<double> d = n == 1 ? 0.0 : (ends[1] - ends[0]) / double(n - 1);
        for (int i = 0; i < n; ++i)
            z(0, i) = n == 1 ? ends[1] : ends[0] + double(i) * d;
        Result out;
        out.status = Success;
        out.setValue(complexValue(z, false));
        out.valueType = valueTypeOf(out.value);
        return out;
    }
    Eigen::MatrixXd m(1, n);
    double* to = m.data();
    if (n == 1) {
        to[0] = v[1];
    } else {
        // One step, not a division per element; each element is written by
        // the same formula whichever thread takes it.
        const double start = v[0];
        const double d = (v[1] - v[0]) / (n - 1);
        ParallelElements::run(n, 1 << 18, [&](long long begin, long long end) {
            for (long long i = begin; i < end; ++i)
                to[i] = start + double(i) * d;
        });
    }
    return matrixResult(NVRMatrixDouble(std::move(m)));
}

Result MatrixBuiltins::evaluateSize(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", "size函数需要1或2个参数"));
    const Result& r = args.value(0);
    std::vector<int> dims = {1, 1};
    NVRComplexMatrix z;
    if (r.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble& m = *static_cast<const NVRMatrixDouble*>(r.value.constData());
        dims = m.shape();
        if (dims.empty())
            dims = {m.rows(), m.cols()};
    } else if (CompactText::isText(r.value)) {
        // A text is a 1 x n row of characters; the empty text '' is 0 x 0.
        const int n = static_cast<int>(CompactText::length(r.value));
        dims = {n == 0 ? 0 : 1, n};
    } else if (isComplexMatrix(r.value) && toComplexMatrix(r.value, &z)) {
        // An array's sides travel with its parts (fftn of an array).
        dims = z.real().shape();
    }
    if (args.size() == 2) {
        // size(A, dim): that one length, 1 past the last dimension.
        const QString message = QCoreApplication::translate("MatrixBuiltins", "size的维度参数必须是正整数");
        double d = 0;
        QString error;
        int dim = 0;
        if (!args.scalar(1, &d, &error) || !isNearInteger(d, &dim, 0.0) || dim < 1)
            return makeResult(ArgumentError, message);
        return doubleResult(std::size_t(dim) <= dims.size() ? dims[std::size_t(dim - 1)] : 1);
    }
    Result out;
    out.status = Success;
    out.isMultiOutput = true;
    NVRMatrixDouble row(1, static_cast<int>(dims.size()));
    for (size_t k = 0; k < dims.size(); ++k)
        row(0, static_cast<int>(k)) = dims[k];
    for (double length : lengthsAsked(dims, OutputCount::current())) {
        const QVariant one = QVariant::fromValue(NVRMatrixDouble(1, 1, length));
        out.values << one;
        out.nvrValues << NvrValue::fromQVariant(one);
        out.valueTypes << MatrixType;
    }
    out.setValue(QVariant::fromValue(std::move(row)));
    out.valueType = MatrixType;
    return out;
}

Result MatrixBuiltins::evaluateLength(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", "length函数需要恰好1个参数"));
    const Result& r = args.value(0);
    if (r.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = r.value.value<NVRMatrixDouble>();
        std::vector<int> dims = m.shape();
        if (dims.empty())
            dims = {m.rows(), m.cols()};
        int largest = 0;
        bool empty = false;
        for (int d : dims) {
            largest = std::max(largest, d);
            empty = empty || d == 0;
        }
        return doubleResult(empty ? 0.0 : largest);
    }
    if (CompactText::isText(r.value))
        return doubleResult(double(CompactText::length(r.value)));
    if (isComplexMatrix(r.value)) {
        const NVRComplexMatrix& z = *static_cast<const NVRComplexMatrix*>(r.value.constData());
        const std::vector<int>& dims = z.real().shape();
        return doubleResult(z.isEmpty() ? 0.0 : *std::max_element(dims.begin(), dims.end()));
    }
    return doubleResult(1.0);
}

Result MatrixBuiltins::evaluateTranspose(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixBuiltins", "transpose函数需要恰好1个参数"));
    const Result& r = args.value(0);
    if (r.value.metaType().id() != nvrMatrixDoubleTypeId())
        return r;
    return matrixResult(r.value.value<NVRMatrixDouble>().transpose());
}

Result MatrixBuiltins::evaluateInv(NVRExpressionEvaluator&, const Args& args)
{
    static const SquareTexts texts{QT_TRANSLATE_NOOP("MatrixBuiltins", "inv函数需要恰好1个参数"), QT_TRANSLATE_NOOP("MatrixBuiltins", "inv函数需要矩阵参数"), QT_TRANSLATE_NOOP("MatrixBuiltins", "矩阵必须是方阵才能求逆")};
    NVRMatrixDouble m;
    Result failure;
    if (!readSquare(args, texts, &m, &failure))
        return failure;
    return matrixResult(m.inverse());
}

Result MatrixBuiltins::evaluateDet(NVRExpressionEvaluator&, const Args& args)
{
    static const SquareTexts texts{QT_TRANSLATE_NOOP("MatrixBuiltins", "det函数需要恰好1个参数"), QT_TRANSLATE_NOOP("MatrixBuiltins", "det函数需要矩阵参数"),
                                   QT_TRANSLATE_NOOP("MatrixBuiltins", "矩阵必须是方阵才能计算行列式")};
    NVRMatrixDouble m;
    Result failure;
    if (!readSquare(args, texts, &m, &failure))
        return failure;
    return doubleResult(m.determinant());
}

Result MatrixBuiltins::evaluateTrace(NVRExpressionEvaluator&, const Args& args)
{
    static const SquareTexts texts{QT_TRANSLATE_NOOP("MatrixBuiltins", "trace函数需要恰好1个参数"), QT_TRANSLATE_NOOP("MatrixBuiltins", "trace函数需要矩阵参数"),
                                   QT_TRANSLATE_NOOP("MatrixBuiltins", "矩阵必须是方阵才能计算迹")};
    NVRMatrixDouble m;
    Result failure;
    if (!readSquare(args, texts, &m, &failure))
        return failure;
    return doubleResult(m.trace());
}

Result MatrixBuiltins::evaluateEigenvalues(NVRExpressionEvaluator&, const Args& args)
{
    static const SquareTexts texts{QT_TRANSLATE_NOOP("MatrixBuiltins", "eig函数需要恰好1个参数"), QT_TRANSLATE_NOOP("MatrixBuiltins", "eig函数需要矩阵参数"),
                                   QT_TRANSLATE_NOOP("MatrixBuiltins", "矩阵必须是方阵才能计算特征值")};
    NVRMatrixDouble m;
    Result failure;
    if (!readSquare(args, texts, &m, &failure))
        return failure;
    // One output asks for the eigenvalues alone: no vectors are computed.
    const bool withVectors = OutputCount::current() >= 2;
    Eigen::VectorXcd values;
    Eigen::MatrixXd vectorsRe;
    Eigen::MatrixXd vectorsIm;
    if (withVectors)
        m.complexEigen(&values, &vectorsRe, &vectorsIm);
    else
        m.complexEigen(&values, nullptr);
    // Complex eigenvalues and eigenvectors stay complex; real ones are real.
    Result out;
    out.status = Success;
    out.setValue(complexValue(Eigen::MatrixXcd(values), false));
    out.valueType = valueTypeOf(out.value);
    if (!withVectors)
        return out;
    for (const QVariant& v : {partsValue(std::move(vectorsRe), std::move(vectorsIm)), diagonalValue(values)}) {
        out.values << v;
        out.valueTypes << valueTypeOf(v);
    }
    return out;
}
