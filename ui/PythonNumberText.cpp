/*
 * Converts printed Python numbers and lists into doubles and matrices, refusing whatever does not
 * fit the grammar. The list reader walks the text once with a single position, collecting rows,
 * and passes each item to the same number parser that callers use directly. Row lengths are
 * compared only after the whole text has been read, and then the matrix is built.
 */
#include "ui/PythonNumberText.h"

#include "core/NVRMatrixDouble.h"

#include <QRegularExpression>

#include <limits>
#include <vector>

namespace {

// Reads "[" items "]" recursively: depth 1 gives one row, depth 2 rows.
class ListReader
{
public:
    explicit ListReader(const QString& text) : m_text(text) {}

    bool read(std::vector<std::vector<double>>* rows, bool* nested, QString* problem)
    {
        skipBlanks();
        // Without an opening bracket the whole text must be one number, which becomes a 1x1
        // result.
        if (!take(QLatin1Char('['))) {
            double v = 0;
            if (!PythonNumberText::number(m_text.trimmed(), &v))
                return fail(problem, QStringLiteral("not a number"));
            rows->push_back({v});
            *nested = false;
            return true;
        }
        skipBlanks();
        *nested = peek() == QLatin1Char('[');
        // "[]" ends here with no rows at all, which list() turns into a 0x0 matrix.
        if (take(QLatin1Char(']')))
            return atEnd() || fail(problem, QStringLiteral("text after the list"));
        while (true) {
            // The first item fixes the shape for the whole list, so both "[[1], 2]" and "[1, [2]]"
            // are refused.
            if (*nested) {
                std::vector<double> row;
                if (!take(QLatin1Char('[')) || !readNumbers(&row, problem))
                    return fail(problem, QStringLiteral("malformed row"));
                rows->push_back(std::move(row));
            } else {
                double v = 0;
                if (!readNumber(&v))
                    return fail(problem, QStringLiteral("malformed number"));
                // A flat list shares one row, created when its first number arrives.
                if (rows->empty())
                    rows->emplace_back();
                rows->front().push_back(v);
            }
            skipBlanks();
            if (take(QLatin1Char(']')))
                break;
            if (!take(QLatin1Char(',')))
                return fail(problem, QStringLiteral("missing comma"));
            skipBlanks();
        }
        return atEnd() || fail(problem, QStringLiteral("text after the list"));
    }

private:
    bool readNumbers(std::vector<double>* row, QString* problem)
    {
        skipBlanks();
        // An empty row is accepted here; whether it fits the others is decided in list().
        if (take(QLatin1Char(']')))
            return true;
        while (true) {
            double v = 0;
            // A trailing comma as in "[1, ]" fails here, because the text before the bracket is
            // empty and not a number.
            if (!readNumber(&v))
                return fail(problem, QStringLiteral("malformed number"));
            row->push_back(v);
            skipBlanks();
            if (take(QLatin1Char(']')))
                return true;
            if (!take(QLatin1Char(',')))
                return fail(problem, QStringLiteral("missing comma"));
        }
    }

    bool readNumber(double* v)
    {
        skipBlanks();
        const int start = m_pos;
        // Stopping at a blank makes "1 2" read as 1, after which the caller finds no comma and
        // refuses the list.
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') &&
               m_text[m_pos] != QLatin1Char(']') && !m_text[m_pos].isSpace())
            ++m_pos;
        return PythonNumberText::number(m_text.mid(start, m_pos - start), v);
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    QChar peek() const { return m_pos < m_text.size() ? m_text[m_pos] : QChar(); }
    bool take(QChar c)
    {
        skipBlanks();
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    bool atEnd()
    {
        skipBlanks();
        return m_pos >= m_text.size();
    }
    static bool fail(QString* problem, const QString& why)
    {
        // The first reason wins: a bad number inside a row stays "malformed number" although the
        // caller then reports "malformed row". The caller's string must therefore start out empty.
        if (problem && problem->isEmpty())
            *problem = why;
        return false;
    }

    QString m_text;
    int m_pos = 0;
};

} // namespace

bool PythonNumberText::number(const QString& text, double* out)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("nan") || t == QLatin1String("-nan")) {
        *out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (t == QLatin1String("inf")) {
        *out = std::numeric_limits<double>::infinity();
        return true;
    }
    if (t == QLatin1String("-inf")) {
        *out = -std::numeric_limits<double>::infinity();
        return true;
    }
    static const QRegularExpression number(
        QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    *out = t.toDouble(&ok);
    // Matching text can still fail: "1e999" overflows a double and is refused.
    return ok;
}

bool PythonNumberText::list(const QString& text, NVRMatrixDouble* out, QString* problem)
{
    std::vector<std::vector<double>> rows;
    bool nested = false;
    ListReader reader(text);
    if (!reader.read(&rows, &nested, problem))
        return false;
    for (const auto& row : rows) {
        // An empty row counts as length 0, so "[[], [1]]" is refused.
        if (row.size() != rows.front().size()) {
            if (problem)
                *problem = QStringLiteral("rows of different lengths");
            return false;
        }
    }
    // "[[]]" has one row without columns and also gives 0x0.
    if (rows.empty() || rows.front().empty()) {
        *out = NVRMatrixDouble(0, 0);
        return true;
    }
    *out = NVRMatrixDouble(rows);
    return true;
}
