/*
 * Keeps the fixed tables of built-in names and hands out the functions registered under them. The
 * constructor fills the main table with empty entries from the name list, and registration then
 * sets a function on a known name, so a name outside the lists is refused. Look-ups by name go
 * through a small cache in each thread, and a generation counter that registration moves on makes
 * older cached answers miss. Failure wordings sit in a table of their own and are read when a
 * thrown exception is turned into a result.
 */
#include "core/BuiltinTable.h"
#include "base/LogCategories.h"
#include "core/ExceptionText.h"

#include <QCoreApplication>

#include <QHash>
#include <QLoggingCategory>

namespace {

// Every built-in name in table order; the first entry of a name decides.
const char* const kBuiltinNames =
    "eye zeros ones rand randn linspace size length transpose t inv det trace eig reshape repmat "
    "kron fliplr flipud rot90 qr svd chol lu hess asin acos atan atan2 hypot sinh cosh tanh find sub2ind "
    "ind2sub ismember ismembertol setxor intersect setdiff union unique uniquetol sort fft ifft fft2 ifft2 "
    "fftshift ifftshift fftn ifftn fftw dct idct dct2 idct2 dst idst del2 divergence curl "
    "laplacian pwelch cpsd mscohere tfestimate tfe pmtm pburg pyulear pcov pmcov rooteig pmusic "
    "peig corrmtx convmtx convmtx2 conv filter hamming blackman quad trapz diff gradient cumsum "
    "cumprod cummax cummin integral mean std var median mode min max sum prod movmedian movstd "
    "movvar movmax movmin movmad movprod bounds rescale smoothdata fillmissing rmmissing corrcoef "
    "cov hist quantile prctile mod rem norm dot cross subspace rank cond pinv polyeig condeig "
    "spsolve spcg spbicg spchol diag tril triu bandwidth isbanded istril istriu isdiag numel ndims "
    "normalize horzcat vertcat cat squeeze permute ipermute circshift isnan isinf isfinite isempty "
    "isequal any all blkdiag double logical islogical true false int32 char string strcat strcmp tic toc pi e inf nan "
    "logspace magic pascal hilb invhilb hankel toeplitz vander hadamard wilkinson gallery rosser "
    "compan expm logm sqrtm funm schur qz balance ordschur ldl eigs svds normest condest issymmetric isposdef "
    "ishermitian disp sprintf num2str colon clear who whos exist class isa randi randperm "
    "accumarray findgroups splitapply flip isscalar isvector ismatrix isreal isnumeric isrow "
    "iscolumn issorted issortedrows meshgrid shiftdim repelem xor power complex realsqrt nthroot pow2 "
    "expm1 strcmpi strncmp strfind strrep strtrim upper lower interp1 polyfit polyval polyvalm deconv poly "
    "residue mldivide \\ lyap sylvester linprog fminbnd fminsearch fminunc fmincon fzero fsolve "
    "lsqcurvefit lsqnonlin lsqlin lsqnonneg lsqminnorm quadprog intlinprog fgoalattain fminimax "
    "fseminf optimset optimget sparse nnz spdensity speye spdiags sprand sprandn full nonzeros interp2 spline "
    "smooth findpeaks medfilt1 fprintf str2num str2double input deblank strjust datetime duration "
    "calendarduration years months days hours minutes seconds now clock date datestr datenum "
    "datevec cputime timeit pause sortrows histcounts ismissing hilbert error warning gamma gammaln erf "
    "erfc erfinv erfcinv beta besselj bessely besseli besselk ode45 ode23 odeset hann struct isfield contains startswith endswith";

// Each of these names also stands in the main list; the constructor relies on that when it marks
// their entries, since indexing the hash with an unknown name would add one.
const char* const kSignalNames =
    "fft ifft fft2 ifft2 fftshift ifftshift fftn ifftn fftw dct idct dct2 idct2 dst idst del2 "
    "divergence curl laplacian conv filter hamming blackman hilbert hann";

// None of these names is in the main list. They get an entry only once a function is registered,
// so until then a look-up of one finds nothing.
const char* const kFallbackNames =
    "sin cos exp log sqrt tan abs ceil floor round fix sign log10 log2 reallog log1p realpow real imag conj "
    "angle sec csc cot asec acsc acot sech csch coth asinh acosh atanh asech acsch acoth asind acosd atand "
    "asecd acscd acotd";

}  // namespace

BuiltinTable& BuiltinTable::instance()
{
    static BuiltinTable table;
    return table;
}

BuiltinTable::BuiltinTable()
{
    for (const QString& name : names())
        m_entries.insert(name, Entry());
    // Must come after the loop above: inserting a fresh entry later would wipe the mark.
    for (const QString& name : signalNames())
        m_entries[name].signal = true;
}

// Registers or replaces a function; the name is taken in any case and stored in lower case, so
// "startsWith" lands on "startswith". False means that nothing was changed.
bool BuiltinTable::add(const QString& name, Function function, Failure failure)
{
    const QString lower = name.toLower();
    if (!function) {
        qCWarning(lcCore) << "Built-in registered without a function:" << name;
        return false;
    }
    auto it = m_entries.find(lower);
    if (it != m_entries.end()) {
        it->function = std::move(function);
        // The comparison form went with the function just replaced, so it is dropped; one for the
        // new function has to be added after this call.
        it->comparisonForm = nullptr;
        it->comparisons = 0;
    } else if (fallbackNames().contains(lower)) {
        Entry entry;
        entry.function = std::move(function);
        m_fallback.insert(lower, std::move(entry));
    } else {
        qCWarning(lcCore) << "Built-in name outside the name table:" << name;
        return false;
    }
    // A registration without a failure also removes the one left by an earlier registration of the
    // name.
    if (failure.isSet())
        m_failures.insert(lower, std::move(failure));
    else
        m_failures.remove(lower);
    // Comes after the tables have changed, so that a look-up seeing the new number does not keep
    // an entry pointer from before; an insert into the fallback hash can move its entries.
    m_generation.fetch_add(1, std::memory_order_release);
    return true;
}

void BuiltinTable::setSignalLibrary(SignalFunction library) { m_signal = std::move(library); }

// The name must be written as in the signal list: "fft" is accepted, "FFT" is not. The generation
// stays as it is because the look-up caches hold entries, not failures.
bool BuiltinTable::setSignalFailure(const QString& name, Failure failure)
{
    if (!signalNames().contains(name))
        return false;
    if (failure.isSet())
        m_failures.insert(name, std::move(failure));
    else
        m_failures.remove(name);
    return true;
}

namespace {

// The table's key of a name as written: the name itself, save the names
// whose usual spelling has capitals.
QString keyOf(const QString& name)
{
    // Look-ups are case-sensitive apart from these spellings: "Inf" becomes "inf", while "INF"
    // stays as written and matches no key.
    static const QHash<QString, QString> spelled = {
        {QStringLiteral("Inf"), QStringLiteral("inf")},
        {QStringLiteral("NaN"), QStringLiteral("nan")},
        {QStringLiteral("calendarDuration"), QStringLiteral("calendarduration")},
        {QStringLiteral("startsWith"), QStringLiteral("startswith")},
        {QStringLiteral("endsWith"), QStringLiteral("endswith")},
    };
    const auto it = spelled.constFind(name);
    return it == spelled.constEnd() ? name : it.value();
}

}  // namespace

namespace {

// The last answers of a look-up by name, kept by the name's characters'
// address: a statement run again asks with the very name its plan holds.
// The slot holds the name, so those characters stay put; a name without
// shared data (raw data) is always hashed. `generation` moves on with every
// registration, which may move the table's entries.
template <class T>
struct RecentNames {
    struct Slot {
        QString name;
        const void* table = nullptr;
        quint64 generation = 0;
        const T* found = nullptr;
    };
    Slot kept[16];

    template <class Lookup>
    const T* find(const QString& name, const void* table, quint64 generation, Lookup&& lookup)
    {
        const bool owned = name.data_ptr().isMutable();
        // The shift drops low address bits, which alignment tends to make alike: address 0x1230
        // gives 0x123, or 291, and so slot 3 of 16. Names that share a slot replace each other,
        // which costs only another hash look-up.
        Slot& slot = kept[(reinterpret_cast<quintptr>(name.constData()) >> 4) % std::size(kept)];
        if (owned && slot.table == table && slot.generation == generation && slot.name.constData() == name.constData()
            && slot.name.size() == name.size())
            return slot.found;
        // A null answer is kept too, so an unknown name is not hashed again until the generation
        // moves.
        const T* found = lookup();
        if (owned) {
            slot.name = name;
            slot.table = table;
            slot.generation = generation;
            slot.found = found;
        }
        return found;
    }
};

}  // namespace

// Only names of the main table that already have a function qualify, and only for one or two
// comparisons; 0 or 3 gives false and leaves the entry alone.
bool BuiltinTable::addComparisonForm(const QString& name, int comparisons, ComparisonFunction form)
{
    auto it = m_entries.find(name.toLower());
    if (it == m_entries.end() || !it->isSet() || !form || comparisons < 1 || comparisons > 2)
        return false;
    it->comparisonForm = std::move(form);
    it->comparisons = comparisons;
    m_generation.fetch_add(1, std::memory_order_release);
    return true;
}

const BuiltinTable::Entry* BuiltinTable::find(const QString& name) const
{
    // One cache per thread, so its slots need no lock. All tables used in that thread share it,
    // which is why the table's address is part of the match.
    thread_local RecentNames<Entry> recent;
    return recent.find(name, this, m_generation.load(std::memory_order_acquire), [&]() -> const Entry* {
        auto it = m_entries.constFind(keyOf(name));
        return it == m_entries.constEnd() ? nullptr : &it.value();
    });
}

const BuiltinTable::Entry* BuiltinTable::findFallback(const QString& name) const
{
    thread_local RecentNames<Entry> recent;
    return recent.find(name, this, m_generation.load(std::memory_order_acquire), [&]() -> const Entry* {
        auto it = m_fallback.constFind(name);
        return it == m_fallback.constEnd() ? nullptr : &it.value();
    });
}

QString BuiltinTable::Failure::pattern() const
{
    if (wording)
        return wording();
    const QString translated = QCoreApplication::translate(context, text);
    // Filling in the name uses up the lowest-numbered marker and leaves the next for the
    // exception's text: "%1 failed: %2" with "fft" becomes "fft failed: %2".
    return name.isEmpty() ? translated : translated.arg(name);
}

const BuiltinTable::Failure* BuiltinTable::failureOf(const QString& name) const
{
    const auto it = m_failures.constFind(keyOf(name));
    return it == m_failures.constEnd() ? nullptr : &it.value();
}

EvaluationResult BuiltinTable::failed(const QString& name, const std::exception& e) const
{
    const Failure* f = failureOf(name);
    // An interruption keeps its own message even when the name has a failure wording, so a stopped
    // run is not reported as a failed function.
    if (!f || ExceptionText::isInterruption(e))
        return ExceptionText::failure(QStringLiteral("%1"), e);
    EvaluationResult r = ExceptionText::failure(f->pattern(), e);
    r.status = f->status;
    return r;
}

const QStringList& BuiltinTable::names()
{
    // Split at every single space: each piece of the literal except the last must end in one, or
    // two names would run together, and a doubled space would add an empty name.
    static const QStringList list = QString::fromLatin1(kBuiltinNames).split(u' ');
    return list;
}

const QStringList& BuiltinTable::signalNames()
{
    static const QStringList list = QString::fromLatin1(kSignalNames).split(u' ');
    return list;
}

const QStringList& BuiltinTable::fallbackNames()
{
    static const QStringList list = QString::fromLatin1(kFallbackNames).split(u' ');
    return list;
}
