#include "builtins/strings/FormatSpec.h"

#include "core/InterruptPoll.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

FormatSpec::FormatSpec(const QString& format)
{
    static const QRegularExpression spec(QStringLiteral("%([-+ 0#]*)(\\*|\\d+)?(?:\\.(\\*|\\d+))?([diufeEgGxXocs%])"));
    const auto literalPiece = [](const QString& text) {
        Piece p;
        p.text = text;
        return p;
    };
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
            m_pieces.push_back(literalPiece(processEscapes(literal)));
        literal.clear();
        Piece p;
        p.literal = false;
        p.flags = PrintfNumber::withFlags(m.captured(1));
        const QString w = m.captured(2);
        const QString pr = m.captured(3);
        p.width = w.isEmpty() ? -1 : (w == QLatin1String("*") ? -2 : std::min(w.toInt(), 10000));
        p.precision = pr.isEmpty() ? -1 : (pr == QLatin1String("*") ? -2 : std::min(pr.toInt(), 340));
        p.conversion = m.captured(4).at(0).toLatin1();
        m_pieces.push_back(p);
        m_hasConversion = true;
    }
    literal += format.mid(at);
    if (!literal.isEmpty())
        m_pieces.push_back(literalPiece(processEscapes(literal)));
}

QString FormatSpec::processEscapes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // A format may be a text of ~10^8 characters: polled every 64K of them
    // (throws InterruptPoll::Stopped).
    long long steps = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (InterruptPoll::requestedEvery(++steps, 1 << 16))
            throw InterruptPoll::Stopped();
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

QString FormatSpec::pad(const QString& text, bool left, int width)
{
    if (width <= text.size())
        return text;
    return left ? text.leftJustified(width) : text.rightJustified(width);
}

// Integer conversions of a non-integer fall back to %e, as the language does.
void FormatSpec::appendNumber(QString* out, PrintfNumber::Spec spec, double x)
{
    if (std::isnan(x) || std::isinf(x)) {
        QString t = std::isnan(x) ? QStringLiteral("NaN") : (x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
        if (!std::isnan(x) && x > 0 && spec.plus)
            t.prepend(QLatin1Char('+'));
        out->append(pad(t, spec.left, spec.width));
        return;
    }
    // A negative width taken from the data left-justifies, as in C.
    if (spec.width < -1) {
        spec.left = true;
        spec.width = -spec.width;
    }
    const char conv = spec.conversion;
    const bool integral = x == std::trunc(x) && std::abs(x) < 9.2e18;
    const bool unsignedConv = conv == 'u' || conv == 'x' || conv == 'X' || conv == 'o';
    const bool integerConv = unsignedConv || conv == 'd' || conv == 'i';
    if (integerConv && integral && !(unsignedConv && x < 0)) {
        spec.conversion = (conv == 'i' || conv == 'u') ? 'd' : conv;
        PrintfNumber::appendWhole(out, spec, static_cast<long long>(x));
        return;
    }
    if (integerConv) {
        spec.conversion = 'e';
        spec.precision = -1;
    }
    PrintfNumber::appendReal(out, spec, x);
}

void FormatSpec::appendText(QString* out, const Piece& p, const QString& text, int width, int precision)
{
    const QString t = p.conversion == 's' && precision >= 0 ? text.left(precision) : text;
    out->append(pad(t, p.flags.left, width));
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
    appendTo(&out, data, stop);
    return out;
}

void FormatSpec::appendTo(QString* text, std::vector<Datum>& data, const std::function<bool()>& stop) const
{
    QString& out = *text;
    std::size_t at = 0;
    const bool noData = data.empty();
    std::size_t cycles = 0;
    do {
        if (stop && (++cycles & 4095) == 0 && stop())
            return;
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
                return;
            const bool textConv = p.conversion == 's' || p.conversion == 'c';
            if (data[at].isText && !textConv) {
                // A text given to a number conversion is its character codes.
                std::vector<Datum> codes;
                for (QChar c : data[at].text)
                    codes.push_back({false, double(c.unicode()), {}});
                data.erase(data.begin() + static_cast<long>(at));
                data.insert(data.begin() + static_cast<long>(at), codes.begin(), codes.end());
                if (at >= data.size())
                    return;
            }
            const Datum& d = data[at++];
            PrintfNumber::Spec spec = p.flags;
            spec.width = width;
            spec.precision = precision;
            spec.conversion = p.conversion;
            if (d.isText) {
                appendText(&out, p, d.text, width, precision);
            } else if (textConv && d.number == std::trunc(d.number) && d.number >= 0 && d.number < 65536) {
                appendText(&out, p, QString(QChar(static_cast<char16_t>(d.number))), width, precision);
            } else if (textConv) {
                spec.conversion = 'e';
                spec.precision = -1;
                appendNumber(&out, spec, d.number);
            } else {
                appendNumber(&out, spec, d.number);
            }
        }
    } while (m_hasConversion && at < data.size());
}
