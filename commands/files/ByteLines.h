#pragma once
#include <QByteArray>
#include <QString>

#include <string_view>
#include <utility>
#include <vector>

// A text file's lines as views into its bytes, for readers of large files:
// no string per line. Lines end at '\n' (a '\r' before it is dropped); a
// last empty line is not counted, as MatrixFileText::readLines does. The
// field and number readers give the same answers as MatrixFileText's on
// the same text: plain ASCII numbers are read here, anything else through
// MatrixFileText.
class ByteLines
{
public:
    explicit ByteLines(QByteArray bytes);

    int size() const { return static_cast<int>(m_spans.size()); }
    std::string_view view(int i) const;
    QString text(int i) const;
    // Empty or a '%' comment once blanks are trimmed.
    bool isSkippable(int i) const;

    // Up to `max` blank-separated fields of line i into out; the count of
    // fields the line holds, or -1 when the line needs Unicode rules.
    int fields(int i, std::string_view* out, int max) const;

    static bool toNumber(std::string_view field, double& value);
    static bool toInteger(std::string_view field, long long& value);

private:
    QByteArray m_bytes;
    std::vector<std::pair<qsizetype, int>> m_spans;  // offset, length
};
