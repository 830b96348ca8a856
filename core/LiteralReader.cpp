/*
 * Turns the text of a literal into a value, and a held result into a plain double or complex
 * number. parseLiteral tries the forms in a fixed order, from bracketed rows through named
 * constants, imaginary and real numbers to true/false and quoted text, and the first that fits
 * wins. Its matrix rows pass through readNumberRow, and rows and single numbers alike end in
 * readNumber, so one spelling gives one double. matrixFromText is the lenient counterpart: where
 * parseLiteral rejects a part it cannot read, it puts 0 there. resultToComplex falls back on
 * resultToDouble.
 */
#include "core/LiteralReader.h"

#include "core/EvaluatorScan.h"
#include "core/InterruptPoll.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

bool LiteralReader::readNumber(const QString& text, double* out)
{
    return readNumber(QStringView(text), out);
}

// A plain decimal (digits, point, exponent) is read straight from its
// characters; anything else goes to the C locale's reader. Both round
// correctly, so a number reads to the same double either way.
bool LiteralReader::readNumber(QStringView text, double* out)
{
    // Text longer than the buffer stops the copy at 64 characters, so n falls short of the length
    // and the locale reader takes over.
    char plain[64];
    qsizetype n = 0;
    qsizetype from = !text.isEmpty() && text.front() == u'+' ? 1 : 0;
    for (qsizetype k = from; k < text.size() && n < qsizetype(sizeof plain); ++k) {
        const char16_t c = text[k].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'-' || c == u'+'))
            break;
        plain[n++] = char(c);
    }
    // from_chars takes no '+', and no second sign after one.
    if (n > 0 && n == text.size() - from && !(from == 1 && plain[0] == '-')) {
        double v = 0.0;
        const std::from_chars_result r = std::from_chars(plain, plain + n, v);
        // Plain characters need not form one number: "1-2" is read up to the minus, r.ptr stops
        // short, and the locale reader decides. A value out of range goes there too.
        if (r.ec == std::errc() && r.ptr == plain + n) {
            *out = v;
            return true;
        }
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (ok)
        *out = v;
    return ok;
}

NVRMatrixDouble LiteralReader::matrixFromText(const QString& text)
{
    QString t = text.trimmed();
    // Dropping the outer pair leaves inner brackets for the row split: "[[1 2] [3 4]]" becomes "1
    // 2] [3 4", which parts into "1 2" and "3 4".
    if (t.startsWith(QLatin1String("[[")) && t.endsWith(QLatin1String("]]")))
        t = t.mid(2, t.size() - 4);
    static const QRegularExpression rowSep(QStringLiteral("\\]\\s*\\[|\\n"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList rows;
    for (QString part : t.split(rowSep)) {
        part = part.trimmed();
        if (part.startsWith(u'['))
            part.remove(0, 1);
        if (part.endsWith(u']'))
            part.chop(1);
        part = part.trimmed();
        if (!part.isEmpty())
            rows << part;
    }
    if (rows.isEmpty())
        return NVRMatrixDouble(1, 1, 0.0);
    // The first row fixes the width; fields of a later row beyond it are dropped.
    const int cols = rows.first().split(blanks, Qt::SkipEmptyParts).size();
    if (cols == 0)
        return NVRMatrixDouble(1, 1, 0.0);
    NVRMatrixDouble m(rows.size(), cols);
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList fields = rows.at(i).split(blanks, Qt::SkipEmptyParts);
        for (int j = 0; j < cols && j < fields.size(); ++j) {
            double v = 0.0;
            m(i, j) = readNumber(fields.at(j), &v) ? v : 0.0;
        }
    }
    return m;
}

bool LiteralReader::resultToDouble(const EvaluationResult& result, double& x)
{
    if (result.nvrValue.isDouble()) {
        x = result.nvrValue.toDouble();
        return true;
    }
    if (result.nvrValue.isLogical()) {
        x = result.nvrValue.toBool() ? 1.0 : 0.0;
        return true;
    }
    const int id = result.value.metaType().id();
    if (id == QMetaType::Bool) {
        x = result.value.toBool() ? 1.0 : 0.0;
        return true;
    }
    if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double
        || id == QMetaType::Float || id == QMetaType::UInt || id == QMetaType::ULongLong) {
        x = result.value.toDouble();
        return true;
    }
    return false;
}

bool LiteralReader::resultToComplex(const EvaluationResult& result, NVRComplex& z)
{
    if (result.nvrValue.isComplex()) {
        z = result.nvrValue.toComplex();
        return true;
    }
    if (result.value.metaType().id() == nvrComplexTypeId()) {
        z = result.value.value<NVRComplex>();
        return true;
    }
    // A real value counts as complex with a zero imaginary part; z stays untouched when neither
    // reading works.
    double x = 0.0;
    if (resultToDouble(result, x)) {
        z = NVRComplex{x, 0.0};
        return true;
    }
    return false;
}

// The numbers of one row, split at blanks and commas; false when a part is
// not a number.
bool LiteralReader::readNumberRow(QStringView text, std::vector<double>* row)
{
    qsizetype k = 0;
    const qsizetype n = text.size();
    // The blanks a regular expression's \s stands for, and commas.
    auto separator = [](QChar c) {
        const char16_t u = c.unicode();
        return u == u' ' || u == u',' || (u >= u'\t' && u <= u'\r');
    };
    while (true) {
        // A run of separators counts as one, so "1,,2" gives two numbers, and text of blanks alone
        // returns true with the row left empty.
        while (k < n && separator(text[k]))
            ++k;
        if (k == n)
            return true;
        const qsizetype start = k;
        while (k < n && !separator(text[k]))
            ++k;
        double v = 0.0;
        // The numbers read before the bad part stay in row, so a caller must drop the row on
        // false.
        if (!readNumber(text.mid(start, k - start).trimmed(), &v))
            return false;
        row->push_back(v);
        // Stopped passes through parseLiteral uncaught, and the rows gathered so far go with it.
        if (InterruptPoll::requestedEvery(qint64(row->size()), 1 << 16))
            throw InterruptPoll::Stopped();
    }
}

QVariant LiteralReader::parseLiteral(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    // Two unbracketed numbers with a blank between, such as "3 4", are turned away before any
    // other form is tried.
    static const QRegularExpression spacedNumbers(QStringLiteral("^\\s*\\d+(\\.\\d+)?\\s+\\d+"));
    if (t.at(0).isDigit() && !t.contains(u',') && spacedNumbers.match(t).hasMatch())
        return QVariant();
    if (t.startsWith(u'[') && t.endsWith(u']')) {
        QString inner = t.mid(1, t.size() - 2).trimmed();
        // A line break ends a row just as a semicolon does. Empty parts are skipped, so "[1 2;;3
        // 4]" has two rows; "[]" matches none of the forms and ends as invalid.
        inner.replace(u'\n', u';');
        if (!inner.isEmpty()) {
            const QStringList rowTexts = inner.split(u';', Qt::SkipEmptyParts);
            std::vector<std::vector<double>> rows;
            for (const QString& rowText : rowTexts) {
                std::vector<double> row;
                // One part that is no number, as in "[1 x]" or "[1 2i]", makes the whole text no
                // literal here.
                if (!readNumberRow(rowText, &row))
                    return QVariant();
                if (row.empty())
                    continue;
                // Rows must be equally wide: "[1 2; 3]" is refused.
                if (!rows.empty() && row.size() != rows.front().size())
                    return QVariant();
                rows.push_back(std::move(row));
            }
            if (rows.empty())
                return QVariant();
            return QVariant::fromValue(NVRMatrixDouble(rows));
        }
    }
    // Names are case-sensitive: only these spellings are the constants.
    if (t == QLatin1String("pi"))
        return 3.141592653589793;
    if (t == QLatin1String("e"))
        return 2.718281828459045;
    if (t == QLatin1String("inf") || t == QLatin1String("Inf"))
        return std::numeric_limits<double>::infinity();
    if (t == QLatin1String("nan") || t == QLatin1String("NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    if (t == QLatin1String("eps"))
        return std::ldexp(1.0, -52);
    double v = 0.0;
    const QString lower = t.toLower();
    const QChar lastChar = lower.at(lower.size() - 1);
    // The suffix is cut off and the rest read as a number: "3i" gives 0 + 3i. A lone "i" is too
    // short to match, and "3 i" fails on the blank before the suffix.
    if (lower.size() > 1 && (lastChar == u'i' || lastChar == u'j') && lower.at(0) != u'i'
        && readNumber(t.left(t.size() - 1), &v) && !t.at(t.size() - 2).isSpace())
        return QVariant::fromValue(NVRComplex{0.0, v});
    // A name is no number, whatever the C reader makes of "INF" or "Nan".
    if (!t.at(0).isLetter() && readNumber(t, &v))
        return v;
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    const QChar q = t.at(0);
    if ((q == u'"' || q == u'\'') && t.endsWith(q)) {
        if (t.size() == 1)
            return QString();
        // Matching first and last quotes are not enough: 'a' + 'b' has them too, but its first
        // text closes before the end.
        const int end = EvaluatorScan::stringEnd(t, 0);
        if (end != t.size() - 1)
            return QVariant();
        QString s = t.mid(1, t.size() - 2);
        // A doubled quote inside stands for one, so 'it''s' gives it's.
        s.replace(QString(2, q), QString(q));
        return s;
    }
    return QVariant();
}
