/*
 * Packs matrices into a raw block of doubles plus a short JSON description, and reads them back.
 * Encoding appends the bytes and writes down the offset where they begin, so several arrays can
 * share one block. Decoding checks the shape first and each offset next, and copies only when both
 * fit. Both directions rely on Eigen's column order, which lets a whole matrix move in one memcpy.
 */
#include "PackedArray.h"

#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"

#include <QtEndian>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

const QString kReal = QStringLiteral("__nvr_f64__");
const QString kImag = QStringLiteral("__nvr_imag__");
const QString kShape = QStringLiteral("shape");

// A 1-D array is held as one row with flat set. Both sides are at most INT_MAX after readShape, so
// their product fits in qint64.
struct Shape {
    qint64 rows = 0;
    qint64 cols = 0;
    bool flat = false;
    qint64 count() const { return rows * cols; }
};

// A whole number in [0, limit] given as a JSON number; -1 otherwise.
qint64 wholeNumber(const QVariant& v, double limit)
{
    const int type = v.userType();
    if (type != QMetaType::Double && type != QMetaType::Int && type != QMetaType::LongLong &&
        type != QMetaType::UInt && type != QMetaType::ULongLong)
        return -1;
    const double d = v.toDouble();
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(d >= 0 && d <= limit) || d != std::floor(d))
        return -1;
    return static_cast<qint64>(d);
}

// [n] or [rows, cols], each at most INT_MAX, holding no more doubles than
// bytes / 8.
bool readShape(const QVariant& value, qint64 bytes, Shape* shape)
{
    if (value.userType() != QMetaType::QVariantList)
        return false;
    const QVariantList dims = value.toList();
    if (dims.isEmpty() || dims.size() > 2)
        return false;
    qint64 n[2] = {1, 1};
    for (int i = 0; i < dims.size(); ++i) {
        n[i] = wholeNumber(dims.at(i), double(INT_MAX));
        if (n[i] < 0)
            return false;
    }
    shape->flat = dims.size() == 1;
    shape->rows = shape->flat ? 1 : n[0];
    shape->cols = shape->flat ? n[0] : n[1];
    // Divides instead of multiplying, so huge sizes cannot overflow the test. With 48 bytes, [2,
    // 3] passes because 48 / 8 / 2 is 3, and [2, 4] does not. Zero rows pass first, which also
    // avoids dividing by zero.
    return shape->rows == 0 || shape->cols <= bytes / 8 / shape->rows;
}

// The first byte of count doubles at offset in the block; null when they
// do not all lie inside it.
const char* bytesAt(const QVariant& offset, qint64 count, const QByteArray& block)
{
    const qint64 at = wholeNumber(offset, double(block.size()));
    // Offset 16 in a block of 64 bytes leaves 48, room for six doubles. The offset need not be a
    // multiple of 8, since the bytes are copied with memcpy and never read in place as doubles.
    if (at < 0 || count > (block.size() - at) / 8)
        return nullptr;
    return block.constData() + at;
}

NVRMatrixDouble fromBytes(const char* bytes, const Shape& shape)
{
    Eigen::MatrixXd m(shape.rows, shape.cols);
    if (shape.count() > 0)
        std::memcpy(m.data(), bytes, static_cast<size_t>(shape.count()) * sizeof(double));
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (qint64 i = 0; i < shape.count(); ++i)
        m.data()[i] = qFromLittleEndian<double>(m.data() + i);
#endif
    return NVRMatrixDouble(std::move(m));
}

// Builds the lists row by row, although the matrix is stored by columns. A flat array has just row
// 0.
QVariant listsOf(const NVRMatrixDouble& m, bool flat)
{
    const auto row = [&m](int r) {
        QVariantList list;
        list.reserve(m.cols());
        for (int c = 0; c < m.cols(); ++c)
            list.append(m(r, c));
        return list;
    };
    if (flat)
        return row(0);
    QVariantList rows;
    rows.reserve(m.rows());
    for (int r = 0; r < m.rows(); ++r)
        rows.append(QVariant(row(r)));
    return rows;
}

void appendDoubles(const NVRMatrixDouble& m, QByteArray* block)
{
    const Eigen::MatrixXd& e = m.eigen();
    // The old size is where the new bytes go. The pointer is taken after resize, which may move
    // the block.
    const qsizetype at = block->size();
    block->resize(at + static_cast<qsizetype>(e.size()) * qsizetype(sizeof(double)));
    char* out = block->data() + at;
    if (e.size() > 0)
        std::memcpy(out, e.data(), static_cast<size_t>(e.size()) * sizeof(double));
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (qsizetype i = 0; i < e.size(); ++i)
        qToLittleEndian<double>(e.data()[i], out + 8 * i);
#endif
}

// With flattenVectors a 3 by 1 matrix is described as "3", otherwise as "3, 1". decode reads [3]
// as a single row, so a flattened column does not come back as a column.
QString shapeText(const NVRMatrixDouble& m, bool flattenVectors)
{
    if (flattenVectors && (m.rows() == 1 || m.cols() == 1))
        return QString::number(qint64(m.rows()) * m.cols());
    return QStringLiteral("%1, %2").arg(m.rows()).arg(m.cols());
}

} // namespace

bool PackedArray::describes(const QVariantMap& map)
{
    if (!map.contains(kReal) || !map.contains(kShape))
        return false;
    // The size test makes the match exact: a third key other than the imaginary one means an
    // ordinary map.
    return map.size() == 2 || (map.size() == 3 && map.contains(kImag));
}

QVariant PackedArray::decode(const QVariantMap& map, const QByteArray& block, Form form)
{
    const QVariant real = map.value(kReal);
    if (real.userType() == QMetaType::QString) {
        // Older writers: the real parts as base64 text instead of an offset.
        if (map.contains(kImag))
            return QVariant();
        const QByteArray raw = QByteArray::fromBase64(real.toString().toLatin1());
        QVariantMap inBlock = map;
        // The decoded text becomes a block of its own, with the array at its start. The key now
        // holds a number, so the second call takes the normal path and the recursion ends there.
        inBlock.insert(kReal, 0);
        return decode(inBlock, raw, form);
    }
    Shape shape;
    if (!readShape(map.value(kShape), block.size(), &shape))
        return QVariant();
    const char* re = bytesAt(real, shape.count(), block);
    const bool complex = map.contains(kImag);
    const char* im = complex ? bytesAt(map.value(kImag), shape.count(), block) : nullptr;
    // An empty array passes too: its pointer is not null even at the very end of the block, and
    // fromBytes then copies nothing.
    if (!re || (complex && !im))
        return QVariant();
    const NVRMatrixDouble realPart = fromBytes(re, shape);
    if (!complex)
        return form == Form::Matrices ? QVariant::fromValue(realPart) : listsOf(realPart, shape.flat);
    const NVRMatrixDouble imagPart = fromBytes(im, shape);
    if (form == Form::Matrices)
        return QVariant::fromValue(NVRComplexMatrix(realPart, imagPart));
    return QVariantMap{{QStringLiteral("real"), listsOf(realPart, shape.flat)},
                       {QStringLiteral("imag"), listsOf(imagPart, shape.flat)}};
}

QString PackedArray::encode(const NVRMatrixDouble& m, bool flattenVectors, QByteArray* block)
{
    // Taken before the append, or the offset would point behind the array. Starting from an empty
    // block, a 2 by 2 matrix is at 0 and the next array at 32.
    const qsizetype at = block->size();
    appendDoubles(m, block);
    return QStringLiteral("{\"%1\": %2, \"shape\": [%3]}")
        .arg(kReal, QString::number(at), shapeText(m, flattenVectors));
}

// Real and imaginary parts are two separate runs, not interleaved pairs: for a 2 by 2 matrix in an
// empty block they start at 0 and 32.
QString PackedArray::encode(const NVRComplexMatrix& m, bool flattenVectors, QByteArray* block)
{
    const qsizetype re = block->size();
    appendDoubles(m.real(), block);
    const qsizetype im = block->size();
    appendDoubles(m.imag(), block);
    return QStringLiteral("{\"%1\": %2, \"%3\": %4, \"shape\": [%5]}")
        .arg(kReal, QString::number(re), kImag, QString::number(im), shapeText(m.real(), flattenVectors));
}
