/*
 * Reads and writes a little-endian binary matrix format with a fixed header followed by either all
 * values row by row or a count and a list of entries. Loading checks signature, version, type and
 * size in the header, then passes the whole buffer to the dense or the sparse reader, each of
 * which demands an exact file length. Saving picks the sparse layout when it is allowed and takes
 * less room. The offsets used for reading and the order of the appends in save describe the same
 * layout and must change together.
 */
#include "commands/files/NqmFormat.h"

#include "commands/files/MatrixFileText.h"
#include "commands/files/MatrixTriplets.h"
#include "core/NVRMatrixDouble.h"

#include <QtEndian>

#include <cstring>
#include <QCoreApplication>

namespace {

// Signature 4 bytes, version 4, type 1, rows 4 and columns 4. A sparse record is two 32-bit
// indexes and a double: 4 + 4 + 8 = 16.
constexpr qint64 kHeaderSize = 17;
constexpr qint64 kRecordSize = 16;
constexpr qint8 kDense = 1;
constexpr qint8 kSparse = 2;

// Offsets such as 9 and 13 are not multiples of 4. qFromLittleEndian reads from unaligned
// addresses, which dereferencing a cast pointer may not do.
qint32 int32At(const QByteArray& b, qint64 at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

double doubleAt(const QByteArray& b, qint64 at)
{
    const quint64 bits = qFromLittleEndian<quint64>(b.constData() + at);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void appendInt32(QByteArray& out, qint32 v)
{
    char buf[4];
    qToLittleEndian<qint32>(v, buf);
    out.append(buf, 4);
}

void appendDouble(QByteArray& out, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    char buf[8];
    qToLittleEndian<quint64>(bits, buf);
    out.append(buf, 8);
}

bool sizeMismatch(QString& error, qint64 expected, qint64 actual)
{
    error = QCoreApplication::translate("NqmFormat", "Invalid NQM file: %1 bytes, its header describes %2")
                .arg(actual).arg(expected);
    return false;
}

bool readDense(QString& error, const QByteArray& b, qint32 rows, qint32 cols,
               NVRMatrixDouble& matrix)
{
    // rows is widened first so that the product is not formed in 32 bits. A dense 2 x 3 file must
    // have exactly 17 + 48 = 65 bytes.
    const qint64 expected = kHeaderSize + qint64(rows) * cols * 8;
    if (b.size() != expected)
        return sizeMismatch(error, expected, b.size());
    NVRMatrixDouble m = NVRMatrixDouble::zeros(rows, cols);
    qint64 at = kHeaderSize;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c, at += 8)
            m(r, c) = doubleAt(b, at);
    matrix = std::move(m);
    return true;
}

bool readSparse(QString& error, const QByteArray& b, qint32 rows, qint32 cols,
                NVRMatrixDouble& matrix)
{
    if (b.size() < kHeaderSize + 4)
        return sizeMismatch(error, kHeaderSize + 4, b.size());
    const qint32 nnz = int32At(b, kHeaderSize);
    if (nnz < 0) {
        error = QCoreApplication::translate("NqmFormat", "Invalid NQM file: negative entry count %1").arg(nnz);
        return false;
    }
    // Five entries need 17 + 4 + 80 = 101 bytes. Matching the count against the real file size
    // first keeps the reservation below in proportion to the file.
    const qint64 expected = kHeaderSize + 4 + qint64(nnz) * kRecordSize;
    if (b.size() != expected)
        return sizeMismatch(error, expected, b.size());
    std::vector<MatrixTriplet> entries;
    entries.reserve(std::size_t(nnz));
    for (qint64 k = 0, at = kHeaderSize + 4; k < nnz; ++k, at += kRecordSize)
        entries.push_back({int32At(b, at), int32At(b, at + 4), doubleAt(b, at + 8)});
    // The indexes were taken as read; toMatrix refuses those outside the matrix and sums repeated
    // ones.
    return MatrixTriplets::toMatrix(error, rows, cols, entries, matrix);
}

} // namespace

bool NqmFormat::load(QString& error, const QString& path, NVRMatrixDouble& matrix)
{
    QByteArray b;
    if (!MatrixFileText::readBytes(error, path, b, QByteArrayLiteral("NQM")))
        return false;
    // Only the three letters are compared; the fourth byte is not examined.
    if (b.size() < 3 || std::memcmp(b.constData(), "NQM", 3) != 0) {
        error = QCoreApplication::translate("NqmFormat", "Invalid NQM file: wrong magic number");
        return false;
    }
    // Covers the fixed offsets read below, the last of which is byte 16.
    if (b.size() < kHeaderSize) {
        error = QCoreApplication::translate("NqmFormat", "Invalid NQM file: header is truncated");
        return false;
    }
    const quint32 version = qFromLittleEndian<quint32>(b.constData() + 4);
    if (version != 1) {
        error = QCoreApplication::translate("NqmFormat", "Unsupported NQM version: %1").arg(version);
        return false;
    }
    const quint8 type = quint8(b.at(8));
    const qint32 rows = int32At(b, 9);
    const qint32 cols = int32At(b, 13);
    if (type != kDense && type != kSparse) {
        error = QCoreApplication::translate("NqmFormat", "Unsupported matrix type: %1").arg(type);
        return false;
    }
    if (!MatrixTriplets::checkSize(error, rows, cols))
        return false;
    return type == kDense ? readDense(error, b, rows, cols, matrix)
                          : readSparse(error, b, rows, cols, matrix);
}

bool NqmFormat::save(QString& error, const QString& path, const NVRMatrixDouble& matrix,
                     bool allowSparse)
{
    const std::vector<MatrixTriplet> entries = MatrixTriplets::storedEntries(matrix);
    const qint64 elements = qint64(matrix.rows()) * matrix.cols();
    const double sparsity = elements > 0 ? 1.0 - double(entries.size()) / double(elements) : 0.0;
    // An entry costs 16 bytes against 8 for a dense element, plus 4 for the count, so sparse is
    // smaller only when fewer than half the elements are stored. Of 10 elements, 4 stored take 68
    // bytes against 80; 5 would take 84, so that matrix stays dense.
    const bool sparse = allowSparse && elements > 0 && sparsity > 0.5;

    QByteArray out("NQM", 4); // the fourth byte is the terminating zero
    appendInt32(out, 1);
    out.append(char(sparse ? kSparse : kDense));
    appendInt32(out, matrix.rows());
    appendInt32(out, matrix.cols());
    if (sparse) {
        appendInt32(out, qint32(entries.size()));
        for (const MatrixTriplet& t : entries) {
            appendInt32(out, t.row);
            appendInt32(out, t.col);
            appendDouble(out, t.value);
        }
    } else {
        for (int r = 0; r < matrix.rows(); ++r)
            for (int c = 0; c < matrix.cols(); ++c)
                appendDouble(out, matrix(r, c));
    }
    return MatrixFileText::writeAtomically(error, path, out);
}
