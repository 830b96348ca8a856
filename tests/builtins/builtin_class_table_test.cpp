// Every name of the built-in table, of the element-wise fallback and of the
// operator list, called with an int32 row, a logical row, a text row and
// empty operands of each shape (0x0, 1x0, 0x3), gives the class and size
// the language gives, or is refused where the language refuses it.
//
// The expectations are written below as a table by rule family, from the
// language's rules, not read from the code. A family row names its
// built-ins, the call form (%x stands for the operand) and what each operand
// kind gives, in the order int32, logical, text, 0x0, 1x0, 0x3:
//   "int32 1x3"   the class and size of the answer
//   "char ?"      the class; the size is not checked
//   "refused"     the call is an error
//   "-"           not asserted: the language's answer is not settled here,
//                 or is a text of several rows, which no value here holds
// A form without %x is one call, checked against the first entry.
// Names with no class behaviour of their own, and names whose class rules
// are not settled here, are listed as such, so a new built-in fails the
// coverage test until it gets a row.
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/BuiltinTable.h"
#include "core/ClassRules.h"

#include <QSet>
#include <QStringList>

#include <array>
#include <ostream>
#include <string>
#include <vector>

// A namespace of its own: the files of a unity build share one anonymous one.
namespace classtable {
namespace {

// One sort of operand. The operand is kept as source text, not as a value, so each case goes
// through the evaluator just as a typed call would.
struct Kind {
    // Goes at the end of the case label, and so into the test's name, to tell apart the cases that
    // one family row gives for the same built-in.
    const char* label;
    // Pasted into the form wherever %x stands, twice or more in forms such as %f(%x, %x). It must
    // therefore be a complete expression that can stand as an argument or beside an operator.
    const char* operand;
};

// The order is a contract with Family::gives: addCases uses one index for both arrays, so moving
// an entry here means moving a column in every table. The three filled operands are rows of three,
// so 1x3 means the size was kept and 1x1 that the row was reduced. The logical row holds one
// false, which is why find gives 1x2 and nonzeros 2x1 for it. The three empties differ because a
// reduction by column keeps the 3 of 0x3: sum gives 1x1, 1x1 and 1x3 for them.
const std::array<Kind, 6> kKinds{{{"int32", "int32([1 2 3])"},
                                  {"logical", "[true false true]"},
                                  {"text", "'abc'"},
                                  {"empty 0x0", "[]"},
                                  {"empty 1x0", "zeros(1, 0)"},
                                  {"empty 0x3", "zeros(0, 3)"}}};

// One row of a table. It stands for as many cases as it has names times operand kinds, less the
// entries marked "-". The row for real, imag and conj has four settled entries, so it gives 3 x 4
// = 12 cases.
struct Family {
    const char* rule;
    // Split at spaces by words(). A name may stand in several rows with different forms, as min
    // does with one operand, with two and with a dimension; each row adds its own cases, while the
    // coverage test counts the name once.
    const char* names;
    // The placeholders are plain text marks and not printf conversions, so other percent signs
    // pass through: in the sprintf row '%d' reaches the language untouched. Any fixed operand,
    // such as the 2 in %f(%x, 2), is written here directly.
    const char* form;
    // Entry k belongs to kKinds[k]. All six must be written out even where a form has %x and only
    // some are settled: a shorter list would leave null pointers, which addCases cannot turn into
    // a std::string. For a form without %x only entry 0 is read, and the rest are filled with "-".
    std::array<const char*, 6> gives;
};

// clang-format off
const std::vector<Family> kFamilies{
    // Element-wise maths.
    {"keeps int32, element-wise", "abs sign round fix floor ceil", "%f(%x)",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"keeps int32, parts of a number", "real imag conj", "%f(%x)",
     {"int32 1x3", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"floating-point values only", "sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh exp log log2 "
     "log10 sqrt log1p expm1 reallog realsqrt", "%f(%x)",
     {"refused", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"double from logical and text", "sec csc cot asec acsc acot sech csch coth asech acsch acoth asind acosd atand "
     "asecd acscd acotd gamma gammaln erf erfc erfinv erfcinv angle pow2", "%f(%x)",
     {"-", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"keeps int32, with a double operand", "mod rem", "%f(%x, 2)",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"keeps int32, with a double operand", "mod rem", "%f(7, %x)",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"keeps int32, with a double operand", "power", "%f(%x, 2)",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"double from logical and text, two operands", "atan2 hypot", "%f(%x, %x)",
     {"-", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"double from logical and text, two operands", "realpow nthroot", "%f(%x, 3)",
     {"-", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"the left division operator", "mldivide", "%f(2, %x)",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},

    // Reductions: one value per column; logical and text give double.
    {"sums keep int32", "sum prod", "%f(%x)",
     {"int32 1x1", "double 1x1", "double 1x1", "double 1x1", "double 1x1", "double 1x3"}},
    {"running sums keep int32", "cumsum cumprod", "%f(%x)",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"running extrema keep int32", "cummax cummin", "%f(%x)",
     {"int32 1x3", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"extrema keep int32 and logical", "min max", "%f(%x)",
     {"int32 1x1", "logical 1x1", "double 1x1", "double 0x0", "-", "-"}},
    {"extrema keep int32 and logical", "min max", "%f(%x, [], 2)",
     {"int32 1x1", "logical 1x1", "double 1x1", "-", "-", "-"}},
    {"extrema of two keep int32; logical with a double gives double", "min max", "%f(%x, 2)",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"extrema of two keep int32 and logical", "min max", "%f(%x, %x)",
     {"int32 1x3", "logical 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"the mean is double, NaN of nothing", "mean", "%f(%x)",
     {"double 1x1", "double 1x1", "double 1x1", "double 1x1", "double 1x1", "double 1x3"}},
    {"the median keeps int32, NaN of nothing", "median", "%f(%x)",
     {"int32 1x1", "-", "-", "double 1x1", "double 1x1", "double 1x3"}},
    {"counts per bin are double; a text is counted by its codes; no data is refused", "hist", "%f(%x)",
     {"double 1x10", "double 1x10", "double 1x10", "refused", "refused", "refused"}},
    {"counts per bin are double; a text is counted by its codes; no data is refused", "hist", "%f(%x, 2)",
     {"double 1x2", "double 1x2", "double 1x2", "refused", "refused", "refused"}},
    {"spreads of floating-point values only, NaN of nothing", "std var", "%f(%x)",
     {"refused", "-", "-", "double 1x1", "double 1x1", "double 1x3"}},
    {"the most frequent element keeps int32", "mode", "%f(%x)",
     {"int32 1x1", "-", "-", "double 1x1", "double 1x1", "double 1x3"}},
    {"differences keep int32", "diff", "%f(%x)",
     {"int32 1x2", "double 1x2", "double 1x2", "double 0x0", "double 1x0", "-"}},

    // Rearranging keeps every class.
    {"rearranging keeps the class", "fliplr flipud flip sort squeeze", "%f(%x)",
     {"int32 1x3", "logical 1x3", "char 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"rearranging keeps the class", "circshift", "%f(%x, 1)",
     {"int32 1x3", "logical 1x3", "char 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"rearranging keeps the class", "rot90 transpose t", "%f(%x)",
     {"int32 3x1", "logical 3x1", "-", "double 0x0", "double 0x1", "double 3x0"}},
    {"rearranging keeps the class", "permute ipermute", "%f(%x, [2 1])",
     {"int32 3x1", "logical 3x1", "-", "double 0x0", "double 0x1", "double 3x0"}},
    {"rearranging keeps the class", "reshape", "%f(%x, 1, [])",
     {"int32 1x3", "logical 1x3", "char 1x3", "double 1x0", "double 1x0", "double 1x0"}},
    {"rearranging keeps the class", "repmat", "%f(%x, 2, 1)",
     {"int32 2x3", "logical 2x3", "-", "double 0x0", "double 2x0", "double 0x3"}},
    {"rearranging keeps the class", "repmat", "%f(%x, 1, 2)",
     {"int32 1x6", "logical 1x6", "char 1x6", "double 0x0", "double 1x0", "double 0x6"}},
    {"rearranging keeps the class", "repelem", "%f(%x, 2)",
     {"int32 1x6", "logical 1x6", "char 1x6", "-", "-", "-"}},
    {"rearranging keeps the class", "horzcat", "%f(%x, %x)",
     {"int32 1x6", "logical 1x6", "char 1x6", "double 0x0", "double 1x0", "double 0x6"}},
    {"rearranging keeps the class", "vertcat", "%f(%x, %x)",
     {"int32 2x3", "logical 2x3", "-", "double 0x0", "double 2x0", "double 0x3"}},
    {"rearranging keeps the class", "cat", "%f(1, %x, %x)",
     {"int32 2x3", "logical 2x3", "-", "double 0x0", "double 2x0", "double 0x3"}},
    {"rearranging keeps the class", "cat", "%f(2, %x, %x)",
     {"int32 1x6", "logical 1x6", "char 1x6", "double 0x0", "double 1x0", "double 0x6"}},
    {"the distinct elements keep the class", "unique", "%f(%x)",
     {"int32 1x3", "logical 1x2", "char 1x3", "-", "-", "-"}},
    {"rows in order keep the class", "sortrows", "%f(%x)",
     {"int32 1x3", "-", "char 1x3", "-", "-", "-"}},
    {"triangles keep the class", "tril triu", "%f(%x)",
     {"int32 1x3", "logical 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"a diagonal keeps the class", "diag", "%f(%x)",
     {"int32 3x3", "-", "-", "double 0x0", "-", "-"}},
    {"full storage keeps the class", "full", "%f(%x)",
     {"int32 1x3", "logical 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"the nonzero elements keep the class", "nonzeros", "%f(%x)",
     {"int32 3x1", "logical 2x1", "-", "double 0x1", "double 0x1", "double 0x1"}},
    {"halves swapped keep the class", "fftshift ifftshift", "%f(%x)",
     {"int32 1x3", "logical 1x3", "char 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"set combinations keep the class", "union intersect", "%f(%x, %x)",
     {"int32 1x3", "logical 1x2", "char 1x3", "-", "-", "-"}},
    {"set combinations keep the class", "setdiff setxor", "%f(%x, %x)",
     {"int32 1x0", "logical 1x0", "char ?", "-", "-", "-"}},

    // Linear algebra of floating-point values; a square where it asks one.
    {"a square of floating-point values", "inv chol hess schur balance expm logm sqrtm", "%f(%x)",
     {"refused", "refused", "refused", "double 0x0", "refused", "refused"}},
    {"a square's number, one of nothing", "det", "%f(%x)",
     {"refused", "refused", "refused", "double 1x1", "refused", "refused"}},
    {"a square's number, nothing of nothing", "trace", "%f(%x)",
     {"refused", "refused", "refused", "double 1x1", "refused", "refused"}},
    {"a square's eigenvalues, a column", "eig", "%f(%x)",
     {"refused", "refused", "refused", "double 0x1", "refused", "refused"}},
    {"factors of floating-point values", "lu", "%f(%x)",
     {"refused", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"factors of floating-point values", "qr", "%f(%x)",
     {"refused", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"singular values, a column", "svd", "%f(%x)",
     {"refused", "-", "-", "double 0x1", "double 0x1", "double 0x1"}},
    {"the pseudo-inverse, transposed sides", "pinv", "%f(%x)",
     {"refused", "-", "-", "double 0x0", "double 0x1", "double 3x0"}},
    {"a matrix's number, zero of nothing", "rank cond norm", "%f(%x)",
     {"refused", "-", "-", "double 1x1", "double 1x1", "double 1x1"}},
    {"products keep int32", "kron", "%f(%x, %x)",
     {"int32 1x9", "double 1x9", "-", "double 0x0", "double 1x0", "double 0x9"}},
    {"products of logical are double", "dot", "%f(%x, %x)",
     {"-", "double 1x1", "-", "double 1x1", "double 1x1", "double 1x3"}},
    {"products of logical are double; three elements only", "cross", "%f(%x, %x)",
     {"-", "double 1x3", "-", "refused", "refused", "refused"}},

    // Matrix functions and solvers of floating-point values: int32 is
    // refused, logical is taken as double; diag(%x) makes a square of each.
    {"a square's eigenvalue conditions, a column", "condeig", "%f(diag(%x))",
     {"refused", "double 3x1", "-", "-", "-", "-"}},
    {"a square's eigenvalue conditions, a column", "condeig", "%f(%x)",
     {"refused", "refused", "-", "double 0x1", "refused", "refused"}},
    {"a matrix function of a square", "funm", "%f(diag(%x), @exp)",
     {"refused", "double 3x3", "-", "-", "-", "-"}},
    {"a matrix function of a square", "funm", "%f(%x, @exp)",
     {"refused", "refused", "-", "double 0x0", "refused", "refused"}},
    {"a factor of a square", "ldl", "%f(diag(%x))",
     {"refused", "double 3x3", "-", "-", "-", "-"}},
    {"a factor of a square", "ldl", "%f(%x)",
     {"refused", "refused", "-", "double 0x0", "refused", "refused"}},
    {"a matrix's number estimated, zero of nothing", "normest", "%f(%x)",
     {"refused", "double 1x1", "-", "double 1x1", "double 1x1", "double 1x1"}},
    {"a square's condition estimated", "condest", "%f(diag(%x))",
     {"refused", "double 1x1", "-", "-", "-", "-"}},
    {"a square's condition estimated", "condest", "%f(%x)",
     {"refused", "refused", "-", "-", "refused", "refused"}},
    {"a few eigenvalues or singular values", "eigs svds", "%f(diag(%x), 1)",
     {"refused", "double 1x1", "-", "-", "-", "-"}},
    {"eigenvalues of a matrix polynomial, a column", "polyeig", "%f(diag(%x), eye(3))",
     {"refused", "double 3x1", "-", "-", "-", "-"}},
    {"eigenvalues of a matrix polynomial of squares", "polyeig", "%f(%x, %x)",
     {"refused", "refused", "-", "-", "refused", "refused"}},
    {"a generalised Schur form", "qz", "%f(diag(%x), eye(3))",
     {"refused", "double 3x3", "-", "-", "-", "-"}},
    {"squares only", "qz lyap", "%f(%x, %x)",
     {"refused", "refused", "-", "-", "refused", "refused"}},
    {"matrix equations of squares", "sylvester", "%f(%x, %x, %x)",
     {"refused", "refused", "-", "-", "refused", "refused"}},
    {"a reordered Schur form", "ordschur", "%f(eye(3), diag(%x), [1 0 0])",
     {"refused", "double 3x3", "-", "-", "-", "-"}},
    {"the angle between column spaces, one number", "subspace", "%f(%x, %x)",
     {"refused", "double 1x1", "-", "double 1x1", "double 1x1", "double 1x1"}},
    {"matrix equations of floating-point values", "lyap", "%f(-eye(3), diag(%x))",
     {"refused", "double 3x3", "-", "-", "-", "-"}},
    {"matrix equations of floating-point values", "sylvester", "%f(-eye(3), -eye(3), diag(%x))",
     {"refused", "double 3x3", "-", "-", "-", "-"}},
    {"positive definiteness is logical", "isposdef", "%f(diag(%x))",
     {"refused", "logical 1x1", "-", "-", "-", "-"}},
    {"sparse solvers of floating-point values", "spsolve spcg spbicg spchol", "%f(eye(3), %x')",
     {"refused", "double 3x1", "-", "refused", "refused", "-"}},
    {"band widths are double", "bandwidth", "%f(%x)",
     {"double ?", "double ?", "-", "double ?", "double ?", "double ?"}},

    // Sparse storage holds double and logical values only.
    {"sparse storage keeps logical, refuses int32", "sparse", "%f(%x)",
     {"refused", "logical 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"sparse storage of double", "spdiags", "%f(%x', 0, 3, 3)",
     {"refused", "-", "-", "-", "-", "-"}},
    {"made from a size", "speye", "%f(size(%x))",
     {"double 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"made from a size", "sprand sprandn", "%f(size(%x, 1), size(%x, 2), 0.5)",
     {"double 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"a fraction of nonzeros, one number", "spdensity", "%f(%x)",
     {"double 1x1", "double 1x1", "-", "double 1x1", "double 1x1", "double 1x1"}},

    // Polynomials and interpolation answer double, in the points' shape.
    {"values of a polynomial take the points' shape", "polyval", "%f([1 2], %x)",
     {"-", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"values of a polynomial of any coefficients; none is zero", "polyval", "%f(%x, 2)",
     {"-", "double 1x1", "double 1x1", "double 1x1", "double 1x1", "-"}},
    {"a matrix polynomial, the square's size", "polyvalm", "%f(%x, eye(2))",
     {"-", "double 2x2", "double 2x2", "double 2x2", "double 2x2", "-"}},
    {"a matrix polynomial of a logical square", "polyvalm", "%f([1 2], diag(%x))",
     {"-", "double 3x3", "-", "-", "-", "-"}},
    {"a least-squares line through the data", "polyfit", "%f([1 2 3], %x, 1)",
     {"-", "double 1x2", "double 1x2", "refused", "refused", "refused"}},
    {"the quotient of a division", "deconv", "%f(%x, 1)",
     {"-", "double 1x3", "-", "-", "-", "-"}},
    {"a polynomial from its roots", "poly", "%f(%x)",
     {"-", "-", "-", "double 1x1", "double 1x1", "refused"}},
    {"a square's characteristic polynomial", "poly", "%f(diag(%x))",
     {"-", "double 1x4", "-", "-", "-", "-"}},
    {"residues of a partial-fraction expansion", "residue", "%f(%x, [1 3 2])",
     {"-", "double 2x1", "-", "-", "-", "-"}},
    {"interpolated values take the query's shape", "interp1 spline", "%f([1 2 3], [4 5 6], %x)",
     {"-", "double 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"interpolated values take the query's shape", "interp2", "%f([1 2; 3 4], %x, %x)",
     {"-", "double 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    // Builders index or join their operands' elements: int32 is kept, and
    // nothing builds nothing.
    {"builders keep int32", "toeplitz hankel", "%f(%x)",
     {"int32 3x3", "-", "-", "double 0x0", "double 0x0", "double 0x0"}},
    {"builders keep int32", "blkdiag", "%f(%x, %x)",
     {"int32 2x6", "-", "-", "double 0x0", "double 2x0", "double 0x6"}},
    {"a square of the vector's length", "vander", "%f(%x)",
     {"-", "-", "-", "double 0x0", "double 0x0", "double 0x0"}},
    {"no coefficients, no companion", "compan", "%f(%x)",
     {"-", "-", "-", "-", "double 0x0", "-"}},
    {"grids keep the class; empty vectors give 0 x 0", "meshgrid", "%f(%x)",
     {"int32 3x3", "logical 3x3", "-", "double 0x0", "double 0x0", "double 0x0"}},
    {"leading singletons removed, the class kept", "shiftdim", "%f(%x)",
     {"int32 3x1", "logical 3x1", "-", "double 0x0", "double 0x1", "double 0x3"}},
    {"a complex double of the same size", "complex", "%f(%x)",
     {"-", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"sums per subscript keep int32", "accumarray", "%f(ones(numel(%x), 1), reshape(%x, [], 1))",
     {"int32 1x1", "-", "-", "-", "-", "-"}},
    {"group numbers are double", "findgroups", "%f(%x)",
     {"double ?", "double ?", "-", "-", "-", "-"}},
    {"a group's answer is its function's", "splitapply", "%f(@sum, %x, ones(size(%x)))",
     {"int32 1x1", "double 1x1", "double 1x1", "-", "-", "-"}},

    // Statistics of data.
    {"the smallest and largest keep int32", "bounds", "%f(%x)",
     {"int32 1x1", "-", "-", "double 0x0", "-", "-"}},
    {"rescaled values are double", "rescale", "%f(%x)",
     {"double 1x3", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"the data's sides, nothing of nothing", "normalize gradient", "%f(%x)",
     {"-", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"an integral per column; 0 of no points", "trapz", "%f(%x)",
     {"-", "double 1x1", "double 1x1", "-", "double 1x1", "double 1x3"}},
    {"counts per bin are double", "histcounts", "%f(%x, [0 2 4])",
     {"double 1x2", "double 1x2", "-", "double 1x2", "double 1x2", "double 1x2"}},
    {"NaN of nothing", "quantile", "%f(%x, 0.5)",
     {"-", "-", "-", "-", "double 1x1", "double 1x3"}},
    {"NaN of nothing", "prctile", "%f(%x, 50)",
     {"-", "-", "-", "-", "double 1x1", "double 1x3"}},
    {"NaN of no observations", "cov corrcoef", "%f(%x)",
     {"-", "-", "-", "double 1x1", "double 1x1", "-"}},
    {"tolerances of floating-point values only", "ismembertol", "%f(%x, %x)",
     {"refused", "-", "-", "logical 0x0", "logical 1x0", "logical 0x3"}},
    {"tolerances of floating-point values only", "uniquetol", "%f(%x)",
     {"refused", "-", "-", "-", "-", "-"}},

    // Signal processing and moving windows: the sides of the data.
    {"transforms are double", "fft ifft", "%f(%x)",
     {"double 1x3", "double 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"a convolution of logical is double", "conv", "%f(%x, %x)",
     {"-", "double 1x5", "-", "-", "-", "-"}},
    {"moving windows keep the sides", "movmedian movstd movvar movmax movmin movmad movprod", "%f(%x, 2)",
     {"-", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"transforms are double; an empty array is its own transform", "fft2 ifft2 fftn ifftn", "%f(%x)",
     {"double 1x3", "double 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"transforms are double; an empty array is its own transform", "dct idct dst idst dct2 idct2 hilbert", "%f(%x)",
     {"double 1x3", "double 1x3", "-", "double 0x0", "-", "-"}},
    {"a Laplacian of logical is double, of nothing nothing", "del2", "%f(%x)",
     {"-", "double 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"vector calculus of logical is double", "divergence curl", "%f(%x, %x)",
     {"-", "double 1x3", "-", "-", "-", "-"}},
    {"a filter's answer is double, of the data's size", "filter", "%f(1, 1, %x)",
     {"double 1x3", "double 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"a filter's answer is double, of the data's size", "filter", "%f(%x, 1, [1 2 3])",
     {"-", "double 1x3", "-", "-", "-", "-"}},
    {"spectra are double, one column of 129 bins", "pwelch pmtm", "%f(repmat(%x, 1, 4))",
     {"double 129x1", "double 129x1", "-", "-", "-", "-"}},
    {"spectra are double, one column of 129 bins", "cpsd mscohere tfestimate tfe",
     "%f(repmat(%x, 1, 4), repmat(%x, 1, 4))",
     {"double 129x1", "double 129x1", "-", "-", "-", "-"}},
    {"spectra are double, one column of 129 bins", "pburg pyulear pcov pmcov pmusic peig", "%f(repmat(%x, 1, 4), 2)",
     {"double 129x1", "double 129x1", "-", "-", "-", "-"}},
    {"matrices built from logical data are double", "corrmtx", "%f(%x, 2)",
     {"-", "double 5x3", "-", "-", "-", "-"}},
    {"matrices built from logical data are double", "convmtx", "%f(%x, 2)",
     {"-", "double 2x4", "-", "-", "-", "-"}},
    {"matrices built from logical data are double", "convmtx2", "%f(%x, 2, 2)",
     {"-", "double 8x4", "-", "-", "-", "-"}},
    {"windows are a double column; a length of nothing gives none", "hamming blackman hann", "%f(numel(%x))",
     {"double 3x1", "double 3x1", "double 3x1", "double 0x1", "double 0x1", "double 0x1"}},
    {"windows are a double column; a length of nothing gives none", "hamming blackman hann", "%f(%x)",
     {"-", "refused", "refused", "double 0x1", "double 0x1", "double 0x1"}},
    {"missing values filled keep the class and the sides", "fillmissing", "%f(%x, 'constant', 0)",
     {"int32 1x3", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"missing values removed keep the class", "rmmissing", "%f(%x)",
     {"int32 1x3", "logical 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"smoothing keeps the sides", "smoothdata", "%f(%x)",
     {"-", "-", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"a transform of every dimension; an empty array is its own; a text is no data", "fftw", "%f(%x)",
     {"double 1x3", "double 1x3", "refused", "double 0x0", "double 1x0", "double 0x3"}},
    {"a Laplacian is double, of nothing nothing; a text is no data", "laplacian", "%f(%x)",
     {"double 1x3", "double 1x3", "refused", "double 0x0", "double 1x0", "double 0x3"}},
    {"a Laplacian is double", "del2", "%f(%x)",
     {"double 1x3", "-", "-", "-", "-", "-"}},
    {"root frequencies, one per order, of a signal of numbers", "rooteig", "%f(%x, 2)",
     {"double 2x1", "double 2x1", "refused", "refused", "refused", "refused"}},
    {"a moving average is a double column; nothing gives an empty column", "smooth", "%f(%x)",
     {"double 3x1", "double 3x1", "refused", "double 0x1", "double 0x1", "double 0x1"}},
    {"peaks are double, a row of none when there are none", "findpeaks", "%f(%x)",
     {"double 1x0", "double 1x0", "refused", "double 1x0", "double 1x0", "double 1x0"}},
    {"peaks are double, a row of none when there are none", "findpeaks", "%f([0 %x 0])",
     {"double 1x1", "double 1x2", "-", "double 1x0", "double 1x0", "-"}},
    {"a median filter keeps int32, as the median does", "medfilt1", "%f(%x)",
     {"int32 1x3", "double 1x3", "refused", "double 0x0", "double 1x0", "double 0x3"}},
    {"a median filter keeps int32, as the median does", "medfilt1", "%f(%x, 2, 'truncate')",
     {"int32 1x3", "double 1x3", "refused", "double 0x0", "double 1x0", "double 0x3"}},

    // Positions are double.
    {"positions are double; a row's are a row", "find", "%f(%x)",
     {"double 1x3", "double 1x2", "double 1x3", "double 0x0", "double 1x0", "double 0x1"}},
    {"positions are double; subscripts of 0 refused", "sub2ind", "%f([3 4], %x, %x)",
     {"-", "refused", "refused", "double 0x0", "double 1x0", "double 0x3"}},
    {"positions are double; subscripts of 0 refused", "ind2sub", "%f([3 4], %x)",
     {"-", "refused", "refused", "double 0x0", "double 1x0", "double 0x3"}},

    // Special functions of two operands.
    {"double from logical", "beta", "%f(%x, %x)",
     {"-", "double 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},
    {"double from logical", "besselj bessely besseli besselk", "%f(1, %x)",
     {"-", "double 1x3", "-", "double 0x0", "double 1x0", "double 0x3"}},

    // Truth values.
    {"a logical answer of the whole", "isempty isscalar isvector ismatrix isreal isnumeric isrow iscolumn islogical "
     "issorted issortedrows", "%f(%x)",
     {"logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1"}},
    {"a logical answer of the whole", "isdiag istril istriu issymmetric ishermitian", "%f(%x)",
     {"logical 1x1", "logical 1x1", "-", "logical 1x1", "logical 1x1", "logical 1x1"}},
    {"a logical answer of the whole", "isbanded", "%f(%x, 0, 0)",
     {"logical 1x1", "logical 1x1", "-", "logical 1x1", "logical 1x1", "logical 1x1"}},
    {"a logical answer of the whole", "isequal strcmp strcmpi", "%f(%x, %x)",
     {"logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1"}},
    {"a logical answer of the whole", "strncmp", "%f(%x, %x, 1)",
     {"logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1"}},
    {"a logical answer of the whole", "isfield", "%f(%x, 'a')",
     {"logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1"}},
    {"a logical answer of the whole", "isa", "%f(%x, 'numeric')",
     {"logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1"}},
    {"a logical answer of the whole", "contains startswith endswith", "%f(%x, 'a')",
     {"-", "-", "logical 1x1", "-", "-", "-"}},
    {"a logical answer per element", "isnan isinf isfinite", "%f(%x)",
     {"logical 1x3", "logical 1x3", "logical 1x3", "logical 0x0", "logical 1x0", "logical 0x3"}},
    {"a logical answer per element", "ismissing", "%f(%x)",
     {"logical 1x3", "logical 1x3", "-", "logical 0x0", "logical 1x0", "logical 0x3"}},
    {"a logical answer per element", "ismember", "%f(%x, %x)",
     {"logical 1x3", "logical 1x3", "logical 1x3", "logical 0x0", "logical 1x0", "logical 0x3"}},
    {"a logical answer per element", "xor", "%f(%x, %x)",
     {"logical 1x3", "logical 1x3", "-", "logical 0x0", "logical 1x0", "logical 0x3"}},
    {"a logical answer per column", "any all", "%f(%x)",
     {"logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x1", "logical 1x3"}},
    {"a logical array; a text is refused", "logical", "%f(%x)",
     {"logical 1x3", "logical 1x3", "refused", "logical 0x0", "logical 1x0", "logical 0x3"}},

    // Conversions and texts.
    {"converts to double", "double", "%f(%x)",
     {"double 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"converts to int32", "int32", "%f(%x)",
     {"int32 1x3", "int32 1x3", "int32 1x3", "int32 0x0", "int32 1x0", "int32 0x3"}},
    {"converts to text", "char", "%f(%x)",
     {"char 1x3", "-", "char 1x3", "char 0x0", "-", "-"}},
    {"a value's text: a number's digits, a matrix's bracketed rows, nothing's none", "string", "%f(%x)",
     {"char 1x9", "char 1x19", "char 1x3", "char 0x0", "char 0x0", "char 0x0"}},
    {"a number's text", "num2str", "%f(%x)",
     {"char 1x7", "-", "char 1x3", "char 0x0", "-", "-"}},
    {"a formatted text", "sprintf", "%f('%d', %x)",
     {"char 1x3", "-", "char 1x6", "char ?", "char ?", "char ?"}},
    {"text in, text out", "upper lower strtrim deblank strjust", "%f(%x)",
     {"-", "-", "char 1x3", "-", "-", "-"}},
    {"text in, text out", "strrep", "%f(%x, 'b', 'x')",
     {"-", "-", "char 1x3", "-", "-", "-"}},
    {"text in, text out", "strcat", "%f(%x, %x)",
     {"-", "-", "char 1x6", "-", "-", "-"}},
    {"positions in a text", "strfind", "%f(%x, 'b')",
     {"-", "-", "double 1x1", "-", "-", "-"}},
    {"a number read from a text", "str2double", "%f(%x)",
     {"-", "-", "double 1x1", "-", "-", "-"}},
    {"numbers read from a text; [] when it holds none", "str2num", "%f(%x)",
     {"refused", "refused", "double 0x0", "refused", "refused", "refused"}},
    {"the class's name", "class", "%f(%x)",
     {"char 1x5", "char 1x7", "char 1x4", "char 1x6", "char 1x6", "char 1x6"}},

    // Sizes and counts are double.
    {"sizes are double", "size", "%f(%x)",
     {"double 1x2", "double 1x2", "double 1x2", "double 1x2", "double 1x2", "double 1x2"}},
    {"counts are double", "length numel ndims", "%f(%x)",
     {"double 1x1", "double 1x1", "double 1x1", "double 1x1", "double 1x1", "double 1x1"}},
    {"counts are double", "nnz", "%f(%x)",
     {"double 1x1", "double 1x1", "-", "double 1x1", "double 1x1", "double 1x1"}},

    // Arrays made from sizes are double (true and false logical) whatever
    // class the sizes are; a class name after them asks for that class.
    {"made from a size", "zeros ones rand randn eye nan inf", "%f(size(%x))",
     {"double 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"made from a size", "true false", "%f(size(%x))",
     {"logical 1x3", "logical 1x3", "logical 1x3", "logical 0x0", "logical 1x0", "logical 0x3"}},
    {"made from a size", "randi", "%f(9, size(%x))",
     {"double 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"made in a class", "zeros ones eye", "%f(2, 'int32')",
     {"int32 2x2", "-", "-", "-", "-", "-"}},
    {"made in a class", "zeros ones eye", "%f(2, 3, 'double')",
     {"double 2x3", "-", "-", "-", "-", "-"}},
    {"made from a count", "linspace logspace", "%f(0, 1, numel(%x))",
     {"double 1x3", "double 1x3", "double 1x3", "double 1x0", "double 1x0", "double 1x0"}},
    {"made from a count", "randperm", "%f(numel(%x))",
     {"double 1x3", "double 1x3", "double 1x3", "double 1x0", "double 1x0", "double 1x0"}},
    {"made from a count", "colon", "%f(1, numel(%x))",
     {"double 1x3", "double 1x3", "double 1x3", "double 1x0", "double 1x0", "double 1x0"}},
    {"int32 ends give int32", "colon", "%f(int32(1), int32(3))",
     {"int32 1x3", "-", "-", "-", "-", "-"}},
    {"a square of an order", "magic hilb invhilb pascal wilkinson", "%f(3)",
     {"double 3x3", "-", "-", "-", "-", "-"}},
    {"a constant", "pi e", "%f",
     {"double 1x1", "-", "-", "-", "-", "-"}},
};

// The operators, with the class table's names.
const std::vector<Family> kBinaryOperators{
    {"arithmetic: int32 wins, logical and text give double", "+ - .* ./ .\\ .^ * /", "%x %f 2",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"arithmetic: int32 wins, logical and text give double", "\\", "2 %f %x",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"a matrix power of a square only", "^", "%x %f 2",
     {"refused", "refused", "refused", "double 0x0", "refused", "refused"}},
    {"comparisons are logical", "== ~= != < <= > >=", "%x %f 2",
     {"logical 1x3", "logical 1x3", "logical 1x3", "logical 0x0", "logical 1x0", "logical 0x3"}},
    {"logical operators are logical", "& |", "%x %f 1",
     {"logical 1x3", "logical 1x3", "logical 1x3", "logical 0x0", "logical 1x0", "logical 0x3"}},
    {"short-circuit operators take one value", "&& ||", "%x %f true",
     {"refused", "refused", "refused", "refused", "refused", "refused"}},
};

// Kept apart from the binary table because - and + occur in both, with different forms, and the
// coverage test asks for a row in each. The form also sets the side: %f%x puts the sign in front,
// as in -int32([1 2 3]), and (%x)%f puts the transpose behind, with brackets so that it takes the
// whole operand. A transpose swaps the sides even when nothing is held: 1x0 becomes 0x1 and 0x3
// becomes 3x0.
const std::vector<Family> kUnaryOperators{
    {"a sign keeps int32", "- +", "%f%x",
     {"int32 1x3", "double 1x3", "double 1x3", "double 0x0", "double 1x0", "double 0x3"}},
    {"negation is logical", "~ !", "%f%x",
     {"logical 1x3", "logical 1x3", "logical 1x3", "logical 0x0", "logical 1x0", "logical 0x3"}},
    {"transposes keep the class", "' .'", "(%x)%f",
     {"int32 3x1", "logical 3x1", "-", "double 0x0", "double 0x1", "double 3x0"}},
};
// clang-format on

// Names that take no operand of these kinds, or whose answer has no class
// rule of its own: workspace and session commands, time, option sets,
// solvers and integrators of functions.
const char* const kNoClassRule =
    "clear who whos exist disp fprintf input error warning pause tic toc cputime timeit now clock date datestr "
    "datenum datevec datetime duration calendarduration years months days hours minutes seconds optimset optimget "
    "odeset struct ode45 ode23 quad integral fzero fminbnd fminsearch fminunc fmincon fsolve lsqcurvefit lsqnonlin "
    "lsqlin lsqnonneg lsqminnorm quadprog linprog intlinprog fgoalattain fminimax fseminf gallery rosser hadamard "
    "\\";

// Names whose int32, logical, text and empty answers are not settled here;
// they are not asserted. None is left.
const char* const kNotSettled = "";

// Empty parts are dropped because the lists are joined from several literals, where a doubled or
// trailing space is easily left. A kept empty part would become a name of no letters, giving calls
// such as "(int32([1 2 3]))" and a coverage failure for a name that no table holds.
QStringList words(const char* list)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

// One call with its expectation, fully expanded from a table row. It owns its strings, so the
// parameters that gtest keeps do not depend on the temporary texts they were built from.
struct Case {
    // The form with the name filled in and a bare x for the operand, then the operand kind:
    // "mod(x, 2) int32". It serves the test's name only and is not evaluated.
    std::string label;
    // The source text that is evaluated, for example "mod(int32([1 2 3]), 2)".
    std::string text;
    // The table entry as written: "refused", or a class, one space, and a size or "?". The entry
    // "-" does not get this far, since addCases drops it, and check() relies on that.
    std::string expect;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Case. With
// it a failing parameter is shown as "abs(int32([1 2 3])) -> int32 1x3"; without it gtest would
// print the object's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.text << " -> " << c.expect; }

// Builds both the readable label, with "x" as the operand, and the text to evaluate, with a real
// operand. Using one routine for both keeps a test's name in step with what it runs.
std::string fill(const char* form, const QString& name, const char* operand)
{
    QString text = QString::fromLatin1(form);
    // QString::replace changes every occurrence, so a form that repeats its operand gets it in
    // each place: "%f(1, %x, %x)" with cat and [] becomes "cat(1, [], [])".
    text.replace(QLatin1String("%f"), name);
    text.replace(QLatin1String("%x"), QString::fromLatin1(operand));
    return text.toStdString();
}

// Appends to the list instead of returning a new one, so operatorCases() can join two tables into
// a single numbered run. Cases come out by row, then by name, then by operand kind.
void addCases(const std::vector<Family>& families, std::vector<Case>* out)
{
    for (const Family& family : families) {
        // Decided once per row from the form alone. Rows such as "%f(3)" for magic, or "%f" for
        // pi, are whole calls already, and running them once for each operand kind would only
        // repeat the same call.
        const bool takesOperand = std::string(family.form).find("%x") != std::string::npos;
        for (const QString& name : words(family.names)) {
            // The bound is 6 with an operand and 1 without. In the second case k stays 0, so only
            // the first entry of gives is looked at, whatever the others hold.
            for (std::size_t k = 0; k < (takesOperand ? kKinds.size() : 1); ++k) {
                // An unsettled entry makes no case at all, so it does not show up as a passed or
                // skipped test. To start asserting one, replace its "-" in the table; nothing here
                // needs to change.
                if (std::string(family.gives[k]) == "-")
                    continue;
                // The kind is added only when the form takes an operand, so the call of pi is
                // labelled just "pi" while abs gives "abs(x) int32", "abs(x) logical" and so on.
                const std::string label = fill(family.form, name, "x") + (takesOperand ? " " : "") +
                                          (takesOperand ? kKinds[k].label : "");
                // The same k picks the operand and the expectation. This is the one place where
                // the two arrays meet, and it is why their orders must agree.
                out->push_back({label, fill(family.form, name, kKinds[k].operand), family.gives[k]});
            }
        }
    }
}

// Expands the built-in table alone. Operators have their own list, so that a failure there is
// reported under a suite of its own.
std::vector<Case> builtinCases()
{
    std::vector<Case> out;
    addCases(kFamilies, &out);
    return out;
}

// Binary cases come first and unary ones follow. The position in this joined list is the index
// that goes into the test's name, so a row added near the top shifts the numbers of the cases
// after it; a test filter that names a number has to follow.
std::vector<Case> operatorCases()
{
    std::vector<Case> out;
    addCases(kBinaryOperators, &out);
    addCases(kUnaryOperators, &out);
    return out;
}

// Shared by the two suites below, which add nothing to it. They are separate classes because gtest
// ties a list of parameters to a suite, and each suite must run only its own table.
class ClassAndSize : public EvaluatorFixture, public ::testing::WithParamInterface<Case> {
protected:
    // Evaluates the call, then asks the language itself for the class and the size of the answer.
    // The check therefore covers what a user would see from class(y) and size(y), not how the
    // value happens to be stored. It returns void so that the ASSERT lines can leave it early.
    void check(const Case& c)
    {
        const QString text = QString::fromStdString(c.text);
        const EvaluationResult value = run(text);
        // Handled before the entry is split, because "refused" has no class or size part. Any
        // status other than Success satisfies it; the table does not say which error is meant.
        if (c.expect == "refused") {
            EXPECT_NE(value.status, Success) << c.text << " was not refused";
            return;
        }
        ASSERT_EQ(value.status, Success) << c.text << ": " << value.errorMessage.toStdString();
        // Splits at the first space: "double 1x3" gives "double" and "1x3", and "char ?" gives
        // "char" and "?". An entry written without a space would yield the whole text for both
        // parts, and so fail at the size comparison instead of passing unnoticed.
        const std::string cls = c.expect.substr(0, c.expect.find(' '));
        const std::string size = c.expect.substr(c.expect.find(' ') + 1);
        // Binds the answer to a name so that both questions below are put to the one value.
        // Writing the call inside class(...) and size(...) would evaluate it again each time, and
        // rand or randperm would then be asked about different draws. The value type goes in along
        // with the value, so y is stored under the type that the call reported.
        store.setVariable(QStringLiteral("y"), value.valueType, value.value, QString());
        const EvaluationResult named = run(QStringLiteral("class(y)"));
        // Stops here if class() itself fails, since the text compared next would not be a class
        // name.
        ASSERT_EQ(named.status, Success) << c.text << ": " << named.errorMessage.toStdString();
        // An EXPECT, so a wrong class does not hide a wrong size: both are reported from one run.
        EXPECT_EQ(named.value.toString().toStdString(), cls) << c.text;
        // The "?" entries settle the class only, as with setdiff of two equal texts, which must be
        // char of whatever size. Returning here skips the size query altogether.
        if (size == "?")
            return;
        const EvaluationResult sides = run(QStringLiteral("size(y)"));
        ASSERT_EQ(sides.status, Success) << c.text << ": " << sides.errorMessage.toStdString();
        const NVRMatrixDouble m = matrixOf(sides);
        // Guards the two reads below, and also turns away an answer with more than two dimensions,
        // whose size would have three or more elements and could not match an "RxC" entry.
        ASSERT_EQ(m.cols(), 2) << c.text;
        // size() answers in doubles, and std::to_string of a double would give "1.000000". The
        // casts make the elements 1 and 3 read "1x3", the way the tables spell it.
        EXPECT_EQ(std::to_string(int(m(0, 0))) + "x" + std::to_string(int(m(0, 1))), size) << c.text;
    }
};

// gtest wants test names that are unique and made only of letters, digits and underscores, whereas
// labels hold brackets, spaces and operator signs. "x + 2 int32" and "x - 2 int32" differ only in
// such a sign, so the index is handed over along with the label.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return nvrtest::caseName(info.index, info.param.label.c_str());
}

class BuiltinClassTable : public ClassAndSize {};
// Each table entry is a test of its own, so one wrong class does not stop the others from being
// checked, and a single call can be picked out with a test filter.
TEST_P(BuiltinClassTable, ClassAndSize) { check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(EveryName, BuiltinClassTable, ::testing::ValuesIn(builtinCases()), caseName);

class OperatorClassTable : public ClassAndSize {};
TEST_P(OperatorClassTable, ClassAndSize) { check(GetParam()); }
// Runs the same check as the built-ins do; only the form differs, with the operator's sign in the
// place of %f, as in "int32([1 2 3]) + 2".
INSTANTIATE_TEST_SUITE_P(EveryOperator, OperatorClassTable, ::testing::ValuesIn(operatorCases()), caseName);

// Collects the names of a table without their forms or expectations. As a set it holds a name once
// however many rows it has, so cat, with four operands in two rows, counts as a single covered
// name.
QSet<QString> namesOf(const std::vector<Family>& families)
{
    QSet<QString> out;
    for (const Family& family : families)
        for (const QString& name : words(family.names))
            out.insert(name);
    return out;
}

// Every name of the built-in table and of the element-wise fallback has a
// row: a family, no class rule, or not settled here.
TEST(BuiltinClassTableCoverage, EveryNameHasARow)
{
    // Only the built-in families count as ruled. The operator tables are left out on purpose of
    // this set: the backslash has a row there and is also listed in kNoClassRule, and merging them
    // would trip the check below that no name is in both.
    const QSet<QString> ruled = namesOf(kFamilies);
    const QStringList noneList = words(kNoClassRule);
    const QSet<QString> none(noneList.begin(), noneList.end());
    const QStringList unsettledList = words(kNotSettled);
    const QSet<QString> unsettled(unsettledList.begin(), unsettledList.end());
    // Both lists go into one set, so a name found in the two of them is checked and reported once.
    // The lists are visited through pointers, which avoids copying them.
    QSet<QString> table;
    for (const QStringList* list : {&BuiltinTable::names(), &BuiltinTable::fallbackNames()})
        for (const QString& name : *list)
            table.insert(name);
    for (const QString& name : table) {
        // Each test gives 0 or 1, so the sum is the number of groups that hold the name. A
        // built-in newly added to the table gives 0 and fails until someone decides where it
        // belongs.
        const int rows = int(ruled.contains(name)) + int(none.contains(name)) + int(unsettled.contains(name));
        EXPECT_GE(rows, 1) << name.toStdString() << " has no row in the class table";
        // A name with a family row must not also be excused from having one. Otherwise the excuse
        // would stay behind after a row is written, and would keep this test passing if that row
        // were later removed.
        EXPECT_FALSE(ruled.contains(name) && (none.contains(name) || unsettled.contains(name)))
            << name.toStdString() << " is both ruled and listed as without a rule";
    }
    // The opposite direction: every name written in this file must exist in the built-in table.
    // This catches a misspelt entry, and one left behind after a built-in is renamed or removed,
    // which the loop above cannot see because it starts from the table.
    for (const QSet<QString>* listed : {&ruled, &none, &unsettled})
        for (const QString& name : *listed)
            EXPECT_TRUE(table.contains(name)) << name.toStdString() << " is not a name of the table";
}

// Every operator of the class table has a row.
TEST(BuiltinClassTableCoverage, EveryOperatorHasARow)
{
    // The two sets stay separate because "-" and "+" are both binary and unary. In a joined set
    // the row for "x - 2" would also count as cover for "-x", and a missing unary row would go
    // unnoticed.
    const QSet<QString> binary = namesOf(kBinaryOperators);
    const QSet<QString> unary = namesOf(kUnaryOperators);
    // Walks the operators that the class rules know, so one added there without a row here is
    // reported by its sign. EXPECT lets the loop go on and list every missing operator in one run.
    for (const QString& op : ClassRules::binaryOperators())
        EXPECT_TRUE(binary.contains(op)) << op.toStdString() << " has no row";
    for (const QString& op : ClassRules::unaryOperators())
        EXPECT_TRUE(unary.contains(op)) << op.toStdString() << " has no row";
}

}  // namespace
}  // namespace classtable
