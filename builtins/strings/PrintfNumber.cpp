#include "builtins/strings/PrintfNumber.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// %.340f of the largest double is about 650 characters.
constexpr int kDigits = 1024;

std::chars_format formOf(char conversion)
{
    switch (conversion) {
    case 'f': return std::chars_format::fixed;
    case 'e':
    case 'E': return std::chars_format::scientific;
    default: return std::chars_format::general;
    }
}

// The sign printf puts before a number: '-', the '+' or ' ' flag, or none.
char signOf(bool negative, const PrintfNumber::Spec& spec)
{
    if (negative)
        return '-';
    return spec.plus ? '+' : (spec.space ? ' ' : '\0');
}

void appendRepeated(QString* out, char c, int count)
{
    if (count > 0)
        out->append(QString(count, QLatin1Char(c)));
}

}  // namespace

PrintfNumber::Spec PrintfNumber::withFlags(const QString& flags)
{
    Spec s;
    s.left = flags.contains(QLatin1Char('-'));
    s.plus = flags.contains(QLatin1Char('+'));
    s.space = flags.contains(QLatin1Char(' '));
    s.zero = flags.contains(QLatin1Char('0'));
    s.alternate = flags.contains(QLatin1Char('#'));
    return s;
}

void PrintfNumber::appendReal(QString* out, const Spec& spec, double x)
{
    const char conversion = spec.conversion;
    const bool general = conversion == 'g' || conversion == 'G';
    int precision = spec.precision < 0 ? 6 : spec.precision;
    // %.0g means one significant digit.
    if (general && precision == 0)
        precision = 1;
    char digits[kDigits];
    const int length = spec.alternate && general ? alternateGeneral(digits, std::fabs(x), precision)
                                                 : written(digits, std::fabs(x), formOf(conversion), precision);
    if (length < 0) {
        appendByPrintf(out, spec, x, 0, false);
        return;
    }
    int used = length;
    // The alternate form keeps the point of a number without decimals.
    if (spec.alternate && !general && precision == 0)
        used = withPoint(digits, length);
    if (conversion == 'E' || conversion == 'G')
        std::replace(digits, digits + used, 'e', 'E');
    appendFields(out, spec, signOf(std::signbit(x), spec), digits, used);
}

// %#g: the significant digits kept with their trailing zeros. Written as
// the rule of C says rather than by snprintf, whose %#g drops the zeros
// when rounding carries into a new power of ten (999999.5 as 1.e+06).
int PrintfNumber::alternateGeneral(char* digits, double magnitude, int precision)
{
    const int length = written(digits, magnitude, std::chars_format::scientific, precision - 1);
    if (length < 0)
        return length;
    const char* e = std::find(digits, digits + length, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), digits + length, exponent);
    if (exponent < -4 || exponent >= precision)
        return precision == 1 ? withPoint(digits, length) : length;
    const int fixed = written(digits, magnitude, std::chars_format::fixed, precision - 1 - exponent);
    return fixed >= 0 && precision - 1 - exponent == 0 ? withPoint(digits, fixed) : fixed;
}

// The text of x, or -1 when it does not fit.
int PrintfNumber::written(char* digits, double magnitude, std::chars_format form, int precision)
{
    const std::to_chars_result r = std::to_chars(digits, digits + kDigits - 1, magnitude, form, precision);
    return r.ec == std::errc() ? int(r.ptr - digits) : -1;
}

// A point after the leading digits (before the exponent, if any).
int PrintfNumber::withPoint(char* digits, int length)
{
    char* e = std::find(digits, digits + length, 'e');
    std::memmove(e + 1, e, std::size_t(digits + length - e));
    *e = '.';
    return length + 1;
}

void PrintfNumber::appendWhole(QString* out, const Spec& spec, long long x)
{
    if (spec.alternate || spec.precision >= 0) {
        appendByPrintf(out, spec, 0.0, x, true);
        return;
    }
    const char conversion = spec.conversion;
    const int base = conversion == 'o' ? 8 : (conversion == 'x' || conversion == 'X' ? 16 : 10);
    const unsigned long long magnitude = x < 0 ? 0ULL - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x);
    char digits[32];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, magnitude, base);
    const int length = int(r.ptr - digits);
    if (conversion == 'X')
        std::transform(digits, r.ptr, digits, [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
    // The sign flags belong to the signed conversion only.
    const char sign = base == 10 ? signOf(x < 0, spec) : '\0';
    appendFields(out, spec, sign, digits, length);
}

// The field: blanks before, the sign, zeros (the '0' flag), the digits and
// blanks after (the '-' flag) up to the width.
void PrintfNumber::appendFields(QString* out, const Spec& spec, char sign, const char* digits, int length)
{
    const int fill = std::max(0, spec.width - length - (sign ? 1 : 0));
    if (!spec.left && !spec.zero)
        appendRepeated(out, ' ', fill);
    if (sign)
        out->append(QLatin1Char(sign));
    if (!spec.left && spec.zero)
        appendRepeated(out, '0', fill);
    out->append(QLatin1String(digits, length));
    if (spec.left)
        appendRepeated(out, ' ', fill);
}

void PrintfNumber::appendByPrintf(QString* out, const Spec& spec, double real, long long whole, bool isWhole)
{
    char fmt[48];
    int n = 0;
    fmt[n++] = '%';
    for (const auto& [on, flag] : {std::pair{spec.left, '-'}, {spec.plus, '+'}, {spec.space, ' '}, {spec.zero, '0'},
                                   {spec.alternate, '#'}})
        if (on)
            fmt[n++] = flag;
    if (spec.width >= 0)
        n += std::snprintf(fmt + n, sizeof fmt - n, "%d", spec.width);
    if (spec.precision >= 0)
        n += std::snprintf(fmt + n, sizeof fmt - n, ".%d", spec.precision);
    if (isWhole) {
        fmt[n++] = 'l';
        fmt[n++] = 'l';
    }
    fmt[n++] = spec.conversion;
    fmt[n] = '\0';
    const int length = isWhole ? std::snprintf(nullptr, 0, fmt, whole) : std::snprintf(nullptr, 0, fmt, real);
    if (length <= 0)
        return;
    QByteArray text(length + 1, '\0');
    if (isWhole)
        std::snprintf(text.data(), text.size(), fmt, whole);
    else
        std::snprintf(text.data(), text.size(), fmt, real);
    out->append(QLatin1String(text.constData(), length));
}
