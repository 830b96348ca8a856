/*
 * Turns a printf-style format into literal and conversion pieces once, then runs those pieces over
 * a list of data. Escapes are resolved in the literal pieces during construction, so backslashes
 * inside the data stay as they are. appendTo repeats the pieces until the data is used up, taking
 * starred widths and precisions from the same list. Texts go through appendText, and numbers
 * through appendNumber, which picks the whole or the real form of PrintfNumber.
 */
#include "builtins/strings/FormatSpec.h"

#include "core/InterruptPoll.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

FormatSpec::FormatSpec(const QString& format)
{
    // Groups are flags, width, precision and conversion: "%-8.3f" gives "-", "8", "3" and "f".
    static const QRegularExpression spec(QStringLiteral("%([-+ 0#]*)(\\*|\\d+)?(?:\\.(\\*|\\d+))?([diufeEgGxXocs%])"));
    // The text between conversions, "%%" already made "%". A format may be a
    // text of ~10^8 characters: its runs are taken as views, not copied.
    QString literal;
    const QStringView whole(format);
    // literal is filled only once a "%%" has been met; otherwise tail still views the format
    // itself. The view may point into literal, so literal is cleared only after the piece is
    // built.
    const auto takeLiteral = [&](QStringView tail) {
        if (!literal.isEmpty()) {
            literal += tail;
            tail = literal;
        }
        if (!tail.isEmpty()) {
            Piece p;
            p.text = processEscapes(tail);
            m_pieces.push_back(p);
        }
        literal.clear();
    };
    qsizetype at = 0;
    long long work = 0;
    for (qsizetype from = 0, percent; (percent = whole.indexOf(u'%', from)) >= 0;) {
        // The fixed 64 makes adjacent percent signs count as work too, so a format full of them
        // still gets polled.
        InterruptPoll::stopAfter(&work, percent - from + 64);
        const QRegularExpressionMatch m =
            spec.match(format, percent, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        // A percent that starts no conversion, as in "100%, done", stays text: at is not moved, so
        // the next literal includes it.
        if (!m.hasMatch()) {
            from = percent + 1;
            continue;
        }
        from = m.capturedEnd();
        if (m.capturedView(4) == QLatin1String("%")) {
            literal += whole.mid(at, percent - at);
            literal += QLatin1Char('%');
            at = from;
            continue;
        }
        takeLiteral(whole.mid(at, percent - at));
        at = from;
        Piece p;
        p.literal = false;
        p.flags = PrintfNumber::withFlags(m.captured(1));
        const QString w = m.captured(2);
        const QString pr = m.captured(3);
        // -1 means not given and -2 means taken from the data by a star. Written values are
        // capped, so a width of 20000 becomes 10000.
        p.width = w.isEmpty() ? -1 : (w == QLatin1String("*") ? -2 : std::min(w.toInt(), 10000));
        p.precision = pr.isEmpty() ? -1 : (pr == QLatin1String("*") ? -2 : std::min(pr.toInt(), 340));
        p.conversion = m.captured(4).at(0).toLatin1();
        m_pieces.push_back(p);
        m_hasConversion = true;
    }
    takeLiteral(whole.mid(at));
}

QString FormatSpec::processEscapes(QStringView text)
{
    QString out;
    out.reserve(text.size());
    // Runs without a backslash are copied whole; Ctrl+C is polled as the
    // characters go by (throws InterruptPoll::Stopped).
    constexpr qsizetype kRun = qsizetype(1) << 16;
    long long work = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView run = text.mid(i, std::min(kRun, text.size() - i));
        // The search stays within one run, so a long text without backslashes still reaches the
        // poll after every 65536 characters.
        const qsizetype slash = run.indexOf(u'\\');
        const qsizetype plain = slash < 0 ? run.size() : slash;
        out += run.first(plain);
        const qsizetype next = slash < 0 ? i + plain : appendEscape(&out, text, i + plain);
        InterruptPoll::stopAfter(&work, next - i);
        i = next;
    }
    return out;
}

// Expects i at a backslash and returns the index after the whole escape. A backslash ending the
// text is kept.
qsizetype FormatSpec::appendEscape(QString* out, QStringView text, qsizetype i)
{
    if (i + 1 >= text.size()) {
        *out += QLatin1Char('\\');
        return i + 1;
    }
    const QChar n = text.at(++i);
    switch (n.unicode()) {
    case 'n': *out += QLatin1Char('\n'); return i + 1;
    case 't': *out += QLatin1Char('\t'); return i + 1;
    case 'r': *out += QLatin1Char('\r'); return i + 1;
    case 'a': *out += QChar(7); return i + 1;
    case 'b': *out += QChar(8); return i + 1;
    case 'f': *out += QChar(12); return i + 1;
    case 'v': *out += QChar(11); return i + 1;
    case '\\': *out += QLatin1Char('\\'); return i + 1;
    case 'x': {
        qsizetype end = i + 1;
        // Takes up to four hex digits, so "\x41" gives "A". The 'g' stands for non-ASCII
        // characters: it ends the loop and keeps isxdigit within its valid range.
        while (end < text.size() && end < i + 5 && std::isxdigit(text.at(end).unicode() < 128 ? text.at(end).toLatin1() : 'g'))
            ++end;
        bool ok = false;
        const uint code = text.mid(i + 1, end - i - 1).toUInt(&ok, 16);
        *out += ok ? QChar(static_cast<char16_t>(code)) : QLatin1Char('x');
        return end;
    }
    default:
        // Up to three octal digits, this one included: "\1012" gives "A" and then a plain "2".
        // Unknown escapes keep their backslash.
        if (n >= QLatin1Char('0') && n <= QLatin1Char('7')) {
            qsizetype end = i;
            while (end < text.size() && end < i + 3 && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('7'))
                ++end;
            *out += QChar(static_cast<char16_t>(text.mid(i, end - i).toUInt(nullptr, 8)));
            return end;
        }
        *out += QLatin1Char('\\');
        *out += n;
        return i + 1;
    }
}

QString FormatSpec::pad(const QString& text, bool left, int width)
{
    // A width of -1 (none given) also ends here; text longer than the width is not cut.
    if (width <= text.size())
        return text;
    return left ? text.leftJustified(width) : text.rightJustified(width);
}

// Integer conversions of a non-integer fall back to %e, as the language does.
void FormatSpec::appendNumber(QString* out, PrintfNumber::Spec spec, double x)
{
    // Padded here with blanks, so a zero flag has no effect on NaN or the infinities.
    if (std::isnan(x) || std::isinf(x)) {
        QString t = std::isnan(x) ? QStringLiteral("NaN") : (x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
        if (!std::isnan(x) && x > 0 && spec.plus)
            t.prepend(QLatin1Char('+'));
        out->append(pad(t, spec.left, spec.width));
        return;
    }
    const char conv = spec.conversion;
    // The bound lies just below 2^63 (about 9.223e18), so the cast to long long below cannot
    // overflow.
    const bool integral = x == std::trunc(x) && std::abs(x) < 9.2e18;
    const bool unsignedConv = conv == 'u' || conv == 'x' || conv == 'X' || conv == 'o';
    const bool integerConv = unsignedConv || conv == 'd' || conv == 'i';
    // 255 under %x is written whole, while 2.5 under %d and -3 under %u go on to the %e form,
    // which drops the precision given.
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

void FormatSpec::appendText(QString* out, const Piece& p, bool left, const QString& text, int width, int precision)
{
    // Precision cuts %s but not %c, and before padding: "%5.2s" of "abc" gives three blanks and
    // "ab".
    const QString t = p.conversion == 's' && precision >= 0 ? text.left(precision) : text;
    out->append(pad(t, left, width));
}

bool FormatSpec::takeCount(std::vector<Datum>& data, std::size_t* at, int* out) const
{
    if (*at >= data.size())
        return false;
    // A text in a star's place counts as 0 but is still used up.
    const Datum& d = data[(*at)++];
    *out = d.isText ? 0 : static_cast<int>(std::clamp(d.number, -10000.0, 10000.0));
    return true;
}

// data is a copy because appendTo may expand texts inside the list it is given.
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
    // Each full pass with a conversion uses at least one datum, so the loop ends; a format without
    // conversions runs once, whatever the data.
    do {
        // Polled once in 4096 passes; what was written before a stop remains in the text.
        if (stop && (++cycles & 4095) == 0 && stop())
            return;
        for (const Piece& p : m_pieces) {
            if (p.literal) {
                out += p.text;
                continue;
            }
            // Without data the conversions write nothing but the literals remain: "a=%d b" gives
            // "a= b".
            if (noData)
                continue;
            int width = p.width;
            int precision = p.precision;
            // Running out ends the output in mid-pass: "%d-%d;" with 1, 2, 3 gives "1-2;3-".
            if ((width == -2 && !takeCount(data, &at, &width)) || (precision == -2 && !takeCount(data, &at, &precision))
                || at >= data.size())
                return;
            // A negative width taken from the data left-justifies and a
            // negative precision counts as none, as in C.
            bool left = p.flags.left;
            if (p.width == -2 && width < 0) {
                left = true;
                width = -width;
            }
            if (precision < 0)
                precision = -1;
            const bool textConv = p.conversion == 's' || p.conversion == 'c';
            // "AB" under %d becomes 65 and 66, and the 66 goes to the next conversion or pass. An
            // empty text leaves no codes, hence the second check of the size.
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
            // Bound only now, since the erase and insert above would invalidate an earlier
            // reference.
            const Datum& d = data[at++];
            PrintfNumber::Spec spec = p.flags;
            spec.left = left;
            spec.width = width;
            spec.precision = precision;
            spec.conversion = p.conversion;
            if (d.isText) {
                appendText(&out, p, left, d.text, width, precision);
            } else if (textConv && d.number == std::trunc(d.number) && d.number >= 0 && d.number < 65536) {
                // A whole number from 0 to 65535 is a character code here: 65 under %s gives "A".
                // Others, such as 3.5 or -1, take the %e form below.
                appendText(&out, p, left, QString(QChar(static_cast<char16_t>(d.number))), width, precision);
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
