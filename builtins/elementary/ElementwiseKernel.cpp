#include "builtins/elementary/ElementwiseKernel.h"

#include "core/NVRComplexMatrix.h"

#include <QHash>

#include <cmath>

namespace {

using Complex = ElementwiseKernel::Complex;
using Function = ElementwiseKernel::Function;

const Complex kOne(1.0, 0.0);

double signOf(double x)
{
    if (std::isnan(x))
        return x;
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

Complex partwise(const Complex& z, double (*f)(double))
{
    return Complex(f(z.real()), f(z.imag()));
}

double roundHalfAway(double x) { return std::round(x); }
double truncate(double x) { return std::trunc(x); }
double ceiling(double x) { return std::ceil(x); }
double flooring(double x) { return std::floor(x); }

bool negative(double x) { return x < 0; }
bool belowMinusOne(double x) { return x < -1; }
bool outsideUnit(double x) { return x < -1 || x > 1; }
bool insideUnitOpen(double x) { return x > -1 && x < 1; }
bool belowOne(double x) { return x < 1; }
bool outsideZeroOne(double x) { return x < 0 || x > 1; }

const QHash<QString, Function>& table()
{
    using C = const Complex&;
    static const QHash<QString, Function> functions = {
        {QStringLiteral("abs"), {[](double x) { return std::fabs(x); }, [](C z) { return Complex(std::abs(z), 0.0); }, nullptr}},
        {QStringLiteral("real"), {[](double x) { return x; }, [](C z) { return Complex(z.real(), 0.0); }, nullptr}},
        {QStringLiteral("imag"), {[](double) { return 0.0; }, [](C z) { return Complex(z.imag(), 0.0); }, nullptr}},
        {QStringLiteral("conj"), {[](double x) { return x; }, [](C z) { return std::conj(z); }, nullptr}},
        {QStringLiteral("angle"), {[](double x) { return std::atan2(0.0, x); }, [](C z) { return Complex(std::arg(z), 0.0); }, nullptr}},
        {QStringLiteral("sqrt"), {[](double x) { return std::sqrt(x); }, [](C z) { return std::sqrt(z); }, negative}},
        {QStringLiteral("exp"), {[](double x) { return std::exp(x); }, [](C z) { return std::exp(z); }, nullptr}},
        {QStringLiteral("expm1"), {[](double x) { return std::expm1(x); }, [](C z) { return std::exp(z) - kOne; }, nullptr}},
        {QStringLiteral("pow2"), {[](double x) { return std::exp2(x); }, [](C z) { return std::exp(z * std::log(2.0)); }, nullptr}},
        {QStringLiteral("log"), {[](double x) { return std::log(x); }, [](C z) { return std::log(z); }, negative}},
        {QStringLiteral("log10"), {[](double x) { return std::log10(x); }, [](C z) { return std::log10(z); }, negative}},
        {QStringLiteral("log2"), {[](double x) { return std::log2(x); }, [](C z) { return std::log(z) / std::log(2.0); }, negative}},
        {QStringLiteral("log1p"), {[](double x) { return std::log1p(x); }, [](C z) { return std::log(kOne + z); }, belowMinusOne}},
        {QStringLiteral("sin"), {[](double x) { return std::sin(x); }, [](C z) { return std::sin(z); }, nullptr}},
        {QStringLiteral("cos"), {[](double x) { return std::cos(x); }, [](C z) { return std::cos(z); }, nullptr}},
        {QStringLiteral("tan"), {[](double x) { return std::tan(x); }, [](C z) { return std::tan(z); }, nullptr}},
        {QStringLiteral("sec"), {[](double x) { return 1.0 / std::cos(x); }, [](C z) { return kOne / std::cos(z); }, nullptr}},
        {QStringLiteral("csc"), {[](double x) { return 1.0 / std::sin(x); }, [](C z) { return kOne / std::sin(z); }, nullptr}},
        {QStringLiteral("cot"), {[](double x) { return 1.0 / std::tan(x); }, [](C z) { return kOne / std::tan(z); }, nullptr}},
        {QStringLiteral("asin"), {[](double x) { return std::asin(x); }, [](C z) { return std::asin(z); }, outsideUnit}},
        {QStringLiteral("acos"), {[](double x) { return std::acos(x); }, [](C z) { return std::acos(z); }, outsideUnit}},
        {QStringLiteral("atan"), {[](double x) { return std::atan(x); }, [](C z) { return std::atan(z); }, nullptr}},
        {QStringLiteral("asec"), {[](double x) { return std::acos(1.0 / x); }, [](C z) { return std::acos(kOne / z); }, insideUnitOpen}},
        {QStringLiteral("acsc"), {[](double x) { return std::asin(1.0 / x); }, [](C z) { return std::asin(kOne / z); }, insideUnitOpen}},
        {QStringLiteral("acot"), {[](double x) { return std::atan(1.0 / x); }, [](C z) { return std::atan(kOne / z); }, nullptr}},
        {QStringLiteral("sinh"), {[](double x) { return std::sinh(x); }, [](C z) { return std::sinh(z); }, nullptr}},
        {QStringLiteral("cosh"), {[](double x) { return std::cosh(x); }, [](C z) { return std::cosh(z); }, nullptr}},
        {QStringLiteral("tanh"), {[](double x) { return std::tanh(x); }, [](C z) { return std::tanh(z); }, nullptr}},
        {QStringLiteral("sech"), {[](double x) { return 1.0 / std::cosh(x); }, [](C z) { return kOne / std::cosh(z); }, nullptr}},
        {QStringLiteral("csch"), {[](double x) { return 1.0 / std::sinh(x); }, [](C z) { return kOne / std::sinh(z); }, nullptr}},
        {QStringLiteral("coth"), {[](double x) { return 1.0 / std::tanh(x); }, [](C z) { return kOne / std::tanh(z); }, nullptr}},
        {QStringLiteral("asinh"), {[](double x) { return std::asinh(x); }, [](C z) { return std::asinh(z); }, nullptr}},
        {QStringLiteral("acosh"), {[](double x) { return std::acosh(x); }, [](C z) { return std::acosh(z); }, belowOne}},
        {QStringLiteral("atanh"), {[](double x) { return std::atanh(x); }, [](C z) { return std::atanh(z); }, outsideUnit}},
        {QStringLiteral("asech"), {[](double x) { return std::acosh(1.0 / x); }, [](C z) { return std::acosh(kOne / z); }, outsideZeroOne}},
        {QStringLiteral("acsch"), {[](double x) { return std::asinh(1.0 / x); }, [](C z) { return std::asinh(kOne / z); }, nullptr}},
        {QStringLiteral("acoth"), {[](double x) { return std::atanh(1.0 / x); }, [](C z) { return std::atanh(kOne / z); }, insideUnitOpen}},
        {QStringLiteral("round"), {roundHalfAway, [](C z) { return partwise(z, roundHalfAway); }, nullptr}},
        {QStringLiteral("fix"), {truncate, [](C z) { return partwise(z, truncate); }, nullptr}},
        {QStringLiteral("ceil"), {ceiling, [](C z) { return partwise(z, ceiling); }, nullptr}},
        {QStringLiteral("floor"), {flooring, [](C z) { return partwise(z, flooring); }, nullptr}},
        {QStringLiteral("sign"), {signOf, [](C z) { return z == Complex(0.0, 0.0) ? z : z / std::abs(z); }, nullptr}},
    };
    return functions;
}

}  // namespace

const ElementwiseKernel::Function* ElementwiseKernel::find(const QString& name)
{
    const auto it = table().constFind(name);
    return it == table().constEnd() ? nullptr : &it.value();
}

bool ElementwiseKernel::isComplexValue(const QVariant& value)
{
    return isComplexMatrix(value) || value.metaType().id() == nvrComplexTypeId();
}

ElementwiseKernel::Outcome ElementwiseKernel::apply(const Function& f, const QVariant& value, bool scalarForm,
                                                    QVariant* out)
{
    // A real matrix is read as it is: building its complex twin would fill
    // a zero imaginary part as large as the value.
    NVRComplexMatrix m;
    NVRMatrixDouble real;
    if (value.metaType().id() == nvrMatrixDoubleTypeId()) {
        real = *static_cast<const NVRMatrixDouble*>(value.constData());
    } else {
        if (!toComplexMatrix(value, &m))
            return NotNumeric;
        if (!isComplexValue(value))
            real = m.real();
    }
    const long long n = isComplexValue(value) ? m.numel() : real.numel();
    if (!isComplexValue(value)) {
        const Eigen::MatrixXd& x = std::as_const(real).eigen();
        bool leaves = false;
        if (f.leavesDomain && f.complex) {
            for (long long k = 0; k < n && !leaves; ++k)
                leaves = f.leavesDomain(x.data()[k]);
        }
        if (!leaves) {
            Eigen::MatrixXd y(x.rows(), x.cols());
            for (long long k = 0; k < n; ++k)
                y.data()[k] = f.real(x.data()[k]);
            if (scalarForm && n == 1)
                *out = y(0, 0);
            else
                *out = QVariant::fromValue(NVRMatrixDouble(std::move(y)));
            return Done;
        }
        // Values inside the domain keep their real answers exactly.
        Eigen::MatrixXcd y(x.rows(), x.cols());
        for (long long k = 0; k < n; ++k) {
            const double v = x.data()[k];
            y.data()[k] = f.leavesDomain(v) ? f.complex(Complex(v, 0.0)) : Complex(f.real(v), 0.0);
        }
        *out = complexValue(y, scalarForm);
        return Done;
    }
    if (!f.complex)
        return RealOnly;
    Eigen::MatrixXcd y(m.rows(), m.cols());
    for (long long k = 0; k < n; ++k)
        y.data()[k] = f.complex(m.linear(k));
    *out = complexValue(y, scalarForm);
    return Done;
}
