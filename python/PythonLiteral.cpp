/*
 * Turns variants and matrices into text that Python can read, either as Python literals or as
 * JSON. fromVariant() and toJson() each fill a Writer with the functions and words of their
 * notation and hand it to the same recursive walk, write(), which picks a branch by the stored
 * type and calls itself for the items of lists and maps. Matrices written as digits go through
 * writeShaped(), so both notations flatten vectors by the same rules. packedJson() stands apart:
 * it sends the bytes of the doubles instead of digits.
 */
#include "PythonLiteral.h"

#include "PackedArray.h"

#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The value must be finite: jsonNumber() and number() handle NaN and infinity first, because
// printf's "nan" and "inf" are valid in neither notation. 17 significant digits are enough to read
// the same double back, so 0.1 is written as 0.10000000000000001.
QString formatFinite(double value)
{
    QString text = QString::asprintf("%.17g", value);
    bool plainInteger = true;
    for (const QChar c : text) {
        if (!(c.isDigit() || c == QLatin1Char('-'))) {
            plainInteger = false;
            break;
        }
    }
    // Digits and minus signs alone would be read as an int, so 3 becomes 3.0 and -0 becomes -0.0.
    // 1e20 prints as 1e+20, which Python already reads as a float.
    if (plainInteger)
        text += QStringLiteral(".0");
    return text;
}

QString jsonNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    return formatFinite(value);
}

// False for the characters a string literal must escape.
bool plain(ushort u, QChar quote)
{
    return u >= 0x20 && u != 0x7f && u != u'\\' && u != quote.unicode() && u != 0x2028 && u != 0x2029;
}

void appendEscape(QString& out, ushort u, QChar quote)
{
    if (u == u'\\')
        out += QStringLiteral("\\\\");
    else if (u == quote.unicode())
        out += QLatin1Char('\\') + QString(quote);
    else if (u == u'\n')
        out += QStringLiteral("\\n");
    else if (u == u'\r')
        out += QStringLiteral("\\r");
    else if (u == u'\t')
        out += QStringLiteral("\\t");
    else
        out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
}

// Works on UTF-16 units. Both halves of a surrogate pair count as plain, so characters outside the
// basic plane pass through unchanged.
QString escaped(const QString& text, QChar quote)
{
    QString out;
    out.reserve(text.size() + 2);
    out += quote;
    for (const QChar c : text) {
        if (plain(c.unicode(), quote))
            out += c;
        else
            appendEscape(out, c.unicode(), quote);
    }
    out += quote;
    return out;
}

// The same literal read from ASCII bytes: runs of plain characters go in
// whole, so a long text is never widened first.
QString escapedAscii(QLatin1StringView text, QChar quote)
{
    QString out;
    out.reserve(text.size() + 2);
    out += quote;
    const char* data = text.data();
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const ushort u = static_cast<uchar>(data[i]);
        if (plain(u, quote))
            continue;
        // Writes the pending run before the escape. For a, newline, b the newline at index 1
        // flushes "a", adds its escape and moves from to 2; the append after the loop then writes
        // "b".
        out += QLatin1StringView(data + from, i - from);
        appendEscape(out, u, quote);
        from = i + 1;
    }
    out += QLatin1StringView(data + from, text.size() - from);
    out += quote;
    return out;
}

using NumberWriter = QString (*)(double);

// Rows of rows x cols elements; a vector flattened to one list and a single
// element to itself when flatten is set. elem(r, c) writes one element.
template <typename Elem>
QString writeShaped(int rows, int cols, bool flatten, const Elem& elem)
{
    if (flatten && rows == 1 && cols == 1)
        return elem(0, 0);
    QStringList parts;
    // A 1x3 or a 3x1 matrix gives [a, b, c]. The size test leaves empty shapes to the row form
    // below, so 0x3 gives [] and 2x0 gives [[], []].
    if (flatten && (rows == 1 || cols == 1) && rows * cols > 0) {
        const int n = rows * cols;
        for (int i = 0; i < n; ++i)
            parts << (rows == 1 ? elem(0, i) : elem(i, 0));
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row << elem(r, c);
        parts << QLatin1Char('[') + row.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString writeMatrix(const NVRMatrixDouble& m, bool flatten, NumberWriter num)
{
    return writeShaped(m.rows(), m.cols(), flatten, [&](int r, int c) { return num(m(r, c)); });
}

// Everything in which the two notations differ, so that write() needs no test for either.
// fromVariant() and toJson() fill it by position: a field added or moved here must change in both
// lists.
struct Writer {
    NumberWriter num;
    QString (*str)(const QString&);
    QChar quote;
    QString (*cplx)(const NVRComplex&);
    QString (*cplxMatrix)(const NVRComplexMatrix&, bool flatten);
    QString trueText;
    QString falseText;
    bool flatten;
};

// Returns false with *error set and *out untouched if the value, or anything nested in it, has no
// written form; one bad item refuses the whole container. error must not be null, which the public
// callers ensure with a dummy string.
bool write(const QVariant& value, const Writer& w, QString* out, QString* error, int depth)
{
    // The outermost value has depth 0 and each list or map adds one, so a value at depth 64 is
    // still written and one at 65 is refused. This bounds the recursion.
    if (depth > 64) {
        *error = QCoreApplication::translate("PythonLiteral", "value nested too deeply");
        return false;
    }
    if (const CompactText* text = CompactText::of(value)) {
        *out = escapedAscii(text->view(), w.quote);
        return true;
    }
    const int type = value.userType();
    if (type == nvrMatrixDoubleTypeId()) {
        *out = writeMatrix(value.value<NVRMatrixDouble>(), w.flatten, w.num);
        return true;
    }
    if (type == nvrComplexTypeId()) {
        *out = w.cplx(value.value<NVRComplex>());
        return true;
    }
    // The type id has just been checked, so the stored matrix can be read in place through
    // constData() instead of being copied out.
    if (type == nvrComplexMatrixTypeId()) {
        *out = w.cplxMatrix(*static_cast<const NVRComplexMatrix*>(value.constData()), w.flatten);
        return true;
    }
    switch (type) {
    case QMetaType::Bool:
        *out = value.toBool() ? w.trueText : w.falseText;
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        *out = QString::number(value.toLongLong());
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        *out = w.num(value.toDouble());
        return true;
    case QMetaType::QString:
        *out = w.str(value.toString());
        return true;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QStringList items;
        // toList() also converts a QStringList, so both list types share this loop.
        for (const QVariant& item : value.toList()) {
            QString text;
            if (!write(item, w, &text, error, depth + 1))
                return false;
            items << text;
        }
        *out = QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QStringList items;
        // QVariantMap iterates in key order, so equal maps give the same text whatever order they
        // were filled in.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            QString text;
            if (!write(it.value(), w, &text, error, depth + 1))
                return false;
            items << w.str(it.key()) + QStringLiteral(": ") + text;
        }
        *out = QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
        return true;
    }
    default:
        *error = QCoreApplication::translate("PythonLiteral", "value of type %1 cannot be sent to Python")
                     .arg(QString::fromLatin1(value.typeName() ? value.typeName() : "invalid"));
        return false;
    }
}

QString pyString(const QString& s) { return PythonLiteral::string(s); }
QString jsonString(const QString& s) { return escaped(s, QLatin1Char('"')); }
QString pyComplex(const NVRComplex& z) { return PythonLiteral::complex(z); }
QString jsonComplex(const NVRComplex& z)
{
    return QStringLiteral("{\"real\": %1, \"imag\": %2}").arg(jsonNumber(z.real), jsonNumber(z.imag));
}

// Python: complex(re, im) elements in the matrix's rows.
QString pyComplexMatrix(const NVRComplexMatrix& z, bool flatten)
{
    return writeShaped(z.rows(), z.cols(), flatten, [&](int r, int c) {
        const std::complex<double> e = z.at(r, c);
        return PythonLiteral::complex(NVRComplex{e.real(), e.imag()});
    });
}

// JSON: the real and the imaginary parts as two matrices of one shape.
QString jsonComplexMatrix(const NVRComplexMatrix& z, bool flatten)
{
    return QStringLiteral("{\"real\": %1, \"imag\": %2}")
        .arg(writeMatrix(z.real(), flatten, &jsonNumber), writeMatrix(z.imag(), flatten, &jsonNumber));
}

} // namespace

QString PythonLiteral::number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("float('nan')");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("float('inf')") : QStringLiteral("-float('inf')");
    return formatFinite(value);
}

// The range test keeps the cast within long long. 3.0 gives 3, 2.5 gives 2.5, and 1e15 falls
// through to number(), which gives 1000000000000000.0.
QString PythonLiteral::wholeNumber(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return number(value);
}

QString PythonLiteral::string(const QString& text)
{
    return escaped(text, QLatin1Char('\''));
}

QString PythonLiteral::complex(const NVRComplex& z)
{
    return QStringLiteral("complex(%1, %2)").arg(number(z.real), number(z.imag));
}

QString PythonLiteral::matrix(const NVRMatrixDouble& m, bool flattenVectors)
{
    return writeMatrix(m, flattenVectors, &PythonLiteral::number);
}

bool PythonLiteral::fromVariant(const QVariant& value, QString* literal, QString* error,
                                bool flattenVectors)
{
    const Writer w{&PythonLiteral::number, &pyString,          QLatin1Char('\''),     &pyComplex,
                   &pyComplexMatrix,         QStringLiteral("True"), QStringLiteral("False"), flattenVectors};
    QString dummy;
    return write(value, w, literal, error ? error : &dummy, 0);
}

bool PythonLiteral::toJson(const QVariant& value, QString* json, QString* error,
                          bool flattenVectors)
{
    const Writer w{&jsonNumber,        &jsonString,            QLatin1Char('"'),        &jsonComplex,
                   &jsonComplexMatrix, QStringLiteral("true"), QStringLiteral("false"), flattenVectors};
    QString dummy;
    return write(value, w, json, error ? error : &dummy, 0);
}

QString PythonLiteral::packedJson(const NVRMatrixDouble& m, bool flattenVectors,
                                  QByteArray* block)
{
    if (block)
        return PackedArray::encode(m, flattenVectors, block);
    const Eigen::MatrixXd& e = m.eigen();
    // Takes the elements in Eigen's own column order without formatting them. A 2x3 matrix is 6
    // doubles, thus 48 bytes or 64 base64 characters.
    QByteArray raw(reinterpret_cast<const char*>(e.data()),
                   static_cast<qsizetype>(e.size()) * static_cast<qsizetype>(sizeof(double)));
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    // The packed form is little-endian, so on a big-endian machine the bytes of each double are
    // reversed in the copy.
    for (qsizetype i = 0; i < raw.size(); i += 8)
        std::reverse(raw.begin() + i, raw.begin() + i + 8);
#endif
    // Unlike writeShaped(), a flattened 1x1 matrix stays an array here, with shape [1].
    const bool vector = flattenVectors && (m.rows() == 1 || m.cols() == 1);
    const QString shape = vector ? QString::number(e.size())
                                 : QStringLiteral("%1, %2").arg(m.rows()).arg(m.cols());
    const QString data = QLatin1Char('"') + QString::fromLatin1(raw.toBase64()) + QLatin1Char('"');
    return QStringLiteral("{\"__nvr_f64__\": %1, \"shape\": [%2]}").arg(data, shape);
}
