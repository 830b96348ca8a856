/*
 * Puts scalar functions of real numbers behind named builtins of the expression evaluator and
 * applies them element by element. Registration ties a name and a function pointer into a
 * callable, which passes both to the shared evaluator for one or two operands. That evaluator
 * checks the argument count, reads the operands, fills a result matrix in parallel ranges and
 * returns it as a matrix or a plain number. A bad count, type or size comes back as an
 * ArgumentError result, while whatever the scalar function returns, NaN and Inf included, is
 * stored as it is.
 */
#include "builtins/special/SpecialFunctionBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/special/SpecialFunctions.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/ParallelElements.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

#include <cmath>

using Result = SpecialFunctionBuiltins::Result;

namespace {

QString arityText(const QString& name, int count)
{
    // The placeholders are filled after translation, so a translated text may place the name and
    // the count in either order.
    return QCoreApplication::translate("SpecialFunctionBuiltins", "%1函数需要%2个参数").arg(name).arg(count);
}

QString typeText(const QString& name)
{
    return QCoreApplication::translate("SpecialFunctionBuiltins", "%1函数需要实数参数").arg(name);
}

// Writes *failure only when it returns false, so callers may return that result only then.
bool readOperand(const QString& name, const Result& r, NumericOperand* out, Result* failure)
{
    if (!NumericOperand::read(r, out)) {
        *failure = makeResult(ArgumentError, typeText(name));
        return false;
    }
    return true;
}

// A 1 x 1 result turns into a plain number only if no operand was in matrix form; otherwise it
// stays a matrix.
Result shaped(NVRMatrixDouble&& z, bool matrixForm)
{
    if (!matrixForm && z.rows() == 1 && z.cols() == 1)
        return doubleResult(z(0, 0));
    return matrixResult(std::move(z));
}

// besselj(nu, x) and its kin take the order first, as beta takes a first.
double besselJ(double nu, double x) { return SpecialFunctions::besselj(nu, x); }
double besselY(double nu, double x) { return SpecialFunctions::bessely(nu, x); }
double besselI(double nu, double x) { return SpecialFunctions::besseli(nu, x); }
double besselK(double nu, double x) { return SpecialFunctions::besselk(nu, x); }
// std::erf is an overload set; this wrapper gives the table one plain double(double) function to
// point at.
double erfOf(double x) { return std::erf(x); }
double erfcOf(double x) { return std::erfc(x); }

}  // namespace

Result SpecialFunctionBuiltins::evaluateUnary(NVRExpressionEvaluator&, const QString& name, double (*f)(double),
                                              const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, arityText(name, 1));
    NumericOperand x;
    Result failure;
    if (!readOperand(name, args.value(0), &x, &failure))
        return failure;
    NVRMatrixDouble z(x.rows(), x.cols());
    const double* in = x.values().eigen().data();
    double* out = z.eigen().data();
    // Each range writes only its own elements of out, so no locking is needed here, but f must
    // tolerate calls from several threads at once.
    ParallelElements::run(z.numel(), ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k)
            out[k] = f(in[k]);
    });
    return shaped(std::move(z), x.isMatrixForm());
}

Result SpecialFunctionBuiltins::evaluateBinary(NVRExpressionEvaluator&, const QString& name,
                                               double (*f)(double, double), const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, arityText(name, 2));
    NumericOperand a;
    NumericOperand b;
    Result failure;
    // The second operand is not read once the first has failed, so failure describes the first bad
    // one.
    if (!readOperand(name, args.value(0), &a, &failure) || !readOperand(name, args.value(1), &b, &failure))
        return failure;
    int rows = 0;
    int cols = 0;
    if (!NumericOperand::pairSize(a, b, &rows, &cols))
        return makeResult(ArgumentError, QCoreApplication::translate("SpecialFunctionBuiltins", "矩阵维度不匹配"));
    NVRMatrixDouble z(rows, cols);
    double* out = z.eigen().data();
    // With a 1 x 1 and a 3 x 4 operand this is false: reading left[k] straight along would run
    // past the single value.
    const bool whole = a.rows() == rows && a.cols() == cols && b.rows() == rows && b.cols() == cols;
    const double* left = a.values().eigen().data();
    const double* right = b.values().eigen().data();
    ParallelElements::run(z.numel(), ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
        // Operands of the result's size are read straight along; a row or
        // column paired with a matrix goes through the index.
        if (whole) {
            for (long long k = begin; k < end; ++k)
                out[k] = f(left[k], right[k]);
            return;
        }
        for (long long k = begin; k < end; ++k) {
            // Elements lie column by column: with 3 rows, k = 7 gives i = 1 and j = 2.
            const int i = int(k % rows);
            const int j = int(k / rows);
            out[k] = f(a.at(i, j), b.at(i, j));
        }
    });
    // One operand in matrix form is enough to keep a 1 x 1 result a matrix.
    return shaped(std::move(z), a.isMatrixForm() || b.isMatrixForm());
}

void SpecialFunctionBuiltins::registerAll()
{
    struct Unary {
        const char* name;
        double (*f)(double);
    };
    static const Unary unary[] = {
        {"gamma", &SpecialFunctions::gamma},   {"gammaln", &SpecialFunctions::gammaln},
        {"erf", &erfOf},                       {"erfc", &erfcOf},
        {"erfinv", &SpecialFunctions::erfinv}, {"erfcinv", &SpecialFunctions::erfcinv},
    };
    for (const Unary& u : unary) {
        const QString name = QString::fromLatin1(u.name);
        // The callable outlives this loop pass, so it holds its own copies of the name and the
        // pointer.
        NVRExpressionEvaluator::registerBuiltin(name, [name, f = u.f](NVRExpressionEvaluator& ev, const CallArguments& args) {
            return evaluateUnary(ev, name, f, args);
        });
    }
    struct Binary {
        const char* name;
        double (*f)(double, double);
    };
    // The first call argument becomes the first parameter, so a function added here must take its
    // parameters in the order users write them.
    static const Binary binary[] = {
        {"beta", &SpecialFunctions::beta}, {"besselj", &besselJ}, {"bessely", &besselY},
        {"besseli", &besselI},             {"besselk", &besselK},
    };
    for (const Binary& b : binary) {
        const QString name = QString::fromLatin1(b.name);
        NVRExpressionEvaluator::registerBuiltin(name, [name, f = b.f](NVRExpressionEvaluator& ev, const CallArguments& args) {
            return evaluateBinary(ev, name, f, args);
        });
    }
}
