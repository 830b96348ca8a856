/*
 * Splits a byte buffer into lines once and then hands out views into it, so no text is copied per
 * line. The constructor records an offset and a length for each line; view, text, isSkippable and
 * fields work from these spans. Views and the fields cut from them point into the object's bytes
 * and must not outlive it.
 */
#include "commands/files/ByteLines.h"

#include "commands/files/MatrixFileText.h"

#include <charconv>
#include <cmath>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

QString asText(std::string_view v)
{
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

}  // namespace

ByteLines::ByteLines(QByteArray bytes) : m_bytes(std::move(bytes))
{
    const char* data = m_bytes.constData();
    const qsizetype n = m_bytes.size();
    qsizetype start = 0;
    // The loop runs one step past the last byte to close a final line without '\n'. "a\nb" gives
    // the spans (0, 1) and (2, 1), while "a\n" gives only (0, 1).
    for (qsizetype k = 0; k <= n; ++k) {
        if (k < n && data[k] != '\n')
            continue;
        int length = static_cast<int>(k - start);
        if (length > 0 && data[start + length - 1] == '\r')
            --length;
        // After the last '\n' only a line with text counts.
        if (k < n || length > 0)
            m_spans.emplace_back(start, length);
        start = k + 1;
    }
}

std::string_view ByteLines::view(int i) const
{
    const auto& [offset, length] = m_spans[std::size_t(i)];
    return std::string_view(m_bytes.constData() + offset, std::size_t(length));
}

QString ByteLines::text(int i) const
{
    return asText(view(i));
}

bool ByteLines::isSkippable(int i) const
{
    const std::string_view v = view(i);
    for (char c : v) {
        // A byte from 0x80 up may belong to a Unicode blank, so the decision passes to the QString
        // code below.
        if (static_cast<unsigned char>(c) >= 0x80)
            break;
        if (!isBlank(c))
            return c == '%';
    }
    const QString t = text(i).trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('%'));
}

int ByteLines::fields(int i, std::string_view* out, int max) const
{
    const std::string_view v = view(i);
    int count = 0;
    std::size_t k = 0;
    while (k < v.size()) {
        if (static_cast<unsigned char>(v[k]) >= 0x80)
            return -1;
        if (isBlank(v[k])) {
            ++k;
            continue;
        }
        const std::size_t start = k;
        while (k < v.size() && !isBlank(v[k])) {
            if (static_cast<unsigned char>(v[k]) >= 0x80)
                return -1;
            ++k;
        }
        // Fields beyond max are counted but not stored: 5 fields with max 3 fill three slots and
        // return 5, so a caller can notice the surplus.
        if (count < max)
            out[count] = v.substr(start, k - start);
        ++count;
    }
    return count;
}

bool ByteLines::toNumber(std::string_view field, double& value)
{
    const char* end = field.data() + field.size();
    double x = 0.0;
    const auto [at, ec] = std::from_chars(field.data(), end, x);
    // from_chars also accepts "inf" and "nan" and may stop early, as in "1.5x"; both cases go on
    // to MatrixFileText.
    if (ec == std::errc() && at == end && std::isfinite(x)) {
        value = x;
        return true;
    }
    return MatrixFileText::toNumber(asText(field), value);
}

bool ByteLines::toInteger(std::string_view field, long long& value)
{
    const char* end = field.data() + field.size();
    long long x = 0;
    const auto [at, ec] = std::from_chars(field.data(), end, x);
    // from_chars takes no leading plus, so "+7" is left to MatrixFileText.
    if (ec == std::errc() && at == end) {
        value = x;
        return true;
    }
    return MatrixFileText::toInteger(asText(field), value);
}
