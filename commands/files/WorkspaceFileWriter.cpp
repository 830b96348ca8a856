/*
 * Builds JSON text by appending to one string in memory. Callers supply braces, commas and fixed
 * keys through raw and values through the other calls; nothing here checks that the pieces nest
 * properly.
 */
#include "commands/files/WorkspaceFileWriter.h"

#include <charconv>
#include <cmath>
#include <string_view>

WorkspaceFileWriter::WorkspaceFileWriter(std::size_t expectedBytes)
{
    m_out.reserve(expectedBytes);
}

void WorkspaceFileWriter::raw(const char* text)
{
    m_out += text;
}

void WorkspaceFileWriter::string(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void WorkspaceFileWriter::string(const char* utf8, std::size_t size)
{
    static const char hex[] = "0123456789abcdef";
    m_out += '"';
    for (const char ch : std::string_view(utf8, size)) {
        const auto u = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': m_out += "\\\""; break;
        case '\\': m_out += "\\\\"; break;
        case '\n': m_out += "\\n"; break;
        case '\r': m_out += "\\r"; break;
        case '\t': m_out += "\\t"; break;
        case '\b': m_out += "\\b"; break;
        case '\f': m_out += "\\f"; break;
        default:
            if (u < 0x20) {
                m_out += "\\u00";
                m_out += hex[u >> 4];
                m_out += hex[u & 0xF];
            } else {
                m_out += ch;
            }
        }
    }
    m_out += '"';
}

void WorkspaceFileWriter::number(double value)
{
    // JSON has no literal for these, so they become strings.
    if (std::isnan(value)) {
        m_out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        m_out += value > 0 ? "\"Inf\"" : "\"-Inf\"";
        return;
    }
    char buffer[32];
    // The shortest exact form of a double needs at most 24 characters. No terminator is written,
    // so r.ptr marks the end.
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, r.ptr);
}

void WorkspaceFileWriter::integer(long long value)
{
    char buffer[24];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, r.ptr);
}

QByteArray WorkspaceFileWriter::take()
{
    // Copied out before the string gives up its memory; the writer is then empty.
    QByteArray bytes(m_out.data(), static_cast<qsizetype>(m_out.size()));
    m_out.clear();
    m_out.shrink_to_fit();
    return bytes;
}
