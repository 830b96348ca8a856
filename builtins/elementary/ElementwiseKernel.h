#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <complex>

// The one element-wise kernel of the functions of one operand, real or
// complex and of any size. A function has its real form, its form over the
// complex plane, and the real values that leave its real domain (sqrt(-4),
// acosh(0.5), asec(0.5)): there, and for every complex operand, the complex
// form answers, so the result is complex where the answer is.
class ElementwiseKernel {
public:
    using Complex = std::complex<double>;

    struct Function {
        double (*real)(double) = nullptr;
        // Null when the function takes real values only.
        Complex (*complex)(const Complex&) = nullptr;
        // Null when every real value stays in the real domain.
        bool (*leavesDomain)(double) = nullptr;
        // The real form over many elements, giving exactly what `real`
        // gives, in a loop the compiler vectorises; null: `real` per element.
        void (*many)(const double* in, double* out, long long n) = nullptr;
        // `many` computes in vector lanes (sin, cos, exp), within two ulps
        // of `real` rather than exactly, and costs more than reading and
        // writing the elements: it runs over the cores from fewer elements.
        // A value of one element takes `real`.
        bool manyComputes = false;
        // An element that leaves the real domain refuses the whole call
        // (realsqrt, reallog): applyReal checks for it as it does for a
        // function with a complex form, and answers false.
        bool refusesOutside = false;
        // leavesDomain over many elements at once (any of them), in a loop
        // the compiler vectorises; null: leavesDomain per element.
        bool (*anyLeaves)(const double* in, long long n) = nullptr;
    };

    enum Outcome { Done, NotNumeric, RealOnly };

    // The function of a name (sqrt, acosh, real, angle …); null for others.
    static const Function* find(const QString& name);
    // Every name find() knows.
    static QStringList names();
    // f over every element of a number, logical, matrix, complex number or
    // complex matrix. The result is in the narrowest form (real when no
    // imaginary part is left); scalarForm makes a 1 x 1 real result a double.
    static Outcome apply(const Function& f, const QVariant& value, bool scalarForm, QVariant* out);
    // A complex number or matrix.
    static bool isComplexValue(const QVariant& value);
    // The real form over n elements, a large operand over the cores; false,
    // with `out` incomplete, when an element leaves the real domain (f has a
    // complex form or refuses such elements then). Throws InterruptPoll::Stopped on Ctrl+C.
    static bool applyReal(const Function& f, const double* in, double* out, long long n);
};
