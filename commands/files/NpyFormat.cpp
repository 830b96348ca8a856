/*
 * Reads and writes two-dimensional float64 arrays in NumPy's binary layout: a signature, a
 * version, a header length, a header text in Python dictionary form and then the raw values.
 * Loading checks each part before it reads the next, since the length tells where the text ends
 * and the shape tells how many data bytes must follow. The values are filled into a local matrix
 * and moved to the caller at the end. Saving emits the parts in the same order, with headerText
 * supplying the padded dictionary.
 */
#include "commands/files/NpyFormat.h"

#include "commands/files/MatrixFileText.h"
#include "commands/files/MatrixTriplets.h"
#include "core/NVRMatrixDouble.h"

#include <QRegularExpression>
#include <QtEndian>

#include <cstring>
#include <QCoreApplication>

namespace {

const char kMagic[] = "\x93NUMPY";
// The terminating zero of the literal is not part of the signature, so sizeof kMagic, which is 7,
// would be wrong here.
constexpr int kMagicSize = 6;

struct Header {
    QString descr;
    bool fortranOrder = false;
    long long rows = 0;
    long long cols = 0;
};

bool fail(QString& error, const QString& text)
{
    error = text;
    return false;
}

bool parseShape(const QString& header, Header& h)
{
    static const QRegularExpression shapeRe(QStringLiteral("'shape'\\s*:\\s*\\(([^)]*)\\)"));
    const QRegularExpressionMatch m = shapeRe.match(header);
    if (!m.hasMatch())
        return false;
    // "(5,)" splits into "5" and an empty part, which is dropped, leaving one dimension and a
    // refusal. "(3, 4,)" is left with two and can be accepted.
    QStringList dims = m.captured(1).split(QLatin1Char(','));
    if (!dims.isEmpty() && dims.last().trimmed().isEmpty())
        dims.removeLast();
    if (dims.size() != 2)
        return false;
    return MatrixFileText::toInteger(dims[0], h.rows) && MatrixFileText::toInteger(dims[1], h.cols)
           && h.rows >= 0 && h.cols >= 0;
}

bool parseHeader(QString& error, const QString& text, Header& h)
{
    static const QRegularExpression descrRe(QStringLiteral("'descr'\\s*:\\s*'([^']*)'"));
    static const QRegularExpression orderRe(QStringLiteral("'fortran_order'\\s*:\\s*(True|False)"));
    // Trimming removes the padding spaces and the line feed, which would otherwise hide the
    // closing brace.
    const QString header = text.trimmed();
    if (!header.startsWith(QLatin1Char('{')) || !header.endsWith(QLatin1Char('}')))
        return fail(error, QCoreApplication::translate("NpyFormat", "Invalid NPY file: header is not a dictionary"));
    const QRegularExpressionMatch descr = descrRe.match(header);
    // A structured type is written as a list and not as a quoted string, so the pattern finds no
    // match and it ends in the same refusal.
    if (!descr.hasMatch() || (descr.captured(1) != QLatin1String("<f8")
                              && descr.captured(1) != QLatin1String("|f8")))
        return fail(error, QCoreApplication::translate("NpyFormat", "Only float64 (double) arrays are supported"));
    const QRegularExpressionMatch order = orderRe.match(header);
    if (!order.hasMatch())
        return fail(error, QCoreApplication::translate("NpyFormat", "Invalid NPY file: no fortran_order entry"));
    h.fortranOrder = order.captured(1) == QLatin1String("True");
    if (!parseShape(header, h))
        return fail(error, QCoreApplication::translate("NpyFormat", "Cannot parse array shape"));
    return true;
}

double doubleAt(const char* p)
{
    // The integer step brings the bytes into host order; memcpy then copies the bits without
    // breaking the aliasing rules.
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace

bool NpyFormat::load(QString& error, const QString& path, NVRMatrixDouble& matrix)
{
    QByteArray b;
    if (!MatrixFileText::readBytes(error, path, b, QByteArray(kMagic, kMagicSize)))
        return false;
    if (b.size() < kMagicSize || std::memcmp(b.constData(), kMagic, kMagicSize) != 0)
        return fail(error, QCoreApplication::translate("NpyFormat", "Invalid NPY file: wrong magic number"));
    if (b.size() < 10)
        return fail(error, QCoreApplication::translate("NpyFormat", "Invalid NPY file: header is truncated"));
    const int major = quint8(b.at(6));
    const int minor = quint8(b.at(7));
    if (major >= 4)
        return fail(error, QCoreApplication::translate("NpyFormat", "Unsupported NPY version: %1.%2").arg(major).arg(minor));
    qint64 headerLength = 0;
    qint64 start = 10;
    // Version 1 has a two-byte length at offset 8 and its text at 10. The other accepted versions
    // are read with a four-byte length and text at 12, so the size is tested again before those
    // extra bytes are touched.
    if (major == 1) {
        headerLength = qFromLittleEndian<quint16>(b.constData() + 8);
    } else {
        if (b.size() < 12)
            return fail(error, QCoreApplication::translate("NpyFormat", "Invalid NPY file: header is truncated"));
        headerLength = qFromLittleEndian<quint32>(b.constData() + 8);
        start = 12;
    }
    if (start + headerLength > b.size())
        return fail(error, QCoreApplication::translate("NpyFormat", "Invalid NPY file: header is truncated"));
    Header h;
    if (!parseHeader(error, QString::fromLatin1(b.constData() + start, headerLength), h))
        return false;
    if (!MatrixTriplets::checkSize(error, h.rows, h.cols))
        return false;
    const qint64 dataStart = start + headerLength;
    // checkSize comes before this product, which unchecked sizes could overflow. Only too few
    // bytes are refused; bytes after the needed ones are ignored.
    const qint64 needed = h.rows * h.cols * 8;
    if (b.size() - dataStart < needed)
        return fail(error, QCoreApplication::translate("NpyFormat", "Invalid NPY file: %1 data bytes, the shape needs %2")
                               .arg(b.size() - dataStart).arg(needed));
    NVRMatrixDouble m = NVRMatrixDouble::zeros(int(h.rows), int(h.cols));
    const char* p = b.constData() + dataStart;
    for (long long k = 0; k < h.rows * h.cols; ++k, p += 8) {
        // For a 2 x 3 shape, k = 4 is element (1, 1) in C order and (0, 2) in Fortran order. An
        // empty shape never enters the loop, so neither division sees a zero.
        const long long r = h.fortranOrder ? k % h.rows : k / h.cols;
        const long long c = h.fortranOrder ? k / h.rows : k % h.cols;
        m(int(r), int(c)) = doubleAt(p);
    }
    matrix = std::move(m);
    return true;
}

QByteArray NpyFormat::headerText(int rows, int cols)
{
    QByteArray text = QStringLiteral("{'descr': '<f8', 'fortran_order': False, 'shape': (%1, %2), }")
                          .arg(rows).arg(cols).toLatin1();
    // The 11 is the 10 bytes ahead of the text plus the final line feed. A 3 x 4 header has 59
    // characters: 70 % 64 is 6, so 58 spaces are added and the data starts at byte 128. The outer
    // modulo keeps an exact fit from gaining 64 spaces.
    const int pad = (64 - ((text.size() + 11) % 64)) % 64;
    text.append(QByteArray(pad, ' '));
    text.append('\n');
    return text;
}

bool NpyFormat::save(QString& error, const QString& path, const NVRMatrixDouble& matrix)
{
    const QByteArray header = headerText(matrix.rows(), matrix.cols());
    // The length field of version 1 has two bytes, so a longer header could not be recorded.
    if (header.size() > 0xFFFF)
        return fail(error, QCoreApplication::translate("NpyFormat", "Cannot create file: %1").arg(path));
    QByteArray out(kMagic, kMagicSize);
    out.append(char(1)).append(char(0));
    char len[2];
    qToLittleEndian<quint16>(quint16(header.size()), len);
    out.append(len, 2).append(header);
    out.reserve(out.size() + qsizetype(matrix.numel()) * 8);
    // Rows run outermost to match the fortran_order False that headerText declares.
    for (int r = 0; r < matrix.rows(); ++r)
        for (int c = 0; c < matrix.cols(); ++c) {
            quint64 bits;
            const double v = matrix(r, c);
            std::memcpy(&bits, &v, sizeof bits);
            char buf[8];
            qToLittleEndian<quint64>(bits, buf);
            out.append(buf, 8);
        }
    return MatrixFileText::writeAtomically(error, path, out);
}
