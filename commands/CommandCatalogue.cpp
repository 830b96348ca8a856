/*
 * Holds the command names as a fixed table of groups and answers lookups from it. The table is
 * built on the first call of groups(), and the other queries walk that one copy: by group, as a
 * sorted list without repeats, or as a plain count. CommandFunctionCall reads the same table to
 * decide which names can be called as functions, so an edit to a group can change how expressions
 * treat its names.
 */
#include "commands/CommandCatalogue.h"

#include <QSet>
#include <algorithm>

namespace {

// Adjacent string pieces are joined by the compiler before the split, so each piece except the
// last must end in a blank: "cotd" followed directly by "asec" would give the single name
// "cotdasec". Doubled blanks do no harm, because empty parts are skipped.
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Group order and name order both carry meaning, so new entries belong where their registration
// runs, not in alphabetical place.
QList<CommandCatalogue::Group> buildGroups()
{
    const QStringList basicMath = words("sin cos tan exp expm1 log log1p log10 log2 sqrt abs");
    const QStringList extendedMath = words(
        "sind cosd tand asin acos atan atan2 atan2d asind acosd atand sec csc cot secd cscd cotd "
        "asec acsc acot asecd acscd acotd sinh cosh tanh asinh acosh atanh sech csch coth asech "
        "acsch acoth deg2rad rad2deg sinc");
    const QStringList numericOps = words(
        "round floor ceil fix mod rem sign hypot pow pow2 nthroot realsqrt reallog realpow nextpow2");
    const QStringList constants = words("pi e inf nan eps");
    const QStringList statistical = words(
        "mean std var sum prod min max movmedian movstd movvar movmax movmin movmad movprod bounds "
        "rescale smoothdata fillmissing rmmissing");
    const QStringList arrayQuery = words("numel ndims isempty all any");
    const QStringList typeCheck = words("isnan isinf isfinite isscalar isvector ismatrix isreal");

    // The seven lists and "gradient" form one group, and the order of this chain is the order
    // namesOf returns: "gradient" comes after "nextpow2" and before "pi".
    QStringList math;
    math << basicMath << extendedMath << numericOps << QStringLiteral("gradient") << constants
         << statistical << arrayQuery << typeCheck;

    // The method texts are keys that computingNames compares exactly. If "registerPlotCommands"
    // were respelled only here, its exclusion there would no longer match and "plot" would count
    // as a computing name. A new group is likewise taken as computing unless it is added to that
    // exclusion list.
    return {
        {QStringLiteral("registerMatrixCommands"),
         words("eye zeros ones rand randi randn diag magic pascal hilb hankel toeplitz vander "
               "hadamard peaks times rdivide ldivide power length mrdivide")},
        {QStringLiteral("registerMathCommands"), math},
        {QStringLiteral("registerComplexCommands"), words("real imag conj angle complex cabs")},
        {QStringLiteral("registerMatrixOperations"),
         words("transpose ctranspose inv det rank trace size reshape")},
        {QStringLiteral("registerMatrixTransforms"), words("tril triu flipud fliplr rot90 repmat cat")},
        {QStringLiteral("registerLinearAlgebra"),
         words("eig svd qr lu chol norm cond pinv mldivide sparse speye sprand sprandn spdiags "
               "spsolve spcg spbicg spchol sparse_gen spload spsave spinfo")},
        {QStringLiteral("registerStatistics"), words("median corrcoef cov")},
        {QStringLiteral("registerP1StatisticalCommands"),
         words("cumsum cumprod cummax cummin movmean movsum mode range")},
        {QStringLiteral("registerP1DataManipulationCommands"),
         words("nnz nonzeros union intersect setdiff sortrows")},
        {QStringLiteral("registerP1PolynomialCommands"),
         words("polyder polyint roots compan poly deconv")},
        {QStringLiteral("registerP1AdvancedLinearAlgebra"),
         words("ldl sqrtm eigs svds expm logm schur hess qz ordschur ordqz balance cdf2rdf "
               "rsf2csf linsolve null orth rref")},
        {QStringLiteral("registerP1InterpolationCommands"), words("interp1 interp2")},
        {QStringLiteral("registerP2FileManagementCommands"),
         words("mkdir copyfile movefile deletefile")},
        {QStringLiteral("registerP2PlotControlCommands"), words("xlim ylim zlim close cla")},
        {QStringLiteral("registerP2ConvolutionCommands"), words("conv2 xcorr2 convn")},
        {QStringLiteral("registerVectorCommands"),
         words("linspace logspace dot cross normalize length sort unique")},
        {QStringLiteral("registerArrayManipulationCommands"),
         words("permute squeeze horzcat vertcat circshift shiftdim")},
        {QStringLiteral("registerDataAnalysisCommands"), words("find numel2")},
        {QStringLiteral("registerIOCommands"),
         words("load save csvread csvwrite dlmread dlmwrite xlsread xlswrite fprintf fscanf exist "
               "dir pwd cd")},
        {QStringLiteral("registerSymbolicCommands"),
         words("diff int solve simplify expand factor limit series subs latex topython symdiff "
               "symint define syms")},
        {QStringLiteral("registerStatisticalAnalysisCommands"),
         words("normpdf normcdf norminv random ttest ttest2 kstest chi2test fitlm regress polyfit "
               "polyval quantile prctile iqr kurtosis skewness autocorr xcorr xcov signrank "
               "ranksum")},
        {QStringLiteral("registerSignalProcessingCommands"),
         words("fft ifft fft2 ifft2 fftshift ifftshift butter cheby1 cheby2 ellip freqz besself "
               "hamming hanning rectwin blackman bartlett kaiser pwelch periodogram spectrogram "
               "filter filter2 filtfilt medfilt1 medfilt2 ordfilt2 sgolayfilt wiener2 detrend "
               "chirp randn conv resample decimate envelope fir1 fir2 hilbert")},
        {QStringLiteral("registerIntegrationCommands"),
         words("cumtrapz integral integral2 integral3 quad quadl quadgk quadv dblquad triplequad griddata")},
        {QStringLiteral("registerOptimizationCommands"),
         words("fminbnd fminsearch fminunc fsolve fzero lsqlin lsqnonneg lsqminnorm linprog")},
        {QStringLiteral("registerUtilityCommands"),
         words("help commands version clear who whos clc clearvars disp print format")},
        {QStringLiteral("registerOperatorCommands"),
         {QStringLiteral("\\"), QStringLiteral("/"), QStringLiteral("'"),
          QStringLiteral("transpose_assign")}},
        {QStringLiteral("registerPythonPackageCommands"),
         words("pip pkg install science pyenv pydiag pysetup")},
        {QStringLiteral("registerPlotCommands"),
         words("plot scatter bar hist figure subplot hold axis clf xlabel ylabel title legend "
               "grid sphere plotmode subplot_session plot_session figure_session plot3 surf mesh area stem "
               "stairs zlabel histogram scatter3 errorbar contour colormap colorbar view imagesc image imshow pcolor "
               "quiver boxplot pie")},
    };
}

} // namespace

const QList<CommandCatalogue::Group>& CommandCatalogue::groups()
{
    // A local static is initialized once, even when several threads make the first call, and the
    // returned reference stays valid for callers that loop over it.
    static const QList<Group> table = buildGroups();
    return table;
}

QStringList CommandCatalogue::namesOf(const QString& method)
{
    // The match is exact and case-sensitive, and the first group with that method wins, so a
    // second group under the same method would never be reached.
    for (const Group& g : groups()) {
        if (g.method == method)
            return g.names;
    }
    return {};
}

QStringList CommandCatalogue::allNames()
{
    // The set removes names that several groups register: "length" is in both the matrix and the
    // vector group, "randn" in both the matrix and the signal group.
    QSet<QString> seen;
    for (const Group& g : groups())
        seen.unite(QSet<QString>(g.names.begin(), g.names.end()));
    // A QSet iterates in no fixed order, so the sort is what makes the result the same from run to
    // run.
    QStringList names(seen.begin(), seen.end());
    // QString compares by character code, so the operator names come before the letters: the list
    // starts with ', / and \, then "abs".
    std::sort(names.begin(), names.end());
    return names;
}

int CommandCatalogue::registrationCount()
{
    // Repeats count each time, "length" twice for example, so this total is larger than the size
    // of allNames() and the two cannot stand in for each other.
    int count = 0;
    for (const Group& g : groups())
        count += int(g.names.size());
    return count;
}
