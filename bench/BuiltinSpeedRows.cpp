/*
 * Pairs lines typed into the command window with Python statements that do comparable work, and
 * supplies the Python definitions those statements call. A row carries its name, group, typed line
 * and peer, then optionally a line typed beforehand, the reason it has no peer, and a flag.
 * Preparation takes two separate paths: the typed side gets it row by row, mostly from the
 * constants below, the Python side once from kPython, so a changed size or formula has to be
 * changed in both. Neither path defines x, y, v, A, B, C, S or b; they have to exist before a row
 * runs.
 */
#include "BuiltinSpeedRows.h"

namespace {

// Lines whose work takes microseconds run 10^4 times in a typed loop, and
// the same statement in a Python loop.
#define NVR_LOOP(body) "for k = 1:10000, " body "; end"
// The body is pasted between string literals, so it has to be a literal itself. It lands after
// four spaces, and a body of several statements must indent its later lines the same way, as the
// clear row does before its del. Both macros make 10000 passes and have to change together, or the
// ratio would compare different amounts of work. A loop that takes 10 ms stands for 1 microsecond
// a pass. Heavier statements, such as quad with 100 passes and error with 1000, write their loops
// out on both sides instead.
#define NVR_PYLOOP(body) "for k in range(10000):\n    " body "\n"

// Values some rows type before their line (the Python side defines them once).
const char* const kIndices = "ri = ceil(x*1000); ci = ceil(y*1000); ki = ceil(x*1e6);";
// Turns the 10^6 elements of A into a 1 x 1000 x 1000 array. The leading dimension of 1 gives
// squeeze something to remove, and permute with [3 2 1] makes 1000 x 1000 x 1 of it. kPython
// reshapes with order="F" so that the elements fall in the same column-major places, and its axes
// count from 0, which turns [3 2 1] into (2, 1, 0). The peers end in copy() because NumPy would
// otherwise return a view and move no data.
const char* const kSlab = "D = reshape(A, 1, 1000, 1000);";
// Rounding rand*10 leaves the 11 values 0 to 10, so three columns allow at most 11^3 = 1331
// different rows among the 100000. Ties in the first column are therefore certain, and the sort
// has to look at the later ones. Rs is the sorted copy for issortedrows: no early pair out of
// order can end that check. In the peer, lexsort takes its last key as the main one, hence the
// reversed R.T[::-1], which puts the first column last.
const char* const kRows = "R = round(rand(100000, 3)*10); Rs = sortrows(R);";
// Puts NaN at elements 1, 11, 21 and so on, a tenth of the vector, in a copy so that x keeps its
// values for other rows. The first element is a gap with nothing before it, so a fill from the
// previous value has to cope with that. The peer does it by index: a gap counts as 0 and the
// running maximum carries the last good index on. At zero-based index 10 that gives 9, while index
// 0 stays 0 and its NaN remains.
const char* const kGaps = "xn = x; xn(1:10:end) = NaN;";
// Each matrix holds 100000 vectors of three components, one per column, so cross has to work along
// the first dimension, the one of length 3. The peer states axis=0 for that reason: np.cross takes
// the last axis by default, which here has length 100000 and is no vector of two or three
// components. Both sides draw their own random numbers, so shape and amount of work agree but the
// results do not, and they cannot be compared value by value.
const char* const kTriples = "P = rand(3, 100000); Q = rand(3, 100000);";
// C'*C has no negative eigenvalue, and adding 300 times the identity lifts each one to at least
// 300, so Sc is symmetric positive definite. The Cholesky rows need that, logm and sqrtm get a
// real result from it, and sylvester has one solution because sums of two eigenvalues are at least
// 600. For quadprog the gradient Sc*z - 1 vanishes at the minimum, so a plain solve with ones is
// the peer. The size 300 has to match C.
const char* const kPositive = "Sc = C'*C + 300*eye(300);";
// Keeps the elements of A above 0.9 and sets the others to zero; were A spread evenly over 0 to 1,
// about 100000 of its 10^6 elements would stay. kPython holds the same matrix twice, as compressed
// columns in Sp for the full row and as a dense array in Spd for the rows that scan. Spd.T makes
// NumPy's row-wise scan run down the columns: for [1 0; 2 3] it yields 1, 2, 3.
const char* const kSparse = "Sp = sparse(A .* (A > 0.9));";
// Samples 2*exp(-3t) at 1000 points without noise, so an exact fit exists at p = [2 3] with a
// residual of zero. Both sides start from [1 1], where the residual is 1 - 2 = -1 at t = 0 and
// about 0.27 at t = 1. The two rows use the data differently: lsqcurvefit receives td and yd as
// arguments, while the function given to lsqnonlin subtracts yd itself. Changing the curve here
// means changing it in kPython too.
const char* const kCurve = "td = linspace(0, 1, 1000); yd = 2*exp(-3*td);";
const char* const kGrid = "Xq = 1 + rand(1000)*999; Yq = 1 + rand(1000)*999;";
// sprintf repeats its format for each of the 100000 values, giving one long text of numbers with
// six decimals, each followed by a blank. A value of 0.25 becomes "0.250000 ", nine characters, so
// values from 0 to below 10 make 900000 characters. The row then measures parsing, since the text
// is made beforehand. kPython joins the same format over x[:100000], and split() in the peer drops
// the blank at the end without adding an empty item.
const char* const kNumbers = "sn = sprintf('%.6f ', x(1:100000));";
// Six characters repeated 10^6 times make texts of 6 million characters. s and t are equal, so a
// comparison finds no early difference to stop at, and 'zz' does not occur, so contains has to
// search to the end. The single blank at the end is what deblank removes, leaving 5999999
// characters, and it is part of the 'cd ' that endswith looks for. kPython does not define s and
// t, so the Python side needs them before these peers run.
const char* const kTexts = "s = repmat('ab cd ', 1, 1e6); t = repmat('ab cd ', 1, 1e6);";
// Makes two int32 vectors that add up to 1000 wherever v holds whole numbers. For v from 0 to 1000
// the largest product is 500*500 = 250000, far below the int32 limit of 2147483647, so overflow
// plays no part in the timing; larger values of v would need that checked again. Multiplying by
// 2.5 makes NumPy return doubles, so that peer also rounds and converts back. kPython defines wi
// but not vi, which has to exist on the Python side already.
const char* const kInt32 = "vi = int32(v); wi = int32(1000 - v);";
// The 1000 knots leave 999 intervals for 10^6 query points, about 1001 in each, so evaluation
// outweighs building the spline. The queries run in rising order from 1 to 1000, the same ends as
// the knots, so nothing is extrapolated. Both sides build the spline inside the timed statement.
// xq is a different variable from the Xq of kGrid, as case matters on both sides. kPython does not
// set xs, ys or xq, so they have to be there before the peer runs.
const char* const kSpline = "xs = 1:1000; ys = sin(xs); xq = linspace(1, 1000, 1000000);";

// Runs after something has imported np and defined the shared vectors and matrices, since its
// first statements already read them. An exception in one statement leaves the names below it
// undefined, and with them the peers that call them. Function bodies look names up when called, so
// welch2 needs h by then, not here. In aryule the transform has 2*n points so that the first p + 1
// lags do not wrap around. In band a 2000 x 2000 result with offset -1 starts at flat index 2000
// and writes 1999 elements in steps of 2001.
const char* const kPython = R"PY(
import scipy.stats, scipy.interpolate, scipy.sparse.linalg, dateutil.relativedelta
ri = np.ceil(x*1000); ci = np.ceil(y*1000); ki = np.ceil(x*1e6)
D = A.reshape((1, 1000, 1000), order="F")
R = np.round(np.random.rand(100000, 3)*10); Rs = R[np.lexsort(R.T[::-1])]
gi = np.unique(v, return_inverse=True)[1]
xn = x.copy(); xn[::10] = np.nan
P = np.random.rand(3, 100000); Q = np.random.rand(3, 100000)
Sc = C.T @ C + 300*np.eye(300)
Sp = scipy.sparse.csc_matrix(A*(A > 0.9))
# Sp's values as the typed side holds them: dense, column-major
Spd = np.asfortranarray(Sp.toarray())
td = np.linspace(0, 1, 1000); yd = 2*np.exp(-3*td)
Xq = 1 + np.random.rand(1000, 1000)*999; Yq = 1 + np.random.rand(1000, 1000)*999
sn = ''.join(['%.6f ' % a for a in x[:100000]])
st = {'a': 1, 'b': 2}
cv = np.mod(v, 26) + 97
o = {'xtol': 1e-8}
Us, Ts = scipy.linalg.schur(C)
wi = (1000 - v).astype(np.int32)
cx = np.convolve(x[:10000], [3, 2, 1])
ROSSER = [[611, 196, -192, 407, -8, -52, -49, 29], [196, 899, 113, -192, -71, -43, -8, -44],
          [-192, 113, 899, 196, 61, 49, 8, 52], [407, -192, 196, 611, 8, 44, 59, -23],
          [-8, -71, 61, 8, 411, -599, 208, 208], [-52, -43, 49, 44, -599, 411, 208, 208],
          [-49, -8, 8, 59, 208, 208, 99, -911], [29, -44, 52, -23, 208, 208, -911, 99]]
def magic4(n):
    M = np.arange(1.0, n*n + 1).reshape(n, n)
    i, j = np.ogrid[:n, :n]
    keep = ((i % 4) // 2) == ((j % 4) // 2)
    M[keep] = n*n + 1 - M[keep]
    return M
def lagged(x, p):
    return np.lib.stride_tricks.sliding_window_view(x, p + 1)[:, ::-1]
# on the typed line's grid: max(256, n) points
def arpsd(a, e, n):
    return e / np.abs(np.fft.rfft(a, max(256, n)))**2
def arburg(x, p):
    f = x[1:].copy(); b = x[:-1].copy(); a = np.ones(1); e = np.dot(x, x) / len(x)
    for m in range(p):
        k = -2*np.dot(f, b) / (np.dot(f, f) + np.dot(b, b))
        a = np.r_[a, 0] + k*np.r_[a, 0][::-1]
        e *= 1 - k*k
        f, b = (f + k*b)[1:], (b + k*f)[:-1]
    return arpsd(a, e, len(x))
def aryule(x, p):
    n = len(x); r = np.fft.irfft(np.abs(np.fft.rfft(x, 2*n))**2)[:p + 1] / n
    a = scipy.linalg.solve_toeplitz(r[:p], -r[1:p + 1])
    return arpsd(np.r_[1, a], r[0] + np.dot(a, r[1:p + 1]), n)
def arcov(x, p, both=False):
    X = lagged(x, p)
    if both:
        X = np.vstack((X, X[:, ::-1]))
    a = np.linalg.lstsq(X[:, 1:], -X[:, 0], rcond=None)[0]
    return arpsd(np.r_[1, a], 1.0, len(x))
def noise(x, p, m):
    X = np.lib.stride_tricks.sliding_window_view(x, m)
    w, V = np.linalg.eigh(X.T @ X)
    return V[:, :m - p]
def music(x, p, m):
    return 1 / np.sum(np.abs(np.fft.fft(noise(x, p, m), 256, axis=0))**2, axis=1)
def welch2(f, x, y=None):
    kw = dict(fs=2*np.pi, window=h, noverlap=111111, nfft=262144, detrend=False)
    return f(x, **kw) if y is None else f(x, y, **kw)
# spdiags' dense result: zeros with each diagonal written in place
def band(d, offsets, m, n):
    z = np.zeros((m, n)); f = z.reshape(-1)
    for k, o in enumerate(offsets):
        if o >= 0:
            L = min(m, n - o); f[o:o + L*(n + 1):n + 1] = d[k, o:o + L]
        else:
            L = min(m + o, n); f[-o*n:-o*n + L*(n + 1):n + 1] = d[k, :L]
    return z
def rosen(p):
    return 100*(p[1] - p[0]**2)**2 + (1 - p[0])**2
def goal(p):
    F = [p[0]**2 + p[1]**2, (p[0] - 2)**2 + p[1]**2]
    return scipy.optimize.minimize(lambda q: q[2], [p[0], p[1], 10.0], method='SLSQP',
        constraints=[{'type': 'ineq', 'fun': lambda q: 1 + q[2] - (q[0]**2 + q[1]**2)},
                     {'type': 'ineq', 'fun': lambda q: 1 + q[2] - ((q[0] - 2)**2 + q[1]**2)}])
def minimax():
    return scipy.optimize.minimize(lambda q: q[2], [0.0, 0.0, 10.0], method='SLSQP',
        constraints=[{'type': 'ineq', 'fun': lambda q: q[2] - ((q[0] - 1)**2 + q[1]**2)},
                     {'type': 'ineq', 'fun': lambda q: q[2] - ((q[0] + 2)**2 + q[1]**2)}])
)PY";

// The initializers go by position, so a row without a peer passes an empty peer and preparation to
// reach its reason; toc still fills the preparation with "tic;", as it needs a started clock. A
// name is no unique key: int32 has four rows. A name new to a peer has to be added to kPython,
// because the preparation text is in the typed language. Where NumPy would answer with a view, as
// for flipud or rot90, the peer adds copy() so that both sides move the data. Rows such as pmtm
// use just the first 100000 elements, and their peers slice alike.
const std::vector<Recipe> kRowsList = {
    // elementary
    {"randn", "matrices", "z = randn(1000);", "np.random.randn(1000, 1000)"},
    {"asin", "elementary", "z = asin(x);", "np.arcsin(x)"},
    {"acos", "elementary", "z = acos(x);", "np.arccos(x)"},
    {"atan", "elementary", "z = atan(x);", "np.arctan(x)"},
    {"atan2", "elementary", "z = atan2(x, y);", "np.arctan2(x, y)"},
    {"hypot", "elementary", "z = hypot(x, y);", "np.hypot(x, y)"},
    {"sinh", "elementary", "z = sinh(x);", "np.sinh(x)"},
    {"cosh", "elementary", "z = cosh(x);", "np.cosh(x)"},
    {"tanh", "elementary", "z = tanh(x);", "np.tanh(x)"},
    {"rem", "elementary", "z = rem(x, 0.3);", "np.fmod(x, 0.3)"},
    {"realsqrt", "elementary", "z = realsqrt(x);", "np.sqrt(x)"},
    {"nthroot", "elementary", "z = nthroot(x, 3);", "np.cbrt(x)"},
    {"pow2", "elementary", "z = pow2(x);", "np.exp2(x)"},
    {"expm1", "elementary", "z = expm1(x);", "np.expm1(x)"},
    {"complex", "elementary", "z = complex(x, y);", "x + 1j*y"},
    {"xor", "elementary", "z = xor(x > 0.5, y > 0.5);", "np.logical_xor(x > 0.5, y > 0.5)"},
    {"isnan", "elementary", "z = isnan(x);", "np.isnan(x)"},
    {"isinf", "elementary", "z = isinf(x);", "np.isinf(x)"},
    {"isfinite", "elementary", "z = isfinite(x);", "np.isfinite(x)"},
    {"any", "elementary", "z = any(x > 2);", "np.any(x > 2)"},
    {"all", "elementary", "z = all(x >= 0);", "np.all(x >= 0)"},
    {"true", "matrices", "z = true(2000);", "np.ones((2000, 2000), dtype=bool)"},
    {"false", "matrices", "z = false(2000);", "np.zeros((2000, 2000), dtype=bool)"},
    {"inf", "matrices", "z = inf(2000);", "np.full((2000, 2000), np.inf)"},
    {"nan", "matrices", "z = nan(2000);", "np.full((2000, 2000), np.nan)"},
    {"pi", "elementary", NVR_LOOP("z = pi"), NVR_PYLOOP("z = math.pi")},
    {"e", "elementary", NVR_LOOP("z = e"), NVR_PYLOOP("z = math.e")},
    {"char", "strings", "z = char(cv);", "cv.astype(np.uint8).tobytes().decode('ascii')", "cv = mod(v, 26) + 97;"},
    {"string", "strings", "z = string(s);", "np.str_(s)", kTexts},
    // int32: the conversion's peer is above; arithmetic that stays int32
    {"int32", "elementary", "z = vi + wi;", "vi + wi", kInt32},
    {"int32", "elementary", "z = vi .* wi;", "vi * wi", kInt32},
    {"int32", "elementary", "z = vi * 2.5;", "np.round(vi * 2.5).astype(np.int32)", kInt32},
    {"int32", "elementary", "z = vi - 7;", "vi - np.int32(7)", kInt32},
    // types: questions answered from the value's header, 10^4 times
    {"islogical", "types", NVR_LOOP("z = islogical(x)"), NVR_PYLOOP("z = x.dtype == np.bool_")},
    {"isempty", "types", NVR_LOOP("z = isempty(x)"), NVR_PYLOOP("z = x.size == 0")},
    {"isscalar", "types", NVR_LOOP("z = isscalar(x)"), NVR_PYLOOP("z = x.size == 1")},
    {"isvector", "types", NVR_LOOP("z = isvector(x)"), NVR_PYLOOP("z = x.ndim == 1")},
    {"ismatrix", "types", NVR_LOOP("z = ismatrix(A)"), NVR_PYLOOP("z = A.ndim == 2")},
    {"isreal", "types", NVR_LOOP("z = isreal(x)"), NVR_PYLOOP("z = np.isrealobj(x)")},
    {"isnumeric", "types", NVR_LOOP("z = isnumeric(x)"), NVR_PYLOOP("z = np.issubdtype(x.dtype, np.number)")},
    {"isrow", "types", NVR_LOOP("z = isrow(x)"), NVR_PYLOOP("z = x.ndim == 1")},
    {"iscolumn", "types", NVR_LOOP("z = iscolumn(b)"), NVR_PYLOOP("z = b.shape[1] == 1")},
    {"numel", "types", NVR_LOOP("z = numel(A)"), NVR_PYLOOP("z = A.size")},
    {"ndims", "types", NVR_LOOP("z = ndims(A)"), NVR_PYLOOP("z = A.ndim")},
    {"size", "matrices", NVR_LOOP("z = size(A)"), NVR_PYLOOP("z = A.shape")},
    {"length", "matrices", NVR_LOOP("z = length(A)"), NVR_PYLOOP("z = max(A.shape)")},
    {"class", "types", NVR_LOOP("z = class(x)"), NVR_PYLOOP("z = type(x).__name__")},
    {"isa", "types", NVR_LOOP("z = isa(x, 'double')"), NVR_PYLOOP("z = x.dtype == np.float64")},
    {"struct", "types", NVR_LOOP("q = struct('a', 1, 'b', 2)"), NVR_PYLOOP("q = {'a': 1, 'b': 2}")},
    {"isfield", "types", NVR_LOOP("z = isfield(st, 'a')"), NVR_PYLOOP("z = 'a' in st"), "st = struct('a', 1, 'b', 2);"},
    // matrices
    {"t", "matrices", "z = t(A);", "A.T.copy()"},
    {"trace", "matrices", "z = trace(A);", "np.trace(A)"},
    {"flipud", "matrices", "z = flipud(A);", "np.flipud(A).copy()"},
    {"flip", "matrices", "z = flip(x);", "np.flip(x).copy()"},
    {"rot90", "matrices", "z = rot90(A);", "np.rot90(A).copy()"},
    {"sub2ind", "matrices", "z = sub2ind([1000 1000], ri, ci);",
     "np.ravel_multi_index((ri.astype(np.intp) - 1, ci.astype(np.intp) - 1), (1000, 1000), order='F') + 1.0", kIndices},
    {"ind2sub", "matrices", "[r, c] = ind2sub([1000 1000], ki);",
     "np.unravel_index(ki.astype(np.intp) - 1, (1000, 1000), order='F')", kIndices},
    {"vertcat", "matrices", "z = [A; B];", "np.vstack((A, B))"},
    {"cat", "matrices", "z = cat(3, A, B);", "np.stack((A, B), axis=2)"},
    {"squeeze", "matrices", "z = squeeze(D);", "np.squeeze(D).copy()", kSlab},
    {"permute", "matrices", "z = permute(D, [3 2 1]);", "np.transpose(D, (2, 1, 0)).copy()", kSlab},
    {"ipermute", "matrices", "z = ipermute(D, [3 2 1]);", "np.transpose(D, (2, 1, 0)).copy()", kSlab},
    {"shiftdim", "matrices", "z = shiftdim(D, 1);", "np.transpose(D, (1, 2, 0)).copy()", kSlab},
    {"blkdiag", "matrices", "z = blkdiag(C, C);", "scipy.linalg.block_diag(C, C)"},
    {"logspace", "matrices", "z = logspace(0, 1, 1000000);", "np.logspace(0, 1, 1000000)"},
    {"magic", "matrices", "z = magic(1000);", "magic4(1000)"},
    {"pascal", "matrices", "z = pascal(1000);", "scipy.linalg.pascal(1000, exact=False)"},
    {"hilb", "matrices", "z = hilb(1000);", "scipy.linalg.hilbert(1000)"},
    {"invhilb", "matrices", "z = invhilb(500);", "scipy.linalg.invhilbert(500)"},
    {"hankel", "matrices", "z = hankel(1:1000);", "scipy.linalg.hankel(np.arange(1.0, 1001.0))"},
    {"toeplitz", "matrices", "z = toeplitz(1:1000);", "scipy.linalg.toeplitz(np.arange(1.0, 1001.0))"},
    {"vander", "matrices", "z = vander(x(1:1000));", "np.vander(x[:1000])"},
    {"hadamard", "matrices", "z = hadamard(1024);", "scipy.linalg.hadamard(1024, dtype=float)"},
    {"wilkinson", "matrices", "z = wilkinson(1001);",
     "np.diag(np.abs(np.arange(-500.0, 501.0))) + np.diag(np.ones(1000), 1) + np.diag(np.ones(1000), -1)"},
    {"gallery", "matrices", "z = gallery('hilb', 1000);", "scipy.linalg.hilbert(1000)"},
    {"rosser", "matrices", NVR_LOOP("z = rosser"), NVR_PYLOOP("z = np.array(ROSSER, dtype=float)")},
    {"compan", "matrices", "z = compan(1:1001);", "scipy.linalg.companion(np.arange(1.0, 1002.0))"},
    {"repelem", "matrices", "z = repelem(x, 2);", "np.repeat(x, 2)"},
    {"meshgrid", "matrices", "[X, Y] = meshgrid(1:1000, 1:1000);", "np.meshgrid(np.arange(1.0, 1001.0), np.arange(1.0, 1001.0))"},
    {"tril", "matrices", "z = tril(A);", "np.tril(A)"},
    {"triu", "matrices", "z = triu(A);", "np.triu(A)"},
    {"bandwidth", "matrices", "[lo, up] = bandwidth(A);",
     "(lambda r, c: ((r - c).max(), (c - r).max()))(*np.nonzero(A))"},
    {"isbanded", "matrices", "z = isbanded(A, 1, 1);", "not np.any(np.triu(A, 2)) and not np.any(np.tril(A, -2))"},
    {"istril", "matrices", "z = istril(A);", "not np.any(np.triu(A, 1))"},
    {"istriu", "matrices", "z = istriu(A);", "not np.any(np.tril(A, -1))"},
    {"isdiag", "matrices", "z = isdiag(A);", "np.count_nonzero(A - np.diag(np.diagonal(A))) == 0"},
    {"issymmetric", "linalg", "z = issymmetric(S);", "np.array_equal(S, S.T)"},
    {"ishermitian", "linalg", "z = ishermitian(S);", "np.array_equal(S, S.conj().T)"},
    {"isposdef", "linalg", "z = isposdef(S);", "np.linalg.cholesky(S)"},
    {"normalize", "statistics", "z = normalize(x);", "(x - x.mean()) / x.std(ddof=1)"},
    // search and sets
    {"ismembertol", "sets", "z = ismembertol(x(1:100000), y(1:100000));", "np.isin(x[:100000], y[:100000])"},
    {"setxor", "sets", "z = setxor(v, v + 500);", "np.setxor1d(v, v + 500)"},
    {"uniquetol", "sets", "z = uniquetol(x);", "np.unique(x)"},
    {"sortrows", "sets", "z = sortrows(R);", "R[np.lexsort(R.T[::-1])]", kRows},
    {"issortedrows", "sets", "z = issortedrows(Rs);", "np.all(np.lexsort(Rs.T[::-1]) == np.arange(len(Rs)))", kRows},
    {"findgroups", "sets", "g = findgroups(v);", "np.unique(v, return_inverse=True)[1] + 1"},
    {"splitapply", "sets", "z = splitapply(@sum, x, g);", "np.bincount(gi, weights=x)", "g = findgroups(v);"},
    {"accumarray", "sets", "z = accumarray(v' + 1, x');", "np.bincount(v.astype(np.intp), weights=x)"},
    {"randi", "matrices", "z = randi(100, 1000);", "np.random.randint(1, 101, (1000, 1000))"},
    {"randperm", "matrices", "z = randperm(1000000);", "np.random.permutation(1000000) + 1"},
    // statistics
    {"min", "statistics", "z = min(x);", "np.min(x)"},
    {"prod", "statistics", "z = prod(1 + x/1e6);", "np.prod(1 + x/1e6)"},
    {"var", "statistics", "z = var(x);", "np.var(x, ddof=1)"},
    {"mode", "statistics", "z = mode(v);", "scipy.stats.mode(v)"},
    {"cumprod", "statistics", "z = cumprod(1 + x/1e6);", "np.cumprod(1 + x/1e6)"},
    {"cummax", "statistics", "z = cummax(x);", "np.maximum.accumulate(x)"},
    {"cummin", "statistics", "z = cummin(x);", "np.minimum.accumulate(x)"},
    {"hist", "statistics", "z = hist(x, 10);", "np.histogram(x, 10)"},
    {"cov", "statistics", "z = cov(x, y);", "np.cov(x, y)"},
    {"prctile", "statistics", "z = prctile(x, 30);", "np.percentile(x, 30)"},
    {"bounds", "statistics", "[lo, hi] = bounds(x);", "(np.min(x), np.max(x))"},
    {"rescale", "statistics", "z = rescale(x);", "(x - x.min()) / (x.max() - x.min())"},
    {"movstd", "statistics", "z = movstd(x, 50);",
     "np.sqrt(np.maximum(scipy.ndimage.uniform_filter1d(x*x, 50) - scipy.ndimage.uniform_filter1d(x, 50)**2, 0)*50/49)"},
    {"movvar", "statistics", "z = movvar(x, 50);",
     "np.maximum(scipy.ndimage.uniform_filter1d(x*x, 50) - scipy.ndimage.uniform_filter1d(x, 50)**2, 0)*50/49"},
    {"movmin", "statistics", "z = movmin(x, 50);", "scipy.ndimage.minimum_filter1d(x, 50)"},
    {"movmad", "statistics", "z = movmad(x, 5);",
     "(lambda w: np.median(np.abs(w - np.median(w, axis=1)[:, None]), axis=1))(np.lib.stride_tricks.sliding_window_view(x, 5))"},
    {"movprod", "statistics", "z = movprod(1 + x/1e6, 50);",
     "np.exp(scipy.ndimage.uniform_filter1d(np.log(1 + x/1e6), 50)*50)"},
    {"smoothdata", "statistics", "z = smoothdata(x);", "scipy.ndimage.uniform_filter1d(x, 4)"},
    {"fillmissing", "statistics", "z = fillmissing(xn, 'previous');",
     "xn[np.maximum.accumulate(np.where(np.isnan(xn), 0, np.arange(len(xn))))]", kGaps},
    {"rmmissing", "statistics", "z = rmmissing(xn);", "xn[~np.isnan(xn)]", kGaps},
    {"ismissing", "statistics", "z = ismissing(xn);", "np.isnan(xn)", kGaps},
    // calculus
    {"quad", "calculus", "for k = 1:100, q = quad(@(t) sin(t).^2, 0, 10); end",
     "for k in range(100):\n    q = scipy.integrate.quad(lambda t: math.sin(t)**2, 0, 10)\n"},
    {"integral", "calculus", "for k = 1:100, q = integral(@(t) sin(t).^2, 0, 10); end",
     "for k in range(100):\n    q = scipy.integrate.quad(lambda t: math.sin(t)**2, 0, 10)\n"},
    {"del2", "calculus", "z = del2(A);", "scipy.ndimage.laplace(A) / 4"},
    {"divergence", "calculus", "z = divergence(A, B);", "np.gradient(A, axis=1) + np.gradient(B, axis=0)"},
    {"curl", "calculus", "z = curl(A, B);", "np.gradient(B, axis=1) - np.gradient(A, axis=0)"},
    {"laplacian", "calculus", "z = laplacian(A);", "scipy.ndimage.laplace(A)"},
    {"spline", "calculus", "z = spline(xs, ys, xq);", "scipy.interpolate.CubicSpline(xs, ys)(xq)", kSpline},
    // Bilinear at each point, A's rows along Yq: the same values
    // RegularGridInterpolator gives, in one C loop over the points with no
    // interpolator object whose method or flags choose its route.
    {"interp2", "calculus", "z = interp2(A, Xq, Yq);", "scipy.ndimage.map_coordinates(A, (Yq - 1, Xq - 1), order=1)",
     kGrid},
    // linear algebra
    {"\\", "linalg", "z = C\\b(1:300);", "np.linalg.solve(C, b[:300])"},
    {"hess", "linalg", "[Ph, H] = hess(C);", "scipy.linalg.hessenberg(C, calc_q=True)"},
    {"dot", "linalg", "z = dot(x, y);", "np.dot(x, y)"},
    {"cross", "linalg", "z = cross(P, Q);", "np.cross(P, Q, axis=0)", kTriples},
    {"subspace", "linalg", "z = subspace(A(:, 1:10), B(:, 1:10));",
     "scipy.linalg.subspace_angles(A[:, :10], B[:, :10]).max()"},
    {"rank", "linalg", "z = rank(C);", "np.linalg.matrix_rank(C)"},
    {"cond", "linalg", "z = cond(C);", "np.linalg.cond(C)"},
    // damped strongly enough that every eigenvalue is real, so the typed
    // line answers them too
    {"polyeig", "linalg", "e = polyeig(Sc(1:100, 1:100), 1000*eye(100), eye(100));",
     "np.sort(np.linalg.eigvals(np.block([[np.zeros((100, 100)), np.eye(100)], [-Sc[:100, :100], -1000*np.eye(100)]])).real)",
     kPositive},
    {"condeig", "linalg", "z = condeig(C);",
     "(lambda w, vl, vr: 1 / np.abs(np.sum(vl.conj()*vr, axis=0)))(*scipy.linalg.eig(C, left=True, right=True))"},
    {"spsolve", "sparse", "z = spsolve(Sc, b(1:300));", "scipy.sparse.linalg.spsolve(scipy.sparse.csc_matrix(Sc), b[:300])", kPositive},
    {"spcg", "sparse", "z = spcg(S, b);", "scipy.sparse.linalg.cg(S, b.ravel())"},
    {"spbicg", "sparse", "z = spbicg(S, b);", "scipy.sparse.linalg.bicg(S, b.ravel())"},
    {"spchol", "sparse", "z = spchol(Sc);", "np.linalg.cholesky(Sc)", kPositive},
    {"lyap", "linalg", "X = lyap(-Sc, C);", "scipy.linalg.solve_continuous_lyapunov(-Sc, -C)", kPositive},
    {"sylvester", "linalg", "X = sylvester(Sc, Sc, C);", "scipy.linalg.solve_sylvester(Sc, Sc, C)", kPositive},
    {"logm", "linalg", "z = logm(Sc);", "scipy.linalg.logm(Sc)", kPositive},
    {"sqrtm", "linalg", "z = sqrtm(Sc);", "scipy.linalg.sqrtm(Sc)", kPositive},
    {"funm", "linalg", "z = funm(C/100, 'exp');", "scipy.linalg.funm(C/100, np.exp)"},
    {"schur", "linalg", "[Us, Ts] = schur(C);", "scipy.linalg.schur(C)"},
    {"qz", "linalg", "[AA, BB, Qz, Zz] = qz(C, C');", "scipy.linalg.qz(C, C.T, output='complex')"},
    {"balance", "linalg", "[Tb, Bb] = balance(C);", "scipy.linalg.matrix_balance(C)"},
    {"ordschur", "linalg", "[Uo, To] = ordschur(Us, Ts, diag(Ts) > 0);",
     "scipy.linalg.schur(C, sort=lambda re, im: re > 0)", "[Us, Ts] = schur(C);"},
    {"ldl", "linalg", "[L, Dl] = ldl(Sc);", "scipy.linalg.ldl(Sc)", kPositive},
    {"eigs", "linalg", "e = eigs(S, 6);", "scipy.sparse.linalg.eigsh(S, 6, which='LM', return_eigenvectors=False)"},
    {"svds", "linalg", "s = svds(A, 6);", "scipy.sparse.linalg.svds(A, 6, return_singular_vectors=False)"},
    {"normest", "linalg", "z = normest(A);", "scipy.sparse.linalg.svds(A, 1, return_singular_vectors=False)"},
    {"condest", "linalg", "z = condest(C);", "np.linalg.cond(C, 1)"},
    {"lsqminnorm", "linalg", "z = lsqminnorm(A(:, 1:300), b);", "np.linalg.lstsq(A[:, :300], b, rcond=None)"},
    // polynomials
    {"poly", "polynomials", "z = poly(x(1:1000));", "np.poly(x[:1000])"},
    {"polyvalm", "polynomials", "z = polyvalm([1 2 3 4], C);", "((C + 2*np.eye(300)) @ C + 3*np.eye(300)) @ C + 4*np.eye(300)"},
    // a divisor whose recursion is stable, so neither side overflows
    {"deconv", "polynomials", "[q, r] = deconv(cx, [3 2 1]);", "scipy.signal.deconvolve(cx, [3, 2, 1])",
     "cx = conv(x(1:10000), [3 2 1]);"},
    {"residue", "polynomials", "for k = 1:100, [r, p, kk] = residue([1 2], [1 3 2]); end",
     "for k in range(100):\n    r = scipy.signal.residue([1, 2], [1, 3, 2])\n"},
    // signal
    {"ifft2", "signal", "z = ifft2(A);", "np.fft.ifft2(A)"},
    {"ifftn", "signal", "z = ifftn(A);", "np.fft.ifftn(A)"},
    {"fftw", "signal", "z = fftw(A);", "np.fft.fftn(A)"},
    {"fftshift", "signal", "z = fftshift(x);", "np.fft.fftshift(x)"},
    {"ifftshift", "signal", "z = ifftshift(x);", "np.fft.ifftshift(x)"},
    {"idct2", "signal", "z = idct2(A);", "scipy.fft.idctn(A, type=2, norm='ortho')"},
    {"idst", "signal", "z = idst(x);", "scipy.fft.idst(x, type=1) * 2.0"},
    {"hilbert", "signal", "z = hilbert(x);", "scipy.signal.hilbert(x)"},
    {"blackman", "signal", "w = blackman(1000000);", "scipy.signal.windows.blackman(1000000)"},
    {"hann", "signal", "w = hann(1000000);", "scipy.signal.windows.hann(1000000)"},
    {"cpsd", "signal", "p = cpsd(x, y);", "welch2(scipy.signal.csd, x, y)"},
    {"mscohere", "signal", "c = mscohere(x, y);", "welch2(scipy.signal.coherence, x, y)"},
    {"tfestimate", "signal", "c = tfestimate(x, y);", "welch2(scipy.signal.csd, x, y)[1] / welch2(scipy.signal.welch, x)[1]"},
    {"tfe", "signal", "c = tfe(x, y);", "welch2(scipy.signal.csd, x, y)[1] / welch2(scipy.signal.welch, x)[1]"},
    {"pmtm", "signal", "p = pmtm(x(1:100000));",
     "np.mean(np.abs(np.fft.rfft(scipy.signal.windows.dpss(100000, 4, 7) * x[:100000], 131072))**2, axis=0)"},
    {"pburg", "signal", "p = pburg(x, 4);", "arburg(x, 4)"},
    {"pyulear", "signal", "p = pyulear(x, 4);", "aryule(x, 4)"},
    {"pcov", "signal", "p = pcov(x, 4);", "arcov(x, 4)"},
    {"pmcov", "signal", "p = pmcov(x, 4);", "arcov(x, 4, True)"},
    {"pmusic", "signal", "p = pmusic(x(1:100000), 4);", "music(x[:100000], 4, 8)"},
    {"peig", "signal", "p = peig(x(1:100000), 4);", "music(x[:100000], 4, 8)"},
    {"rooteig", "signal", "f = rooteig(x(1:100000), 2);", "np.roots(noise(x[:100000], 4, 5)[:, 0])"},
    {"corrmtx", "signal", "X = corrmtx(x(1:100000), 10);",
     "scipy.linalg.toeplitz(np.r_[x[:100000], np.zeros(10)], np.r_[x[0], np.zeros(10)]) / np.sqrt(100000)"},
    {"convmtx", "signal", "z = convmtx(x(1:1000)', 1000);", "scipy.linalg.convolution_matrix(x[:1000], 1000)"},
    {"convmtx2", "signal", "z = convmtx2(C(1:10, 1:10), 100, 100);",
     "scipy.sparse.vstack([scipy.sparse.kron(scipy.sparse.identity(100), scipy.sparse.csr_matrix(scipy.linalg.convolution_matrix(C[:10, j], 100)), format='csr') for j in range(10)]).toarray()"},
    {"findpeaks", "signal", "[pk, lk] = findpeaks(x);", "scipy.signal.find_peaks(x)"},
    {"smooth", "signal", "z = smooth(x);", "scipy.ndimage.uniform_filter1d(x, 5)"},
    // strings
    {"strcat", "strings", "z = strcat(s, t);", "s.rstrip() + t.rstrip()", kTexts},
    {"strcmpi", "strings", "z = strcmpi(s, t);", "s.lower() == t.lower()", kTexts},
    {"strncmp", "strings", "z = strncmp(s, t, 1000000);", "s[:1000000] == t[:1000000]", kTexts},
    {"lower", "strings", "z = lower(s);", "s.lower()", kTexts},
    {"deblank", "strings", "z = deblank(s);", "s.rstrip()", kTexts},
    {"strjust", "strings", "z = strjust(s, 'right');", "' ' * (len(s) - len(s.rstrip())) + s.rstrip()", kTexts},
    {"contains", "strings", "z = contains(s, 'zz');", "'zz' in s", kTexts},
    {"startswith", "strings", "z = startswith(s, 'ab');", "s.startswith('ab')", kTexts},
    {"endswith", "strings", "z = endswith(s, 'cd ');", "s.endswith('cd ')", kTexts},
    {"str2num", "strings", "z = str2num(sn);", "np.array(sn.split(), dtype=float)", kNumbers},
    {"str2double", "strings", NVR_LOOP("z = str2double('3.14159')"), NVR_PYLOOP("z = float('3.14159')")},
    {"disp", "strings", "disp(pi)", "", "", "prints to the window"},
    {"fprintf", "strings", "fprintf('%d\\n', 7);", "", "", "prints to the window"},
    {"input", "strings", "z = input('?');", "", "", "a prompt: waits for an answer", true},
    // workspace
    {"clear", "workspace", NVR_LOOP("q = 1; clear q"), NVR_PYLOOP("q = 1\n    del q")},
    {"who", "workspace", "who", "", "", "prints the workspace"},
    {"whos", "workspace", "whos", "", "", "prints the workspace"},
    {"error", "language", "for k = 1:1000, try, error('boom'); catch, end; end",
     "for k in range(1000):\n    try:\n        raise ValueError('boom')\n    except ValueError:\n        pass\n"},
    {"warning", "language", "warning('careful');", "", "", "prints to the window"},
    // time: clocks have no peer; the rest take one value at a time
    {"tic", "time", "tic;", "", "", "a clock"},
    {"toc", "time", "z = toc;", "", "tic;", "a clock"},
    {"clock", "time", "z = clock;", "", "", "a clock"},
    {"now", "time", "z = now;", "", "", "a clock"},
    {"date", "time", "z = date;", "", "", "a clock"},
    {"cputime", "time", "z = cputime;", "", "", "a clock"},
    {"pause", "time", "pause(0);", "", "", "a clock"},
    {"timeit", "time", "z = timeit(@() sin(1));", "", "", "a clock"},
    {"datetime", "time", NVR_LOOP("d = datetime(2024, 3, 15)"), NVR_PYLOOP("d = datetime.datetime(2024, 3, 15)")},
    {"duration", "time", NVR_LOOP("d = duration(1, 30, 0)"), NVR_PYLOOP("d = datetime.timedelta(hours=1, minutes=30)")},
    {"calendarduration", "time", NVR_LOOP("d = calendarduration(1, 2, 3)"),
     NVR_PYLOOP("d = dateutil.relativedelta.relativedelta(years=1, months=2, days=3)")},
    {"years", "time", NVR_LOOP("d = years(1.5)"), NVR_PYLOOP("d = datetime.timedelta(days=365.2425*1.5)")},
    {"months", "time", NVR_LOOP("d = months(1.5)"), NVR_PYLOOP("d = dateutil.relativedelta.relativedelta(months=1)")},
    {"days", "time", NVR_LOOP("d = days(1.5)"), NVR_PYLOOP("d = datetime.timedelta(days=1.5)")},
    {"hours", "time", NVR_LOOP("d = hours(1.5)"), NVR_PYLOOP("d = datetime.timedelta(hours=1.5)")},
    {"minutes", "time", NVR_LOOP("d = minutes(1.5)"), NVR_PYLOOP("d = datetime.timedelta(minutes=1.5)")},
    {"seconds", "time", NVR_LOOP("d = seconds(1.5)"), NVR_PYLOOP("d = datetime.timedelta(seconds=1.5)")},
    // optimisation
    {"fminunc", "optimisation", "p = fminunc(@(p) 100*(p(2) - p(1)^2)^2 + (1 - p(1))^2, [-1.2 1]);",
     "scipy.optimize.minimize(rosen, [-1.2, 1], method='BFGS')"},
    {"fmincon", "optimisation", "p = fmincon(@(p) sum(p.^2), [1 1], [1 1], -1);",
     "scipy.optimize.minimize(lambda p: p @ p, [1.0, 1.0], method='SLSQP', constraints=[{'type': 'ineq', 'fun': lambda p: -1 - p[0] - p[1]}])"},
    {"fsolve", "optimisation", "z = fsolve(@(p) [p(1)^2 + p(2)^2 - 4; p(1) - p(2)], [1; 1]);",
     "scipy.optimize.fsolve(lambda p: [p[0]**2 + p[1]**2 - 4, p[0] - p[1]], [1.0, 1.0])"},
    {"lsqcurvefit", "optimisation", "p = lsqcurvefit(@(p, t) p(1)*exp(-p(2)*t), [1 1], td, yd);",
     "scipy.optimize.curve_fit(lambda t, a, k: a*np.exp(-k*t), td, yd, p0=[1.0, 1.0])", kCurve},
    {"lsqnonlin", "optimisation", "p = lsqnonlin(@(p) p(1)*exp(-p(2)*td) - yd, [1 1]);",
     "scipy.optimize.least_squares(lambda p: p[0]*np.exp(-p[1]*td) - yd, [1.0, 1.0])", kCurve},
    {"lsqlin", "optimisation", "z = lsqlin(A(:, 1:300), b, [], []);", "np.linalg.lstsq(A[:, :300], b, rcond=None)"},
    {"quadprog", "optimisation", "z = quadprog(Sc, -ones(300, 1));", "np.linalg.solve(Sc, np.ones(300))", kPositive},
    {"intlinprog", "optimisation",
     "for k = 1:100, z = intlinprog([-1 -2], [1 2], [1 1; -1 1], [4; 2], [], [], [0 0], []); end",
     "for k in range(100):\n    z = scipy.optimize.milp([-1, -2], integrality=[1, 1], constraints=scipy.optimize.LinearConstraint([[1, 1], [-1, 1]], -np.inf, [4, 2]), bounds=scipy.optimize.Bounds(0, np.inf))\n"},
    {"fgoalattain", "optimisation",
     "z = fgoalattain(@(p) [p(1)^2 + p(2)^2, (p(1) - 2)^2 + p(2)^2], [1 1], [1 1], [1 1]);", "goal([1.0, 1.0])"},
    {"fminimax", "optimisation", "z = fminimax(@(p) [(p(1) - 1)^2 + p(2)^2, (p(1) + 2)^2 + p(2)^2], [0 0]);",
     "minimax()"},
    {"fseminf", "optimisation", "z = fseminf(@(p) sum((p - 1).^2), zeros(1, 10));",
     "scipy.optimize.minimize(lambda p: np.sum((p - 1)**2), np.zeros(10))"},
    {"optimset", "optimisation", NVR_LOOP("q = optimset('TolX', 1e-8)"), NVR_PYLOOP("q = {'xtol': 1e-8}")},
    {"optimget", "optimisation", NVR_LOOP("z = optimget(o, 'TolX')"), NVR_PYLOOP("z = o['xtol']"),
     "o = optimset('TolX', 1e-8);"},
    {"odeset", "ode", NVR_LOOP("q = odeset('RelTol', 1e-6)"), NVR_PYLOOP("q = {'rtol': 1e-6}")},
    // sparse
    {"nnz", "sparse", "z = nnz(A > 0.5);", "np.count_nonzero(A > 0.5)"},
    // Sp is dense here: the peer counts the nonzeros of the dense array
    {"spdensity", "sparse", "z = spdensity(Sp);", "np.count_nonzero(Spd) / Spd.size", kSparse},
    {"speye", "sparse", "z = speye(100000);", "scipy.sparse.identity(100000, format='csc')"},
    {"sprand", "sparse", "z = sprand(2000, 2000, 0.01);", "scipy.sparse.random(2000, 2000, 0.01, format='csc')"},
    {"sprandn", "sparse", "z = sprandn(2000, 2000, 0.01);",
     "scipy.sparse.random(2000, 2000, 0.01, format='csc', data_rvs=np.random.randn)"},
    {"spdiags", "sparse", "z = spdiags(ones(2000, 3), [-1 0 1], 2000, 2000);",
     "band(np.ones((3, 2000)), [-1, 0, 1], 2000, 2000)"},  // the result is dense here: a dense band
    {"full", "sparse", "z = full(Sp);", "Sp.toarray()", kSparse},
    {"nonzeros", "sparse", "z = nonzeros(Sp);", "Spd.T[Spd.T != 0]", kSparse},  // Sp is dense here: a scan in column order
};

}  // namespace

// Returns a reference to the one table, which is filled while the program's static objects are
// initialized and lives until they are destroyed. Code in another source file that calls this from
// its own static initializer may run before that and find the vector not yet constructed; calls
// from main onward see the full table. The order of the rows is the order written above, grouped
// by the comments there.
const std::vector<Recipe>& BuiltinSpeedRows::rows() { return kRowsList; }

// Returns a pointer to a string literal, valid for the whole run and ready even during static
// initialization, unlike the table behind rows(); the caller must not free it. The text is meant
// to run once, before the first peer and after the shared variables exist. Running it again would
// draw new random values for R, P, Q, Xq and Yq.
const char* BuiltinSpeedRows::pythonSetup() { return kPython; }
