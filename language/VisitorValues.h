#pragma once

#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include <QString>
#include <QVariant>

// Value helpers shared by the parts of the tree evaluator. Values are
// QVariants holding a double, a bool, an NVRMatrixDouble, an NVRComplex or a
// QString; the invalid QVariant is "no value".
namespace VisitorValues {
bool isDouble(const QVariant& v);
bool isBool(const QVariant& v);
bool isMatrix(const QVariant& v);
bool isComplex(const QVariant& v);
bool isText(const QVariant& v);
const NVRMatrixDouble* matrixOf(const QVariant& v);
// A number, logical or integer, or a 1 x 1 matrix.
bool realScalar(const QVariant& v, double& out);
// A real scalar, or text that reads as a number.
bool asNumber(const QVariant& value, double& out);
// A complex value, or anything asNumber reads (imaginary part 0).
bool asComplex(const QVariant& value, NVRComplex& out);
// Truth of a condition: logicals as they are, numbers other than 0, and
// non-empty matrices whose elements are all non-zero.
bool isTrue(const QVariant& value);
QVariant fromMatrix(NVRMatrixDouble m);
QVariant fromComplex(double re, double im);
QString textForm(const QVariant& v);
}
