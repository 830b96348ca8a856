/*
 * Exports workspace variables as a MAT file in two stages: collect turns them into self-contained
 * entries, then write streams those through Sink into an AtomicFileWriter. Each element's byte
 * count stands in front of its data, so sizes are computed before anything is written. layoutOf
 * serves both the size calculation and the writing, and matrixBytes must agree byte for byte with
 * what writeEntry puts out. The same sums give fileSize, the total that the progress counter
 * climbs to.
 */
#include "commands/files/MatFileWriter.h"

#include "base/AtomicFileWriter.h"
#include "core/NVRComplexMatrix.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cstring>

namespace {

// Data types and array classes of the format.
enum : std::uint32_t {
    miINT8 = 1, miUINT8 = 2, miINT32 = 5, miUINT32 = 6, miDOUBLE = 9, miMATRIX = 14, miUTF8 = 16
};
// The class sits in the low byte of the flags word and the two flags below are or-ed in above it:
// a complex double array gives 0x0800 | 6 = 0x0806.
enum : std::uint32_t { mxCHAR = 4, mxDOUBLE = 6, mxINT32 = 12, mxUINT8 = 9 };
constexpr std::uint32_t kComplexFlag = 0x0800;
constexpr std::uint32_t kLogicalFlag = 0x0200;

// Rounds up to a multiple of 8, the alignment of every element: 0 stays 0, 1 gives 8, 8 stays 8
// and 9 gives 16.
qint64 padded(qint64 n) { return (n + 7) / 8 * 8; }

// The element payload of one entry: its class, dimensions and data part(s).
struct Layout {
    std::uint32_t flags = 0;
    std::vector<std::int32_t> dims;
    std::uint32_t dataType = miDOUBLE;
    qint64 count = 0;     // elements of the real part
    int elementSize = 8;
    bool complex = false;
};

Layout layoutOf(const MatFileWriter::Entry& e)
{
    Layout l;
    switch (e.kind) {
    case MatFileWriter::Entry::Double:
    case MatFileWriter::Entry::Complex: {
        l.complex = e.kind == MatFileWriter::Entry::Complex;
        l.flags = mxDOUBLE | (l.complex ? kComplexFlag : 0);
        // Only arrays of more than two dimensions take the full shape; everything else is written
        // as rows by columns.
        const std::vector<int>& shape = e.real.shape();
        if (e.real.isNDArray() && shape.size() > 2)
            l.dims.assign(shape.begin(), shape.end());
        else
            l.dims = {e.real.rows(), e.real.cols()};
        l.count = e.real.numel();
        break;
    }
    case MatFileWriter::Entry::Int32:
        l.flags = mxINT32;
        l.dims = {1, 1};
        l.dataType = miINT32;
        l.count = 1;
        l.elementSize = 4;
        break;
    case MatFileWriter::Entry::Logical:
        l.flags = mxUINT8 | kLogicalFlag;
        l.dims = {1, 1};
        l.dataType = miUINT8;
        l.count = 1;
        l.elementSize = 1;
        break;
    case MatFileWriter::Entry::Text: {
        // UTF-8 text, one column per character, as scipy and other readers
        // expect it; UTF-16 units would be read back as bytes of UTF-8.
        const qsizetype characters = e.text.toUcs4().size();
        l.flags = mxCHAR;
        l.dims = {characters == 0 ? 0 : 1, static_cast<std::int32_t>(characters)};
        l.dataType = miUTF8;
        // Counts UTF-8 bytes, whereas the dimensions count characters. A text of one "é" has
        // dimensions 1 x 1 but a count of 2, followed by 6 bytes of padding.
        l.count = e.text.toUtf8().size();
        l.elementSize = 1;
        break;
    }
    }
    return l;
}

// Size of an entry without its own 8-byte miMATRIX tag, which fileSize adds. A 1 x 1 double named
// "x" takes 16 for the flags, 8 + 8 for two dimensions, 8 + 8 for the padded name and 8 + 8 for
// the value: 64 bytes. Any change to the elements in writeEntry must be made here too.
qint64 matrixBytes(const MatFileWriter::Entry& e, const Layout& l)
{
    const qint64 name = e.name.toLatin1().size();
    qint64 n = 16;                                      // array flags
    n += 8 + padded(4 * qint64(l.dims.size()));         // dimensions
    n += 8 + padded(name);                              // name
    n += (l.complex ? 2 : 1) * (8 + padded(l.count * l.elementSize));
    return n;
}

// Accumulates bytes and hands them to the file in large pieces.
class Sink
{
public:
    Sink(AtomicFileWriter& file, std::atomic<qint64>* done) : m_file(file), m_done(done) {}
    // Copies the bytes, so the caller's memory may go away afterwards. Nothing reaches the file
    // until 1 MiB has gathered, which is why the last part needs an explicit flush.
    bool put(const void* data, qint64 size)
    {
        const char* bytes = static_cast<const char*>(data);
        m_buffer.append(bytes, size);
        return m_buffer.size() < (1 << 20) || flush();
    }
    bool u32(std::uint32_t v) { return put(&v, 4); }
    // Takes the unpadded length just written: 12 adds 4 zeros, a multiple of 8 adds none.
    bool pad(qint64 written)
    {
        static const char zeros[8] = {};
        return put(zeros, padded(written) - written);
    }
    bool tag(std::uint32_t type, qint64 bytes) { return u32(type) && u32(static_cast<std::uint32_t>(bytes)); }
    // Progress moves here and not in put, so it advances in steps of a megabyte or more until the
    // final flush.
    bool flush()
    {
        const bool ok = m_file.write(m_buffer);
        if (m_done)
            *m_done += m_buffer.size();
        m_buffer.clear();
        return ok;
    }

private:
    AtomicFileWriter& m_file;
    std::atomic<qint64>* m_done;
    QByteArray m_buffer;
};

// Builds exactly 128 bytes: 116 of text, 8 zeros, 2 of version and 2 of byte-order mark. write
// passes that length as a constant, so the parts must keep adding up to it.
QByteArray header()
{
    QByteArray text = QStringLiteral("MATLAB 5.0 MAT-file, Platform: %1, Created on: %2")
                          .arg(QSysInfo::kernelType(),
                               QDateTime::currentDateTime().toString(QStringLiteral("ddd MMM d hh:mm:ss yyyy")))
                          .toLatin1()
                          .left(116);
    // The text was cut to 116 first, so this count cannot be negative.
    text.append(QByteArray(116 - text.size(), ' '));
    text.append(QByteArray(8, '\0'));       // no subsystem data
    // The length is given because the literal begins with a NUL, where a plain C string would end.
    text.append("\x00\x01", 2);             // version 0x0100, little-endian
    text.append("IM", 2);
    return text;
}

// Sends the matrix in its storage order, column by column, in chunks of 65536 values (512 KiB).
// Cancel is polled once per chunk; an empty matrix writes nothing, polls nothing and succeeds.
bool writeDoubles(Sink& out, const NVRMatrixDouble& m, const std::atomic<bool>* cancel)
{
    const double* data = m.eigen().data();
    const qint64 count = m.numel();
    constexpr qint64 kChunk = 1 << 16;
    for (qint64 at = 0; at < count; at += kChunk) {
        if (cancel && *cancel)
            return false;
        if (!out.put(data + at, 8 * std::min(kChunk, count - at)))
            return false;
    }
    return true;
}

bool writeData(Sink& out, const MatFileWriter::Entry& e, const Layout& l, const std::atomic<bool>* cancel)
{
    // The tag carries the length without padding; the zeros are added after the data.
    const qint64 bytes = l.count * l.elementSize;
    if (!out.tag(l.dataType, bytes))
        return false;
    switch (e.kind) {
    case MatFileWriter::Entry::Double:
        if (!writeDoubles(out, e.real, cancel))
            return false;
        break;
    case MatFileWriter::Entry::Complex:
        // The imaginary part follows the real one as its own element.
        if (!writeDoubles(out, e.real, cancel) || !out.pad(bytes) || !out.tag(miDOUBLE, bytes)
            || !writeDoubles(out, e.imag, cancel))
            return false;
        break;
    case MatFileWriter::Entry::Int32:
        if (!out.put(&e.integer, 4))
            return false;
        break;
    case MatFileWriter::Entry::Logical: {
        const std::uint8_t b = e.flag ? 1 : 0;
        if (!out.put(&b, 1))
            return false;
        break;
    }
    case MatFileWriter::Entry::Text:
        if (!out.put(e.text.toUtf8().constData(), bytes))
            return false;
        break;
    }
    // For a complex entry this pads the imaginary part, which has the same byte count as the real
    // one.
    return out.pad(bytes);
}

bool writeEntry(Sink& out, const MatFileWriter::Entry& e, const std::atomic<bool>* cancel)
{
    const Layout l = layoutOf(e);
    const QByteArray name = e.name.toLatin1();
    // The flags element is a tag of 8 bytes, the flags word and a zero word: the 16 bytes counted
    // first in matrixBytes.
    if (!out.tag(miMATRIX, matrixBytes(e, l)) || !out.tag(miUINT32, 8) || !out.u32(l.flags) || !out.u32(0))
        return false;
    if (!out.tag(miINT32, 4 * qint64(l.dims.size())) || !out.put(l.dims.data(), 4 * qint64(l.dims.size()))
        || !out.pad(4 * qint64(l.dims.size())))
        return false;
    if (!out.tag(miINT8, name.size()) || !out.put(name.constData(), name.size()) || !out.pad(name.size()))
        return false;
    return writeData(out, e, l, cancel);
}

} // namespace

bool MatFileWriter::isMatName(const QString& name)
{
    // Restricting names to ASCII also means that toLatin1 loses nothing and yields one byte per
    // character.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,62}$"));
    return pattern.match(name).hasMatch();
}

QList<MatFileWriter::Entry> MatFileWriter::collect(const WorkspaceStore* store, QStringList* skipped)
{
    QList<Entry> entries;
    if (!store)
        return entries;
    for (const WorkspaceVariable& v : store->variables()) {
        Entry e;
        e.name = v.name;
        bool ok = isMatName(v.name);
        // Tested before the plain double branch, because a logical value may carry DoubleType and
        // would otherwise be exported as a double.
        if (v.type == BoolType || (v.type == DoubleType && v.value.isLogical())) {
            e.kind = Entry::Logical;
            e.flag = v.value.isLogical() ? v.value.toBool() : v.data.toBool();
        } else if (v.type == DoubleType) {
            // The kind is not set here or for matrices, since an Entry starts out as Double.
            e.real = NVRMatrixDouble(1, 1);
            e.real(0, 0) = v.value.isDouble() ? v.value.toDouble() : v.data.toDouble();
        } else if (v.type == IntType) {
            e.kind = Entry::Int32;
            e.integer = static_cast<std::int32_t>(v.data.toLongLong());
        } else if (v.type == StringType) {
            e.kind = Entry::Text;
            e.text = v.data.toString();
        } else if (v.type == ComplexType) {
            // Scalars and matrices alike: both parts, of the value's shape.
            NVRComplexMatrix z;
            ok = ok && toComplexMatrix(v.value.isComplex() ? v.value.toQVariant() : v.data, &z);
            e.kind = Entry::Complex;
            e.real = z.real();
            e.imag = z.imag();
        } else if (v.type == MatrixType && v.value.isMatrix()) {
            e.real = v.value.toMatrix();
        } else if (v.type != MatrixType || !VariantValues::toMatrix(v.data, &e.real)) {
            // Reached by types with no kind here and by matrices whose data could not be
            // converted. When toMatrix succeeds it has already filled e.real, and this branch is
            // not taken.
            ok = false;
        }
        if (ok)
            entries << e;
        else if (skipped)
            *skipped << v.name;
    }
    return entries;
}

qint64 MatFileWriter::fileSize(const QList<Entry>& entries)
{
    qint64 total = 128;
    for (const Entry& e : entries)
        total += 8 + matrixBytes(e, layoutOf(e));
    return total;
}

bool MatFileWriter::write(const QList<Entry>& entries, const QString& path, QString* error,
                          std::atomic<qint64>* done, const std::atomic<bool>* cancel)
{
    AtomicFileWriter file(path);
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    Sink out(file, done);
    bool ok = out.put(header().constData(), 128);
    for (const Entry& e : entries) {
        if (!ok)
            break;
        ok = writeEntry(out, e, cancel);
    }
    // Writes what is still buffered; a small export reaches the file only here.
    ok = ok && out.flush();
    // Cancel is checked once more because entries without doubles never poll it. Until commit is
    // called, the earlier file stays in place.
    if (ok && !(cancel && *cancel) && file.commit())
        return true;
    if (error)
        *error = cancel && *cancel ? tr("The export was cancelled.") : file.errorString();
    return false;
}
