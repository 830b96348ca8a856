#include "builtins/special/SpecialFunctionBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/special/SpecialFunctions.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

#include <cmath>

using Result = SpecialFunctionBuiltins::Result;
using Args = SpecialFunctionBuiltins::Args;

namespace {

// A Bessel function of a large order costs microseconds per element: the
// interrupt is looked at every thousand or so.
constexpr long long kPollStride = 1 << 10;

QString arityText(const QString& name, int count)
{
    return QCoreApplication::translate("SpecialFunctionBuiltins", "%1函数需要%2个参数").arg(name).arg(count);
}

QString typeText(const QString& name)
{
    return QCoreApplication::translate("SpecialFunctionBuiltins", "%1函数需要实数参数").arg(name);
}

bool readOperand(NVRExpressionEvaluator& ev, const QString& name, const QString& text, NumericOperand* out,
                 Result* failure)
{
    const Result r = ev.evaluate(text);
    if (r.status != Success) {
        *failure = r;
        return false;
    }
    if (!NumericOperand::read(r, out)) {
        *failure = makeResult(ArgumentError, typeText(name));
        return false;
    }
    return true;
}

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
double erfOf(double x) { return std::erf(x); }
double erfcOf(double x) { return std::erfc(x); }

}  // namespace

Result SpecialFunctionBuiltins::evaluateUnary(NVRExpressionEvaluator& ev, const QString& name, double (*f)(double),
                                              const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, arityText(name, 1));
    NumericOperand x;
    Result failure;
    if (!readOperand(ev, name, args.at(0), &x, &failure))
        return failure;
    NVRMatrixDouble z(x.rows(), x.cols());
    long long pass = 0;
    for (int j = 0; j < x.cols(); ++j)
        for (int i = 0; i < x.rows(); ++i) {
            if (InterruptPoll::requestedEvery(++pass, kPollStride))
                return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
            z(i, j) = f(x.values()(i, j));
        }
    return shaped(std::move(z), x.isMatrixForm());
}

Result SpecialFunctionBuiltins::evaluateBinary(NVRExpressionEvaluator& ev, const QString& name,
                                               double (*f)(double, double), const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, arityText(name, 2));
    NumericOperand a;
    NumericOperand b;
    Result failure;
    if (!readOperand(ev, name, args.at(0), &a, &failure) || !readOperand(ev, name, args.at(1), &b, &failure))
        return failure;
    int rows = 0;
    int cols = 0;
    if (!NumericOperand::pairSize(a, b, &rows, &cols))
        return makeResult(ArgumentError, QCoreApplication::translate("SpecialFunctionBuiltins", "矩阵维度不匹配"));
    NVRMatrixDouble z(rows, cols);
    long long pass = 0;
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i) {
            if (InterruptPoll::requestedEvery(++pass, kPollStride))
                return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
            z(i, j) = f(a.at(i, j), b.at(i, j));
        }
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
        NVRExpressionEvaluator::registerBuiltin(name, [name, f = u.f](NVRExpressionEvaluator& ev, const Args& args) {
            return evaluateUnary(ev, name, f, args);
        });
    }
    struct Binary {
        const char* name;
        double (*f)(double, double);
    };
    static const Binary binary[] = {
        {"beta", &SpecialFunctions::beta}, {"besselj", &besselJ}, {"bessely", &besselY},
        {"besseli", &besselI},             {"besselk", &besselK},
    };
    for (const Binary& b : binary) {
        const QString name = QString::fromLatin1(b.name);
        NVRExpressionEvaluator::registerBuiltin(name, [name, f = b.f](NVRExpressionEvaluator& ev, const Args& args) {
            return evaluateBinary(ev, name, f, args);
        });
    }
}
