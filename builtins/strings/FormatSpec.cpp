#include "builtins/strings/FormatSpec.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>

FormatSpec::FormatSpec(const QString& format)
{
    static const QRegularExpression spec(QStringLiteral("%([-+ 0#]*)(\\*|\\d+)?(?:\\.(\\*|\\d+))?([diufeEgGxXocs%])"));
    int at = 0;
    QString literal;
    QRegularExpressionMatchIterator it = spec.globalMatch(format);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        literal += format.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        if (m.captured(4) == QLatin1String("%")) {
            literal += QLatin1Char('%');
            continue;
        }
        if (!literal.isEmpty())
            m_pieces.push_back({true, processEscapes(literal)});
        literal.clear();
        Piece p;
        p.literal = false;
        p.flags = m.captured(1);
        const QString w = m.captured(2);
        const QString pr = m.captured(3);
        p.width = w.isEmpty() ? -1 : (w == QLatin1String("*") ? -2 : std::min(w.toInt(), 10000));
        p.precision = pr.isEmpty() ? -1 : (pr == QLatin1String("*") ? -2 : std::min(pr.toInt(), 340));
        p.conversion = m.captured(4).at(0);
        m_pieces.push_back(p);
        m_hasConversion = true;
    }
    literal += format.mid(at);
    if (!literal.isEmpty())
        m_pieces.push_back({true, processEscapes(literal)});
}

QString FormatSpec::processEscapes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar n = text.at(++i);
        switch (n.unicode()) {
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 'a': out += QChar(7); break;
        case 'b': out += QChar(8); break;
        case 'f': out += QChar(12); break;
        case 'v': out += QChar(11); break;
        case '\\': out += QLatin1Char('\\'); break;
        case 'x': {
            int end = i + 1;
            while (end < text.size() && end < i + 5 && std::isxdigit(text.at(end).unicode() < 128 ? text.at(end).toLatin1() : 'g'))
                ++end;
            bool ok = false;
            const uint code = text.mid(i + 1, end - i - 1).toUInt(&ok, 16);
            out += ok ? QChar(static_cast<char16_t>(code)) : QLatin1Char('x');
            i = end - 1;
            break;
        }
        default:
            if (n >= QLatin1Char('0') && n <= QLatin1Char('7')) {
                int end = i;
                while (end < text.size() && end < i + 3 && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('7'))
                    ++end;
                out += QChar(static_cast<char16_t>(text.mid(i, end - i).toUInt(nullptr, 8)));
                i = end - 1;
            } else {
                out += QLatin1Char('\\');
                out += n;
            }
        }
    }
    return out;
}

QString FormatSpec::pad(const QString& text, const QString& flags, int width)
{
    if (width <= text.size())
        return text;
    return flags.contains(QLatin1Char('-')) ? text.leftJustified(width) : text.rightJustified(width);
}

// Integer conversions of a non-integer fall back to %e, as the language does.
QString FormatSpec::formatNumber(const Piece& p, double x, int width, int precision)
{
    if (std::isnan(x) || std::isinf(x)) {
        QString t = std::isnan(x) ? QStringLiteral("NaN") : (x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
        if (!std::isnan(x) && x > 0 && p.flags.contains(QLatin1Char('+')))
            t.prepend(QLatin1Char('+'));
        return pad(t, p.flags, width);
    }
    char conv = p.conversion.toLatin1();
    const bool integral = x == std::trunc(x) && std::abs(x) < 9.2e18;
    const bool integerConv = conv == 'd' || conv == 'i' || conv == 'u' || conv == 'x' || conv == 'X' || conv == 'o';
    if (integerConv && (!integral || ((conv == 'x' || conv == 'X' || conv == 'o' || conv == 'u') && x < 0))) {
        conv = 'e';
        precision = -1;
    }
    const bool asInteger = integerConv && conv != 'e';
    // The printf format, written in place. A repeated flag means what one
    // does, so a run of flags is cut at 15.
    char fmt[64];
    int n = 0;
    fmt[n++] = '%';
    for (const QChar f : p.flags)
        if (n < 16)
            fmt[n++] = f.toLatin1();
    if (width >= 0)
        n += std::snprintf(fmt + n, sizeof fmt - n, "%d", width);
    if (precision >= 0)
        n += std::snprintf(fmt + n, sizeof fmt - n, ".%d", precision);
    if (asInteger) {
        fmt[n++] = 'l';
        fmt[n++] = 'l';
        fmt[n++] = (conv == 'i' || conv == 'u') ? 'd' : conv;
    } else {
        fmt[n++] = conv;
    }
    fmt[n] = '\0';
    const long long whole = asInteger ? static_cast<long long>(x) : 0;
    // Most numbers fit the buffer on the stack; wide fields and long
    // precisions are formatted again into one of their own size.
    char small[128];
    const int length = asInteger ? std::snprintf(small, sizeof small, fmt, whole)
                                 : std::snprintf(small, sizeof small, fmt, x);
    if (length <= 0)
        return QString();
    if (length < int(sizeof small))
        return QString::fromLatin1(small, length);
    QByteArray buffer(length + 1, '\0');
    if (asInteger)
        std::snprintf(buffer.data(), buffer.size(), fmt, whole);
    else
        std::snprintf(buffer.data(), buffer.size(), fmt, x);
    buffer.chop(1);
    return QString::fromLatin1(buffer);
}

QString FormatSpec::formatText(const Piece& p, const QString& text, int width, int precision)
{
    QString t = text;
    if (p.conversion == QLatin1Char('s') && precision >= 0)
        t = t.left(precision);
    return pad(t, p.flags, width);
}

bool FormatSpec::takeCount(std::vector<Datum>& data, std::size_t* at, int* out) const
{
    if (*at >= data.size())
        return false;
    const Datum& d = data[(*at)++];
    *out = d.isText ? 0 : static_cast<int>(std::clamp(d.number, -10000.0, 10000.0));
    return true;
}

QString FormatSpec::apply(std::vector<Datum> data, const std::function<bool()>& stop) const
{
    QString out;
    std::size_t at = 0;
    const bool noData = data.empty();
    std::size_t cycles = 0;
    do {
        if (stop && (++cycles & 4095) == 0 && stop())
            return out;
        for (const Piece& p : m_pieces) {
            if (p.literal) {
                out += p.text;
                continue;
            }
            if (noData)
                continue;
            int width = p.width;
            int precision = p.precision;
            if ((width == -2 && !takeCount(data, &at, &width)) || (precision == -2 && !takeCount(data, &at, &precision))
                || at >= data.size())
                return out;
            const bool textConv = p.conversion == QLatin1Char('s') || p.conversion == QLatin1Char('c');
            Datum d = data[at];
            if (d.isText && !textConv) {
                // A text given to a number conversion is its character codes.
                std::vector<Datum> codes;
                for (QChar c : d.text)
                    codes.push_back({false, double(c.unicode()), {}});
                data.erase(data.begin() + static_cast<long>(at));
                data.insert(data.begin() + static_cast<long>(at), codes.begin(), codes.end());
                if (at >= data.size())
                    return out;
                d = data[at];
            }
            ++at;
            if (d.isText)
                out += formatText(p, d.text, width, precision);
            else if (textConv && d.number == std::trunc(d.number) && d.number >= 0 && d.number < 65536)
                out += formatText(p, QString(QChar(static_cast<char16_t>(d.number))), width, precision);
            else if (textConv)
                out += formatNumber(Piece{false, {}, p.flags, -1, -1, QLatin1Char('e')}, d.number, width, -1);
            else
                out += formatNumber(p, d.number, width, precision);
        }
    } while (m_hasConversion && at < data.size());
    return out;
}
