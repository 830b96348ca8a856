#include "core/NVRExpressionEvaluator.h"

#include "core/EvaluatorHooks.h"
#include "core/EvaluatorScan.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_DECLARE_LOGGING_CATEGORY(lcEvaluator)

using Result = NVRExpressionEvaluator::Result;

namespace {

// Every built-in name in table order; the first entry of a name decides.
const char* const kBuiltinNames =
    "eye zeros ones rand randn linspace size length transpose t inv det trace eig reshape repmat "
    "kron fliplr flipud rot90 qr svd chol lu hess asin acos atan atan2 sinh cosh tanh find sub2ind "
    "ind2sub ismember ismembertol setxor intersect unique uniquetol sort fft ifft fft2 ifft2 "
    "fftshift ifftshift fftn ifftn fftw dct idct dct2 idct2 dst idst del2 divergence curl "
    "laplacian pwelch cpsd mscohere tfestimate tfe pmtm pburg pyulear pcov pmcov rooteig pmusic "
    "peig corrmtx convmtx convmtx2 conv filter hamming blackman quad trapz diff gradient cumsum "
    "cumprod cummax cummin integral mean std var median mode min max sum prod movmedian movstd "
    "movvar movmax movmin movmad movprod bounds rescale smoothdata fillmissing rmmissing corrcoef "
    "cov hist quantile prctile mod rem norm dot cross subspace rank cond pinv polyeig condeig "
    "spsolve spcg spbicg spchol diag tril triu bandwidth isbanded istril istriu isdiag numel ndims "
    "normalize horzcat vertcat cat squeeze permute ipermute circshift isnan isinf isfinite isempty "
    "isequal any all blkdiag double logical int32 char string strcat strcmp tic toc pi e inf nan "
    "logspace magic pascal hilb invhilb hankel toeplitz vander hadamard wilkinson gallery rosser "
    "compan expm logm sqrtm funm schur ldl eigs svds normest condest issymmetric isposdef "
    "ishermitian disp sprintf num2str colon clear who whos exist class isa randi randperm "
    "accumarray findgroups splitapply flip isscalar isvector ismatrix isreal isnumeric isrow "
    "iscolumn issorted issortedrows meshgrid shiftdim repelem xor power realsqrt nthroot pow2 "
    "expm1 strcmpi strncmp strfind strrep strtrim upper lower interp1 polyfit polyval polyvalm "
    "residue mldivide \\ lyap sylvester linprog fminbnd fminsearch fminunc fmincon fzero fsolve "
    "lsqcurvefit lsqnonlin lsqlin lsqnonneg lsqminnorm quadprog intlinprog fgoalattain fminimax "
    "fseminf optimset optimget sparse nnz spdensity speye sprand sprandn full nonzeros interp2 "
    "smooth findpeaks fprintf str2num str2double input deblank strjust datetime duration "
    "calendarduration years months days hours minutes seconds now clock date datestr datenum "
    "datevec cputime timeit pause";

const char* const kSignalNames =
    "fft ifft fft2 ifft2 fftshift ifftshift fftn ifftn fftw dct idct dct2 idct2 dst idst del2 "
    "divergence curl laplacian conv filter hamming blackman";

const char* const kPythonNames =
    "qr svd chol lu fft ifft fft2 ifft2 fftn ifftn fftw dct idct dct2 idct2 dst idst del2 "
    "divergence curl laplacian conv filter interp upsample downsample resample1 upfirdn intfilt "
    "czt goertzel dftmtx rectpuls tripuls gauspuls pulstran sawtooth square diric corrcoef cov "
    "hist plot scatter bar";

const char* const kMathFallbackNames =
    "sin cos exp log sqrt tan abs ceil floor round fix sign log10 log2 reallog log1p realpow";

}  // namespace

const QStringList& NVRExpressionEvaluator::builtinFunctionNames()
{
    static const QStringList names = QString::fromLatin1(kBuiltinNames).split(u' ');
    return names;
}

const QStringList& NVRExpressionEvaluator::pythonFunctionNames()
{
    static const QStringList names = QString::fromLatin1(kPythonNames).split(u' ');
    return names;
}

bool NVRExpressionEvaluator::isPythonFunction(const QString& name)
{
    return pythonFunctionNames().contains(name);
}

// A null method marks a name whose built-in is not part of the program yet;
// it answers status 2 so the Python fallback may try it.
const QHash<QString, NVRExpressionEvaluator::BuiltinMethod>& NVRExpressionEvaluator::builtinTable()
{
    static const QHash<QString, BuiltinMethod> table = [] {
        QHash<QString, BuiltinMethod> t;
        for (const QString& name : builtinFunctionNames()) {
            if (!t.contains(name))
                t.insert(name, nullptr);
        }
        t.insert(QStringLiteral("eye"), &NVRExpressionEvaluator::evaluateEye);
        t.insert(QStringLiteral("zeros"), &NVRExpressionEvaluator::evaluateZeros);
        t.insert(QStringLiteral("ones"), &NVRExpressionEvaluator::evaluateOnes);
        t.insert(QStringLiteral("rand"), &NVRExpressionEvaluator::evaluateRand);
        t.insert(QStringLiteral("randn"), &NVRExpressionEvaluator::evaluateRandn);
        t.insert(QStringLiteral("linspace"), &NVRExpressionEvaluator::evaluateLinspace);
        t.insert(QStringLiteral("size"), &NVRExpressionEvaluator::evaluateSize);
        t.insert(QStringLiteral("length"), &NVRExpressionEvaluator::evaluateLength);
        t.insert(QStringLiteral("transpose"), &NVRExpressionEvaluator::evaluateTranspose);
        t.insert(QStringLiteral("t"), &NVRExpressionEvaluator::evaluateTranspose);
        t.insert(QStringLiteral("inv"), &NVRExpressionEvaluator::evaluateInv);
        t.insert(QStringLiteral("det"), &NVRExpressionEvaluator::evaluateDet);
        t.insert(QStringLiteral("trace"), &NVRExpressionEvaluator::evaluateTrace);
        t.insert(QStringLiteral("eig"), &NVRExpressionEvaluator::evaluateEigenvalues);
        return t;
    }();
    return table;
}

Result NVRExpressionEvaluator::unsupportedFunction(const QString& name, const QList<QString>& args)
{
    Q_UNUSED(args);
    return makeResult(Unsupported, tr("Unknown function: %1").arg(name.toLower()));
}

Result NVRExpressionEvaluator::evaluateFunction(const QString& name, const QList<QString>& args)
{
    try {
        const QString lower = name.toLower();
        const auto& table = builtinTable();
        auto it = table.constFind(lower);
        if (it == table.constEnd())
            return evaluateMathFunction(lower, args);
        static const QStringList signalNames = QString::fromLatin1(kSignalNames).split(u' ');
        if (signalNames.contains(lower))
            return routeToSignalLibrary(name, args);
        if (!it.value())
            return unsupportedFunction(name, args);
        return (this->*it.value())(args);
    } catch (const std::bad_alloc&) {
        return makeResult(ComputationError, tr("Out of memory in %1").arg(name));
    } catch (const std::exception& e) {
        return makeResult(ComputationError, QString::fromUtf8(e.what()));
    }
}

Result NVRExpressionEvaluator::evaluateMathFunction(const QString& lowerName, const QList<QString>& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, tr("%1 function requires at least 1 parameter").arg(lowerName));
    // The element-wise mathematics built-ins join the program with the
    // elementary-function library; until then they are unsupported here.
    return makeResult(Unsupported, tr("Unknown function: %1").arg(lowerName));
}

Result NVRExpressionEvaluator::routeToSignalLibrary(const QString& name, const QList<QString>& args)
{
    return unsupportedFunction(name, args);
}

Result NVRExpressionEvaluator::callWithPythonFallback(const QString& name, const QList<QString>& args)
{
    Result r = evaluateFunction(name, args);
    if (r.status != Unsupported || !isPythonFunction(name) || !EvaluatorHooks::hasPythonFallback())
        return r;
    qCDebug(lcEvaluator) << "🐍 尝试Python fallback for:" << name;
    return EvaluatorHooks::callPythonFallback(this, name, args);
}

QString NVRExpressionEvaluator::extractFunctionName(const QString& text) const
{
    static const QRegularExpression re(QStringLiteral("(\\w+)\\s*\\("));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

QList<QString> NVRExpressionEvaluator::extractFunctionArguments(const QString& text) const
{
    static const QRegularExpression re(QStringLiteral("(\\w+)\\s*\\("));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return {};
    const int open = m.capturedEnd() - 1;
    const int close = EvaluatorScan::matchingClose(text, open);
    if (close < 0)
        return {};
    const QString inner = text.mid(open + 1, close - open - 1);
    if (inner.trimmed().isEmpty())
        return {};
    return splitArguments(inner);
}

QList<QString> NVRExpressionEvaluator::parseFunctionArguments(const QString& text) const
{
    return extractFunctionArguments(text);
}

Result NVRExpressionEvaluator::evaluateWithAntlr(const QString& text)
{
    if (!hasGrammarEvaluator())
        return makeResult(GeneralError, tr("ANTLR evaluator not initialized"));
    QVariant value;
    QString error;
    if (!runGrammar(text, value, error))
        return makeResult(GeneralError, error);
    Result r;
    r.status = Success;
    if (value.metaType().id() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        NVRMatrixDouble m(list.isEmpty() ? 0 : 1, list.size());
        for (int k = 0; k < list.size(); ++k)
            m(0, k) = list.at(k).toDouble();
        r.setValue(QVariant::fromValue(std::move(m)));
        r.valueType = MatrixType;
        return r;
    }
    r.setValue(value);
    const int id = value.metaType().id();
    if (id == nvrComplexTypeId())
        r.valueType = ComplexType;
    else if (id == nvrMatrixDoubleTypeId())
        r.valueType = MatrixType;
    else if (id == QMetaType::QString)
        r.valueType = StringType;
    else
        r.valueType = DoubleType;
    return r;
}
