/*
 * Gives the complex scalar a Qt meta type id, registered on the first call and cached, and a short
 * text form that treats parts smaller than 1e-10 as zero.
 */
#include "core/NVRComplex.h"

#include <cmath>

int nvrComplexTypeId()
{
    static const int id = qRegisterMetaType<NVRComplex>("NVRComplex");
    return id;
}

namespace {
// Registered before main so a QVariant read by name always finds it.
[[maybe_unused]] const int kRegisterComplexType = nvrComplexTypeId();

QString number(double x)
{
    return QString::number(x, 'g', 6);
}
} // namespace

QString complexToString(const NVRComplex& z)
{
    constexpr double tiny = 1e-10;
    if (std::abs(z.imag) < tiny)
        return number(z.real);
    if (std::abs(z.real) < tiny) {
        if (std::abs(z.imag - 1.0) < tiny)
            return QStringLiteral("i");
        if (std::abs(z.imag + 1.0) < tiny)
            return QStringLiteral("-i");
        return QStringLiteral("%1i").arg(number(z.imag));
    }
    if (z.imag > 0)
        return QStringLiteral("%1+%2i").arg(number(z.real), number(z.imag));
    // The minus sign comes from the number itself: 1.5 and -2 give "1.5-2i".
    return QStringLiteral("%1%2i").arg(number(z.real), number(z.imag));
}
