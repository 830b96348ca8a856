/*
 * Chooses one display form for a set of numbers and writes single numbers in it. A pass over the
 * data notes whether the finite values are all whole and how large they get; columnsFor turns that
 * and the global display mode into a kind, a digit count and, for a matrix outside the fixed
 * range, a common power of ten. Text and scale line must come from the same object, since the line
 * states the factor the fields were divided by.
 */
#include "core/NumberColumns.h"

#include "core/GlobalDisplayFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// What the finite numbers have in common.
struct Extent {
    // These stand when no finite number is met; an empty block in the short mode therefore gets
    // the whole form.
    bool allWhole = true;
    double maxAbs = 0.0;

    void add(const double* data, long long count)
    {
        for (long long k = 0; k < count; ++k) {
            const double x = data[k];
            if (!std::isfinite(x))
                continue;
            maxAbs = std::max(maxAbs, std::fabs(x));
            if (allWhole && x != std::trunc(x))
                allWhole = false;
        }
    }
};

QString hexText(double x)
{
    // Copying the bytes reads the bit pattern without breaking the aliasing rules. Leading zeros
    // are not padded: 0.0 gives 0x0.
    quint64 bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return QStringLiteral("0x%1").arg(QString::number(bits, 16));
}

NumberColumns columnsFor(const Extent& e, bool scalar)
{
    NumberColumns c;
    const bool wide = NumberColumns::longMode();
    // In the short modes 999999999 still fits as a whole number and 1000000000 does not.
    const bool wholeFits = e.allWhole && e.maxAbs < std::pow(10.0, wide ? 15 : 9);
    switch (GlobalDisplayFormat::mode) {
    case GlobalDisplayFormat::Hex:
        c.kind = NumberColumns::Hex;
        return c;
    case GlobalDisplayFormat::Bank:
        c.kind = NumberColumns::Bank;
        c.digits = 2;
        return c;
    case GlobalDisplayFormat::ShortE:
    case GlobalDisplayFormat::LongE:
        c.kind = NumberColumns::Exponent;
        c.digits = wide ? 15 : 4;
        return c;
    case GlobalDisplayFormat::ShortG:
    case GlobalDisplayFormat::LongG:
        c.kind = wholeFits ? NumberColumns::Whole : NumberColumns::General;
        c.digits = wide ? 15 : 5;
        return c;
    default:
        break;
    }
    c.digits = wide ? 15 : 4;
    if (wholeFits) {
        c.kind = NumberColumns::Whole;
        return c;
    }
    const double upper = wide ? 100.0 : 1000.0;
    // In short mode 999.5 stays fixed, while a scalar 1000.5 goes on to the exponent form,
    // 1.0005e+03.
    if (e.maxAbs >= 1e-3 && e.maxAbs < upper) {
        c.kind = NumberColumns::Fixed;
        return c;
    }
    if (scalar) {
        c.kind = NumberColumns::Exponent;
        return c;
    }
    c.kind = NumberColumns::Fixed;
    c.scaled = true;
    // A largest magnitude of 12345.6 gives exponent 4, and that element is written 1.2346. The
    // magnitude cannot be zero here: all-zero data has already left as whole, or through the early
    // return for complex parts.
    c.scaleExponent = static_cast<int>(std::floor(std::log10(e.maxAbs)));
    return c;
}

} // namespace

bool NumberColumns::longMode()
{
    const int mode = GlobalDisplayFormat::mode;
    return mode == GlobalDisplayFormat::Long || mode == GlobalDisplayFormat::LongE
           || mode == GlobalDisplayFormat::LongG;
}

NumberColumns NumberColumns::of(const double* data, long long count, bool scalar)
{
    Extent e;
    e.add(data, count);
    return columnsFor(e, scalar);
}

NumberColumns NumberColumns::of(const double* a, const double* b, long long count, bool scalar)
{
    Extent e;
    e.add(a, count);
    e.add(b, count);
    // The parts of a complex value keep their decimals even when whole
    // ("3.0000 - 4.0000i"), except in the compact general modes.
    const int mode = GlobalDisplayFormat::mode;
    if (mode == GlobalDisplayFormat::Short || mode == GlobalDisplayFormat::Long) {
        e.allWhole = false;
        // Without this return, a matrix of zeros would reach the logarithm of zero in columnsFor.
        if (e.maxAbs == 0.0) {
            NumberColumns c;
            c.kind = Fixed;
            c.digits = longMode() ? 15 : 4;
            return c;
        }
    }
    return columnsFor(e, scalar);
}

QString NumberColumns::text(double x) const
{
    // Comes before the NaN and infinity tests, so in hex these show their bits too.
    if (kind == Hex)
        return hexText(x);
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    switch (kind) {
    case Whole:
        // The test also catches -0, which would otherwise print with its sign.
        return x == 0.0 ? QStringLiteral("0") : QString::number(x, 'f', 0);
    case Fixed:
        if (x == 0.0)
            return QStringLiteral("0");
        return QString::number(scaled ? x / std::pow(10.0, scaleExponent) : x, 'f', digits);
    case Exponent:
        return QString::number(x, 'e', digits);
    case General:
        return QString::number(x, 'g', digits);
    case Bank:
        return QString::number(x, 'f', 2);
    default:
        return QString::number(x);
    }
}

QString NumberColumns::scaleLine() const
{
    // The exponent has a sign and at least two digits: 3 gives e+03, -4 gives e-04.
    return QString::asprintf("   1.0e%+03d *", scaleExponent);
}
