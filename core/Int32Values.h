#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class NVRMatrixDouble;

// int32 values: a matrix of whole numbers marked int32; a scalar keeps its
// 1 x 1 matrix form so the mark travels with it. Arithmetic with an int32
// operand is worked in double, then rounded half away from zero and held
// to the int32 range; comparisons give logical values as for doubles.
class Int32Values
{
public:
    static constexpr double kMax = 2147483647.0;
    static constexpr double kMin = -2147483648.0;

    static bool isInt32(const QVariant& v);
    // x rounded half away from zero and held to the int32 range; NaN gives 0.
    static double saturate(double x);
    // saturate() of every element, in place, in one pass over the cores
    // (Int32Kernels' lanes, no library call per element).
    static void saturateMany(double* data, long long n);
    // Every element saturated, the matrix marked int32.
    static void mark(NVRMatrixDouble* m);
    static QVariant fromMatrix(NVRMatrixDouble&& m);

    // The operators whose results an int32 operand makes int32.
    static const QStringList& arithmeticOperators();
    // True when `op` is arithmetic and either operand is int32.
    static bool takes(const QVariant& left, const QString& op, const QVariant& right);
    // Why the pair cannot be worked as int32; empty when it can.
    static QString refusal(const QVariant& left, const QVariant& right);
    // a op b for + - .* ./ (and * / with a scalar side) of two real
    // matrices of one size or a matrix and a scalar, one of them int32:
    // each element worked in double and saturated in the same pass over
    // the operands where they lie (Int32Kernels), so the values are those
    // of the general route. False, *out untouched, for any other pair (two
    // scalars, implicit expansion, n-d, text, complex). A large pair is
    // split over the cores; Ctrl+C between blocks throws
    // InterruptPoll::Stopped as the double operators do.
    static bool elementwise(const QVariant& left, const QString& op, const QVariant& right, QVariant* out);
    // The operand as the double value it holds: a plain number for a 1 x 1.
    static QVariant plain(const QVariant& v);
    // A double result of arithmetic back to int32; false with *error for a
    // value that has no int32 form (a complex result).
    static bool fromResult(const QVariant& result, QVariant* out, QString* error);
    // The same for a result the caller is done with: a matrix no one else
    // holds is saturated where it lies.
    static bool fromResult(QVariant&& result, QVariant* out, QString* error);
    // -x of an int32 value.
    static QVariant negate(const QVariant& v);
};
