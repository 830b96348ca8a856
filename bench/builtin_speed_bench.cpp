// The speed table: every name of the built-in table at a large size typed
// into the real command window (offscreen, wired like the main window),
// each beside the same work in numpy/scipy timed by /usr/bin/python3
// beside it. Rows are generated from the built-in table (core/BuiltinTable)
// in its order, each name with the recipes below and in BuiltinSpeedRows,
// then the operators and commands the recipes also time. A name with no
// numpy peer (a clock, a prompt, printing) is typed and says so instead of
// a ratio. Prints one line per row with both times and the ratio, then the
// names of the table without a row and the rows above 1.5.
//
//   build/bench/builtin_speed_bench [--benchmark_filter=REGEX]
//
// The machine the table runs on may be shared: a row's two sides are timed
// in alternating turns of a few calls each, so a load that comes and goes
// falls on both, and each side keeps the median of its single calls. Rows
// of threaded BLAS work let the other side's threads settle before a turn.
#include "BenchCore.h"
#include "BenchPython.h"
#include "BenchTiming.h"
#include "BenchWindow.h"
#include "BuiltinSpeedRows.h"

#include "commands/CommandRegistry.h"
#include "core/BuiltinTable.h"
#include "ui/NVRConsoleWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Both sides: vectors of 10^6, matrices of 1000 x 1000 (300 where the work
// is cubic with a large constant).
const char* const kTypedSetup =
    "x = rand(1, 1000000); y = rand(1, 1000000); A = rand(1000); B = rand(1000); b = rand(1000, 1); "
    "S = A'*A + 1000*eye(1000); C = rand(300); v = round(x*1000);";
const char* const kPythonSetup =
    "import numpy as np, scipy, scipy.linalg, scipy.signal, scipy.ndimage, scipy.integrate, scipy.io, scipy.sparse, scipy.fft\n"
    "x = np.random.rand(1000000); y = np.random.rand(1000000)\n"
    "A = np.random.rand(1000, 1000); B = np.random.rand(1000, 1000); b = np.random.rand(1000, 1)\n"
    "S = A.T @ A + 1000*np.eye(1000); C = np.random.rand(300, 300); v = np.round(x*1000)\n"
    "xs = np.arange(1.0, 1001.0); ys = np.sin(xs); xq = np.linspace(1, 1000, 1000000)\n"
    "h = scipy.signal.windows.hamming(222222)\n"
    "import re\ns = 'ab cd ' * 1000000; t = 'ab cd ' * 1000000\n"
    "import scipy.optimize, scipy.special, math, datetime\n"
    "xb = x[:100000]*10; sx = np.sort(x); xc = x.copy(); vi = v.astype(np.int32)\n";

const char* const kTexts =
    "s = repmat('ab cd ', 1, 1e6); t = repmat('ab cd ', 1, 1e6);";

std::vector<Recipe> mainRecipes()
{
    return {
        // elementary
        {"sin", "elementary", "z = sin(x);", "np.sin(x)"},
        {"exp", "elementary", "z = exp(x);", "np.exp(x)"},
        {"sqrt", "elementary", "z = sqrt(x);", "np.sqrt(x)"},
        {"abs", "elementary", "z = abs(x - 0.5);", "np.abs(x - 0.5)"},
        {"round", "elementary", "z = round(x*10);", "np.round(x*10)"},
        {"mod", "elementary", "z = mod(x, 0.3);", "np.mod(x, 0.3)"},
        {"power", "elementary", "z = x.^2;", "x**2"},
        {"plus", "elementary", "z = x + y;", "x + y"},
        // matrices
        {"zeros", "matrices", "z = zeros(2000, 2000);", "np.zeros((2000, 2000))"},
        {"ones", "matrices", "z = ones(2000, 2000);", "np.ones((2000, 2000))"},
        {"eye", "matrices", "z = eye(2000);", "np.eye(2000)"},
        // the same typed as commands: the value goes to "ans", a size label is printed
        {"zeros", "matrices", "zeros 2000 2000", "np.zeros((2000, 2000))"},
        {"ones", "matrices", "ones 2000 2000", "np.ones((2000, 2000))"},
        {"eye", "matrices", "eye 2000", "np.eye(2000)"},
        {"rand", "matrices", "rand 1000", "np.random.rand(1000, 1000)"},
        // a long range
        {"colon", "language", "z = 1:1e7;", "np.arange(1.0, 1e7 + 1)"},
        {"colon", "language", "z = 0:0.5:5e6;", "np.arange(0, 5e6 + 0.5, 0.5)"},
        {"rand", "matrices", "z = rand(1000);", "np.random.rand(1000, 1000)"},
        {"linspace", "matrices", "z = linspace(0, 1, 1000000);", "np.linspace(0, 1, 1000000)"},
        {"reshape", "matrices", "z = reshape(x, 1000, 1000);", "np.reshape(x, (1000, 1000), order='F').copy()"},
        // numpy's A is row-major: its contiguous flattening is one copy, as x(:) is here
        {"colon index", "matrices", "y = A(:);", "A.reshape(-1).copy()"},
        {"repmat", "matrices", "z = repmat(A, 2, 2);", "np.tile(A, (2, 2))"},
        {"kron", "matrices", "z = kron(ones(100), ones(100));", "np.kron(np.ones((100, 100)), np.ones((100, 100)))"},
        {"transpose", "matrices", "z = A';", "A.T.copy()"},
        {"fliplr", "matrices", "z = fliplr(A);", "np.fliplr(A).copy()"},
        {"circshift", "matrices", "z = circshift(x, 5);", "np.roll(x, 5)"},
        {"horzcat", "matrices", "z = [A B];", "np.hstack((A, B))"},
        {"diag", "matrices", "z = diag(b);", "np.diag(b.ravel())"},
        // search and sets
        {"find", "search", "k = find(x > 0.5);", "np.flatnonzero(x > 0.5)"},
        {"sort", "statistics", "z = sort(x);", "np.sort(x)"},
        {"unique", "sets", "z = unique(v);", "np.unique(v)"},
        {"ismember", "sets", "z = ismember(v, 1:500);", "np.isin(v, np.arange(1, 501))"},
        {"intersect", "sets", "z = intersect(v, v + 500);", "np.intersect1d(v, v + 500)"},
        {"union", "sets", "z = union(v, v + 500);", "np.union1d(v, v + 500)"},
        {"setdiff", "sets", "z = setdiff(v, v + 500);", "np.setdiff1d(v, v + 500)"},
        {"unique", "sets", "[z, i, j] = unique(v);", "np.unique(v, return_index=True, return_inverse=True)"},
        {"ismember", "sets", "z = ismember(v, 1:2:1000);", "np.isin(v, np.arange(1, 1000, 2))"},
        // statistics
        {"sum", "statistics", "z = sum(x);", "np.sum(x)"},
        {"mean", "statistics", "z = mean(x);", "np.mean(x)"},
        {"std", "statistics", "z = std(x);", "np.std(x, ddof=1)"},
        {"median", "statistics", "z = median(x);", "np.median(x)"},
        {"max", "statistics", "z = max(x);", "np.max(x)"},
        {"cumsum", "statistics", "z = cumsum(x);", "np.cumsum(x)"},
        {"quantile", "statistics", "z = quantile(x, 0.3);", "np.quantile(x, 0.3)"},
        {"histcounts", "statistics", "z = histcounts(x, 10);", "np.histogram(x, 10)"},
        {"corrcoef", "statistics", "z = corrcoef(x, y);", "np.corrcoef(x, y)"},
        {"movmean", "statistics", "z = movmean(x, 50);", "scipy.ndimage.uniform_filter1d(x, 50)"},
        {"movmean", "statistics", "z = movmean(1:200000, 50000);",
         "scipy.ndimage.uniform_filter1d(np.arange(1.0, 200001.0), 50000, mode='nearest')"},
        {"movmedian", "statistics", "z = movmedian(x, 5);", "scipy.ndimage.median_filter(x, 5)"},
        {"movmax", "statistics", "z = movmax(x, 50);", "scipy.ndimage.maximum_filter1d(x, 50)"},
        // calculus
        {"trapz", "calculus", "z = trapz(x);", "np.trapz(x)"},
        {"cumtrapz", "calculus", "z = cumtrapz(x);", "scipy.integrate.cumulative_trapezoid(x, initial=0)"},
        {"diff", "calculus", "z = diff(x);", "np.diff(x)"},
        {"gradient", "calculus", "z = gradient(x);", "np.gradient(x)"},
        {"interp1", "calculus", "z = interp1(xs, ys, xq);", "np.interp(xq, xs, ys)",
         "xs = 1:1000; ys = sin(xs); xq = linspace(1, 1000, 1000000);"},
        // linear algebra
        {"mtimes", "linalg", "z = A*B;", "A @ B"},
        {"mldivide", "linalg", "z = A\\b;", "np.linalg.solve(A, b)"},
        {"inv", "linalg", "z = inv(A);", "np.linalg.inv(A)"},
        {"det", "linalg", "z = det(A);", "np.linalg.det(A)"},
        {"lu", "linalg", "[L, U, P] = lu(A);", "scipy.linalg.lu(A)"},
        {"qr", "linalg", "[Q, R] = qr(A);", "np.linalg.qr(A)"},
        {"chol", "linalg", "z = chol(S);", "np.linalg.cholesky(S)"},
        {"eig", "linalg", "e = eig(C);", "np.linalg.eigvals(C)"},
        {"eig", "linalg", "eig C", "np.linalg.eigvals(C)"},
        {"svd", "linalg", "s = svd(C);", "np.linalg.svd(C, compute_uv=False)"},
        {"norm", "linalg", "z = norm(C);", "np.linalg.norm(C, 2)"},
        {"pinv", "linalg", "z = pinv(C);", "np.linalg.pinv(C)"},
        {"expm", "linalg", "z = expm(C/100);", "scipy.linalg.expm(C/100)"},
        // polynomials
        {"polyfit", "polynomials", "p = polyfit(x, y, 3);", "np.polyfit(x, y, 3)"},
        {"polyval", "polynomials", "z = polyval([1 2 3 4], x);", "np.polyval([1, 2, 3, 4], x)"},
        {"roots", "polynomials", "r = roots(1:101);", "np.roots(np.arange(1.0, 102.0))"},
        // signal
        {"conv", "signal", "z = conv(x, [1 2 3 4 5]);", "np.convolve(x, [1, 2, 3, 4, 5])"},
        {"filter", "signal", "z = filter([1 2 1], [1 -0.5 0.25], x);", "scipy.signal.lfilter([1, 2, 1], [1, -0.5, 0.25], x)"},
        {"hamming", "signal", "w = hamming(1000000);", "scipy.signal.windows.hamming(1000000)"},
        {"medfilt1", "signal", "z = medfilt1(x, 3);", "scipy.signal.medfilt(x, 3)"},
        {"medfilt1", "signal", "z = medfilt1(x, 101);", "scipy.signal.medfilt(x, 101)"},
        {"pwelch", "signal", "p = pwelch(x);",
         "scipy.signal.welch(x, fs=2*np.pi, window=h, noverlap=111111, nfft=262144, detrend=False)"},
        {"fft", "signal", "z = fft(x);", "np.fft.fft(x)"},
        {"ifft", "signal", "z = ifft(x);", "np.fft.ifft(x)"},
        {"fft2", "signal", "z = fft2(A);", "np.fft.fft2(A)"},
        {"fftn", "signal", "z = fftn(A);", "np.fft.fftn(A)"},
        {"dct", "signal", "z = dct(x);", "scipy.fft.dct(x, type=2, norm='ortho')"},
        {"idct", "signal", "z = idct(x);", "scipy.fft.idct(x, type=2, norm='ortho')"},
        {"dst", "signal", "z = dst(x);", "scipy.fft.dst(x, type=1) / 2.0"},
        {"dct2", "signal", "z = dct2(A);", "scipy.fft.dctn(A, type=2, norm='ortho')"},
        // sparse
        {"sparse", "matrices", "z = sparse(A);", "scipy.sparse.csc_matrix(A)"},
        // files: a coordinate Matrix Market file of 10^6 entries
        {"spload", "files", "z = spload(mmfile);", "scipy.io.mmread(mmfile)"},
        // files: a CSV file of 2000 x 2000 numbers at full precision (77 MB),
        // and A written as CSV and as a coordinate Matrix Market file
        {"load", "files", "load CSVFILE;", "np.loadtxt(csvfile, delimiter=',')"},
        {"csvwrite", "files", "csvwrite('OUTCSV', A);", "np.savetxt(outcsv, A, delimiter=',', fmt='%.17g')"},
        {"spsave", "files", "spsave(A, 'OUTMTX');", "scipy.io.mmwrite(outmtx, scipy.sparse.coo_matrix(A))"},
        // strings: texts of 6 * 10^6 characters, numbers written as text
        {"strrep", "strings", "z = strrep(s, 'cd', 'xyz');", "s.replace('cd', 'xyz')", kTexts},
        {"upper", "strings", "z = upper(s);", "s.upper()", kTexts},
        {"horzcat", "strings", "z = [s t];", "s + t", kTexts},
        {"strfind", "strings", "z = strfind(s, 'cd');", "np.array([m.start() + 1.0 for m in re.finditer('cd', s)])",
         kTexts},
        {"strcmp", "strings", "z = strcmp(s, t);", "s == t", kTexts},
        {"strtrim", "strings", "z = strtrim(s);", "s.strip()", kTexts},
        {"sprintf", "strings", "z = sprintf('%.6f ', x(1:100000));", "''.join(['%.6f ' % a for a in x[:100000]])"},
        // num2str picks 5 significant digits in columns of one width
        {"num2str", "strings", "z = num2str(x(1:100000));", "'  '.join(['%9.5g' % a for a in x[:100000]])"},
        // ode: van der Pol (mu = 1) at both sides' default tolerances (RelTol
        // 1e-3, AbsTol 1e-6); the typed side also fills 3 interpolated
        // points per step (its default refine), scipy returns the steps only.
        {"ode45", "ode", "[t, Y] = ode45(@(t, y) [y(2); (1 - y(1)^2)*y(2) - y(1)], [0 100], [2; 0]);",
         "scipy.integrate.solve_ivp(lambda t, y: [y[1], (1 - y[0]**2)*y[1] - y[0]], (0, 100), [2.0, 0.0], method='RK45', rtol=1e-3, atol=1e-6)"},
        {"ode23", "ode", "[t, Y] = ode23(@(t, y) [y(2); (1 - y(1)^2)*y(2) - y(1)], [0 100], [2; 0]);",
         "scipy.integrate.solve_ivp(lambda t, y: [y[1], (1 - y[0]**2)*y[1] - y[0]], (0, 100), [2.0, 0.0], method='RK23', rtol=1e-3, atol=1e-6)"},
        // optimisation: the same algorithm at the same tolerances and limits
        // (Nelder-Mead from the same simplex, Brent's root to full precision,
        // Brent's minimum to 1e-6, Lawson-Hanson); linprog solves the same
        // problem to its optimum with different methods (dense simplex,
        // which takes some 900 pivots here, beside HiGHS).
        {"fminsearch", "optimisation", "p = fminsearch(@(p) 100*(p(2) - p(1)^2)^2 + (1 - p(1))^2, [-1.2 1]);",
         "scipy.optimize.fmin(lambda p: 100*(p[1] - p[0]**2)**2 + (1 - p[0])**2, [-1.2, 1], xtol=1e-6, ftol=1e-6, maxiter=200, maxfun=10**9, disp=False)"},
        // The scalar solvers take microseconds a call: a loop of 1000 calls
        // on both sides.
        {"fzero", "optimisation", "for k = 1:1000, r = fzero(@(t) cos(t) - t, [0 1]); end",
         "for k in range(1000):\n    r = scipy.optimize.brentq(lambda t: math.cos(t) - t, 0, 1, xtol=1e-300, rtol=4*np.finfo(float).eps)\n"},
        {"fminbnd", "optimisation", "for k = 1:1000, m = fminbnd(@(t) (t - 2)^2 + sin(5*t), 0, 4); end",
         "for k in range(1000):\n    m = scipy.optimize.fminbound(lambda t: (t - 2)**2 + math.sin(5*t), 0, 4, xtol=1e-6, maxfun=200)\n"},
        {"lsqnonneg", "optimisation", "z = lsqnonneg(A(:, 1:300), b);", "scipy.optimize.nnls(A[:, :300], b[:, 0])"},
        {"linprog", "optimisation",
         "z = linprog(-ones(200, 1), C(1:200, 1:200), ones(200, 1), [], [], zeros(200, 1), [], optimset('MaxIter', 1e5));",
         "scipy.optimize.linprog(-np.ones(200), A_ub=C[:200, :200], b_ub=np.ones(200), bounds=(0, None))"},
        // special: 10^6 values, the Bessel functions 10^5
        {"gamma", "special", "z = gamma(x*10);", "scipy.special.gamma(x*10)"},
        {"gammaln", "special", "z = gammaln(x*10);", "scipy.special.gammaln(x*10)"},
        {"erf", "special", "z = erf(x);", "scipy.special.erf(x)"},
        {"erfc", "special", "z = erfc(x);", "scipy.special.erfc(x)"},
        {"erfinv", "special", "z = erfinv(x);", "scipy.special.erfinv(x)"},
        {"erfcinv", "special", "z = erfcinv(x);", "scipy.special.erfcinv(x)"},
        {"beta", "special", "z = beta(x, y);", "scipy.special.beta(x, y)"},
        {"besselj", "special", "z = besselj(0, xb);", "scipy.special.jv(0, xb)", "xb = x(1:100000)*10;"},
        {"bessely", "special", "z = bessely(1, xb);", "scipy.special.yv(1, xb)", "xb = x(1:100000)*10;"},
        {"besseli", "special", "z = besseli(0, xb);", "scipy.special.iv(0, xb)", "xb = x(1:100000)*10;"},
        {"besselk", "special", "z = besselk(0, xb);", "scipy.special.kv(0, xb)", "xb = x(1:100000)*10;"},
        // types, and the conversions of elementary
        {"issorted", "types", "z = issorted(sx);", "np.all(sx[:-1] <= sx[1:])", "sx = sort(x);"},
        {"isequal", "types", "z = isequal(x, xc);", "np.array_equal(x, xc)", "xc = x + 0;"},
        {"int32", "elementary", "z = int32(x*1000);", "np.round(x*1000).astype(np.int32)"},
        {"double", "elementary", "z = double(vi);", "vi.astype(np.float64)", "vi = int32(v);"},
        {"logical", "elementary", "z = logical(v);", "v.astype(bool)"},
        // time: the functions take one date at a time, so a loop of 10^4
        // typical calls on both sides
        {"datenum", "time", "for k = 1:10000, d = datenum(2024, 3, 15, 10, 30, 0); end",
         "for k in range(10000):\n    d = datetime.datetime(2024, 3, 15, 10, 30, 0).toordinal() + 366 + (10*3600 + 30*60)/86400\n"},
        {"datestr", "time", "for k = 1:10000, s = datestr(739326.4375); end",
         "for k in range(10000):\n    s = (datetime.datetime.fromordinal(739326 - 366) + datetime.timedelta(days=0.4375)).strftime('%d-%b-%Y %H:%M:%S')\n"},
        {"datevec", "time", "for k = 1:10000, w = datevec(739326.4375); end",
         "for k in range(10000):\n    d = datetime.datetime.fromordinal(739326 - 366) + datetime.timedelta(days=0.4375)\n"
         "    w = [d.year, d.month, d.day, d.hour, d.minute, d.second]\n"},
        // workspace: the typical call, 10^4 times
        {"exist", "workspace", "for k = 1:10000, z = exist('x'); end", "for k in range(10000):\n    z = 'x' in globals()\n"},
        // language: a typed while loop of 205,022 passes
        {"while", "language", "n = 0; while n < 205022, n = n + 1; end", "n = 0\nwhile n < 205022:\n    n = n + 1\n"},
        // language: a typed for loop of 100,000 passes calling sin
        {"for", "language", "s = 0; for k = 1:100000, s = s + sin(k) * k; end",
         "import math\ns = 0\nfor k in range(1, 100001):\n    s = s + math.sin(k) * k\n"},
        // language: a result grown one element at a time, 100,000 times
        {"for", "language", "y = []; for k = 1:100000, y(k) = k; end",
         "y = []\nfor k in range(1, 100001):\n    y.append(k)\n"},
    };
}

// The main rows, then one for each name they leave out.
const std::vector<Recipe>& recipes()
{
    static const std::vector<Recipe> list = [] {
        std::vector<Recipe> all = mainRecipes();
        const std::vector<Recipe>& more = BuiltinSpeedRows::rows();
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return list;
}

QString g_matrixMarket;  // path of the bench's Matrix Market file
QString g_folder;        // where the files rows read and write lie

// A row's file names: the CSV file it reads, the files it writes.
QString withFiles(QString text)
{
    const QDir folder(g_folder);
    return text.replace(QStringLiteral("CSVFILE"), folder.filePath(QStringLiteral("big.csv")))
        .replace(QStringLiteral("OUTCSV"), folder.filePath(QStringLiteral("out.csv")))
        .replace(QStringLiteral("OUTMTX"), folder.filePath(QStringLiteral("out.mtx")));
}

// The lines typed into a row's window before its line.
QStringList windowSetup(const Recipe& r)
{
    QStringList lines{QString::fromUtf8(kTypedSetup), QStringLiteral("mmfile = '%1';").arg(g_matrixMarket)};
    if (*r.setup)
        lines << QString::fromUtf8(r.setup);
    return lines;
}

// The interpreter every row's Python side is timed in, set up once.
BenchPython* g_python = nullptr;

std::string label(const Recipe& r)
{
    return std::string(r.family) + "/" + r.line;
}

// The typed line keeps its result in the workspace while the next one is
// computed, so Python keeps its result too: a discarded result hands its
// memory, still in cache, straight to the next call.
QString heldPython(const char* statement)
{
    const QString text = QString::fromUtf8(statement);
    return text.contains(QLatin1Char('\n')) ? text : QStringLiteral("z = ") + text;
}

// 1000 x 1000 coordinate entries, every one stored.
void writeMatrixMarket(const QString& path)
{
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
    if (!f)
        return;
    std::fprintf(f, "%%%%MatrixMarket matrix coordinate real general\n1000 1000 1000000\n");
    for (int c = 1; c <= 1000; ++c)
        for (int r = 1; r <= 1000; ++r)
            std::fprintf(f, "%d %d %.17g\n", r, c, 1.0 / (r + c));
    std::fclose(f);
}

// 2000 x 2000 numbers in [0, 1) at full precision, comma-separated (77 MB).
void writeCsv(const QString& path)
{
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
    if (!f)
        return;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int r = 0; r < 2000; ++r)
        for (int c = 0; c < 2000; ++c)
            std::fprintf(f, c + 1 < 2000 ? "%.17g," : "%.17g\n", uniform(random));
    std::fclose(f);
}

struct Row {
    std::string label;
    const char* family;
    double ours = 0.0;
    double theirs = 0.0;
    std::string failure;  // what a line that did not run printed
    const char* noPeer = nullptr;  // why there is no Python side
    bool untyped = false;
};
// One row per recipe, each run once, by its place in the table's order.
std::map<int, Row> g_rows;
std::map<int, int> g_place;  // recipe index -> place

// What the window printed for the typed line when it names an error
// (commands such as spload print their progress, which is no failure).
std::string failureOf(const QString& printed, const QString& typed)
{
    QStringList lines = printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([&](const QString& l) { return l.trimmed() == QStringLiteral(">> ") + typed || l.trimmed() == typed; });
    const QString text = lines.join(QLatin1Char(' ')).trimmed();
    static const QStringList marks{QStringLiteral("Error"), QStringLiteral("Cannot"), QStringLiteral("Undefined"),
                                   QStringLiteral("failed"), QStringLiteral("错误"), QStringLiteral("失败")};
    for (const QString& mark : marks)
        if (text.contains(mark))
            return text.left(100).toStdString();
    return std::string();
}

// Rows whose work goes to OpenBLAS's threads on either side. After a call
// those threads spin for a while (2^28 cycles) before they sleep, taking
// the cores the other side's turn needs; ours also fits its BLAS threads
// to the threads it sees running, and would count numpy's spinning ones.
// Each turn of these rows waits until the other side's threads have gone
// to sleep, then makes one untimed call to wake its own (and fit ours), as
// a line typed again and again alone.
bool settles(const Recipe& r)
{
    static const std::vector<std::string> families{"linalg", "polynomials", "optimisation"};
    return std::find(families.begin(), families.end(), r.family) != families.end();
}

// Our typed line and Python's statement in alternating turns; the median
// single call of each.
BenchTiming::Sides timeSides(BenchWindow& w, const QString& typed, const QString& statement, bool settle)
{
    return BenchTiming::alternate([&] { return w.type(typed); },
                                  [&](int calls) {
                                      return statement.isEmpty() ? std::vector<double>()
                                                                 : g_python->time(statement, calls);
                                  },
                                  settle);
}

void typeRow(benchmark::State& state, int index)
{
    const Recipe& r = recipes()[std::size_t(index)];
    if (r.untyped) {
        for (auto _ : state)
            state.SetIterationTime(0.0);
        g_rows[g_place[index]] = {std::string(r.line), r.family, 0.0, 0.0, std::string(), r.noPeer, true};
        return;
    }
    BenchWindow w(windowSetup(r));
    // spload takes its file as a quoted name.
    QString typed = QString::fromUtf8(r.line);
    typed.replace(QStringLiteral("(mmfile)"), QStringLiteral("('%1')").arg(g_matrixMarket));
    typed = withFiles(typed);
    const int before = w.console()->outputText().size();
    w.type(typed);
    const std::string failure = failureOf(w.console()->outputText().mid(before), typed);
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        g_rows[g_place[index]] = {std::string(r.line), r.family, 0.0, 0.0, failure, r.noPeer};
        return;
    }
    // Each side's first call in the turns is a second call at least: a row
    // whose result is as large as memory pages handed back to the host
    // (kron's 800 MB) then times the steady state, not the first touch.
    BenchTiming::Sides sides;
    for (auto _ : state) {
        sides = timeSides(w, typed, r.noPeer ? QString() : heldPython(r.python), settles(r));
        state.SetIterationTime(sides.ours);
    }
    BenchTiming::report(state, sides.ours, sides.theirs);
    g_rows[g_place[index]] = {std::string(r.line), r.family, sides.ours, sides.theirs, std::string(), r.noPeer};
}

// The recipes of each name of the built-in table in the table's order,
// then those of the operators and commands.
std::vector<std::size_t> tableOrder()
{
    const auto& list = recipes();
    std::vector<std::size_t> order;
    std::vector<bool> placed(list.size(), false);
    for (const QString& name : BuiltinTable::names())
        for (std::size_t k = 0; k < list.size(); ++k)
            if (!placed[k] && name == QLatin1String(list[k].name)) {
                order.push_back(k);
                placed[k] = true;
            }
    for (std::size_t k = 0; k < list.size(); ++k)
        if (!placed[k])
            order.push_back(k);
    return order;
}

bool known(const QString& name)
{
    static const QStringList operators{QStringLiteral("mtimes"), QStringLiteral("plus"), QStringLiteral("power"),
                                       QStringLiteral("while"), QStringLiteral("for"), QStringLiteral("transpose"),
                                       QStringLiteral("colon"), QStringLiteral("mldivide")};
    return BuiltinTable::names().contains(name) || CommandRegistry::instance().hasCommand(name) || operators.contains(name);
}

void printTable()
{
    std::printf("\n%-12s %-44s %12s %12s %8s\n", "family", "typed line", "Nuvrel ms", "numpy ms", "ratio");
    int failed = 0;
    QStringList over;
    for (const auto& [index, r] : g_rows) {
        if (!r.failure.empty()) {
            ++failed;
            std::printf("%-12s %-44s %12s %12s %8s  %s\n", r.family, r.label.substr(0, 44).c_str(), "failed", "", "",
                        r.failure.c_str());
            continue;
        }
        if (r.noPeer) {
            std::printf("%-12s %-44s %12s %12s %8s  no peer: %s\n", r.family, r.label.substr(0, 44).c_str(),
                        r.untyped ? "not typed" : QByteArray::number(r.ours * 1e3, 'f', 3).constData(), "-", "-",
                        r.noPeer);
            continue;
        }
        const double ratio = r.theirs > 0 ? r.ours / r.theirs : 0.0;
        if (ratio > 1.5)
            over << QString::fromStdString(r.label);
        std::printf("%-12s %-44s %12.3f %12.3f %8.2f%s\n", r.family, r.label.substr(0, 44).c_str(), r.ours * 1e3,
                    r.theirs * 1e3, ratio, ratio > 1.5 ? "  > 1.5" : "");
    }
    std::printf("%lld of %zu rows above 1.5x, %d lines failed\n", static_cast<long long>(over.size()), g_rows.size(),
                failed);
    QStringList untimed;
    for (const QString& name : BuiltinTable::names()) {
        bool timed = false;
        for (const Recipe& r : recipes())
            timed = timed || name == QLatin1String(r.name);
        if (!timed)
            untimed << name;
    }
    std::printf("Names of the built-in table without a row (%lld): %s\n", static_cast<long long>(untimed.size()),
                untimed.join(QLatin1Char(' ')).toUtf8().constData());
    std::printf("Rows above 1.5x (%lld):\n", static_cast<long long>(over.size()));
    for (const QString& row : over)
        std::printf("  %s\n", row.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = BenchWindow::startApplication(argc, argv, QStringLiteral("*.debug=false"));
    CommandRegistry::instance().initialize();
    QTemporaryDir folder;
    g_matrixMarket = QDir(folder.path()).filePath(QStringLiteral("bench.mtx"));
    writeMatrixMarket(g_matrixMarket);
    g_folder = folder.path();
    writeCsv(withFiles(QStringLiteral("CSVFILE")));
    BenchPython python(QString::fromUtf8(kPythonSetup) + QString::fromUtf8(BuiltinSpeedRows::pythonSetup())
                       + QStringLiteral("mmfile = '%1'\n").arg(g_matrixMarket)
                       + withFiles(QStringLiteral("csvfile = 'CSVFILE'\noutcsv = 'OUTCSV'\noutmtx = 'OUTMTX'\n")));
    g_python = &python;
    const BenchCore::Spread spread = BenchCore::measure();
    if (spread.cores > 1) {
        std::printf("Scalar loop on each of %d cores: %.2f to %.2f ms\n", spread.cores, spread.fastest * 1e3,
                    spread.slowest * 1e3);
        if (spread.slowest > 1.15 * spread.fastest)
            std::printf("The cores differ: a scalar row's ratio depends on which cores the two sides ran on\n");
    }
    benchmark::Initialize(&argc, argv);
    const auto& list = recipes();
    const std::vector<std::size_t> order = tableOrder();
    for (std::size_t place = 0; place < order.size(); ++place) {
        const std::size_t k = order[place];
        g_place[int(k)] = int(place);
        if (!known(QString::fromLatin1(list[k].name)))
            std::fprintf(stderr, "recipe for an unknown name: %s\n", list[k].name);
        benchmark::RegisterBenchmark(label(list[k]).c_str(), [k](benchmark::State& s) { typeRow(s, int(k)); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    printTable();
    benchmark::Shutdown();
    return 0;
}
