// Broken matrix files: each gives its own clear error and leaves the
// caller's matrix as it was.
#include "FilesTestSupport.h"
#include "tests/support/ParamNames.h"

#include "commands/files/MatrixFileLoader.h"

#include <QTemporaryDir>
#include <QtEndian>

using namespace filestest;

namespace {

// Gives the four bytes of v with the low byte first, whatever the byte order of the host, so 1
// becomes 01 00 00 00.
QByteArray le32(qint32 v)
{
    char b[4];
    qToLittleEndian<qint32>(v, b);
    // The explicit length keeps the zero bytes; without it the array would end at the first of
    // them.
    return QByteArray(b, 4);
}

// Gives the eight bytes of a double, low byte first, for the matrix values in the NQM and NPY
// rows.
QByteArray le64(double v)
{
    quint64 bits;
    // Copies the bit pattern rather than converting the number, so the byte swap works on an
    // integer of the same size and the value stays exact.
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian<quint64>(bits, b);
    return QByteArray(b, 8);
}

// Builds an NQM file from its header fields plus a body the caller supplies. Nothing is checked,
// so a row can pair a header with a body that does not fit it.
QByteArray nqm(qint32 version, char type, qint32 rows, qint32 cols, const QByteArray& body)
{
    // The length 4 takes in the literal's closing zero byte. The header is therefore 4 + 4 + 1 + 4
    // + 4 = 17 bytes, with the type at offset 8; the byte counts in the expected messages start
    // from this 17.
    return QByteArray("NQM", 4) + le32(version) + QByteArray(1, type) + le32(rows) + le32(cols) + body;
}

// Builds an NPY file around a header text, correct or not, and whatever data follows. The major
// version can be changed, but the length field keeps its two-byte form.
QByteArray npy(const QByteArray& header, const QByteArray& data, char major = 1)
{
    QByteArray h = header;
    // The 11 stands for the 10 bytes before the header and the newline after it. A 59-character
    // header gives 70 % 64 = 6, so 58 spaces follow and the data starts at 10 + 59 + 58 + 1 = 128.
    // The outer % 64 adds no padding when the size already fits.
    h.append(QByteArray((64 - (h.size() + 11) % 64) % 64, ' ')).append('\n');
    QByteArray out("\x93NUMPY", 6);
    out.append(major).append(char(0));
    // Taken after the padding, because the length field counts the spaces and the newline too.
    const quint16 n = quint16(h.size());
    // Low byte first: 118 is written as 76 00 in hexadecimal.
    out.append(char(n & 0xff)).append(char(n >> 8));
    return out + h + data;
}

// One row of the table: a file to write and the message that loading it must give.
struct BadFile {
    const char* name;      // file name (its suffix picks the reader)
    QByteArray bytes;
    const char* error;     // the whole message
};

// gtest calls this to describe a row when its test fails; the file name is easier to read there
// than the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

const QByteArray kMM = "%%MatrixMarket matrix coordinate real general\n";

// Carries no state of its own; it only makes each table row a separate test.
class MalformedMatrixFile : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(MalformedMatrixFile, GivesItsErrorAndChangesNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(GetParam().name));
    writeFile(file, GetParam().bytes);
    // A value that none of the files holds, so a partial load or a reset to an empty matrix would
    // show.
    NVRMatrixDouble kept(1, 1, 42.0);
    QString error;
    EXPECT_FALSE(MatrixFileLoader::load(error, file, kept));
    // Compares the whole message, not a part of it, so rewording an error in a reader means
    // changing its row here. The conversion to std::string lets gtest print both texts.
    EXPECT_EQ(error.toStdString(), std::string(GetParam().error));
    expectSame(kept, NVRMatrixDouble(1, 1, 42.0));
}

// Sizes in the messages come from the headers: a 2 x 2 dense NQM needs 17 + 4 * 8 = 49 bytes and
// the row has 33; 100000000 sparse entries of 16 bytes need 17 + 4 + 1600000000. NQM and COO files
// count indices from 0 but the messages count from 1, so a stored (2, 0) is reported as (3, 1).
// Matrix Market indices already start at 1 and are reported as written. The test names come from
// the file names, so a new row needs its own.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedMatrixFile,
    ::testing::Values(
        BadFile{"empty.dat", "", "Unknown file format"},
        BadFile{"magic.nqm", "NQX\0", "Invalid NQM file: wrong magic number"},
        BadFile{"short_header.nqm", QByteArray("NQM\0\1\0\0\0", 8), "Invalid NQM file: header is truncated"},
        BadFile{"version2.nqm", nqm(2, 1, 1, 1, le64(1)), "Unsupported NQM version: 2"},
        BadFile{"type3.nqm", nqm(1, 3, 1, 1, le64(1)), "Unsupported matrix type: 3"},
        BadFile{"negative.nqm", nqm(1, 1, -1, 2, {}), "Invalid matrix size: -1 x 2"},
        BadFile{"truncated_dense.nqm", nqm(1, 1, 2, 2, le64(1) + le64(2)),
                "Invalid NQM file: 33 bytes, its header describes 49"},
        BadFile{"huge_dense.nqm", nqm(1, 1, 2000000000, 2000000000, le64(1)),
                "Matrix too large: 2000000000 x 2000000000"},
        BadFile{"huge_count.nqm", nqm(1, 2, 3, 3, le32(100000000)),
                "Invalid NQM file: 21 bytes, its header describes 1600000021"},
        BadFile{"outside.nqm", nqm(1, 2, 2, 2, le32(1) + le32(2) + le32(0) + le64(5)),
                "Entry (3, 1) lies outside the 2 x 2 matrix"},
        BadFile{"negative_index.nqm", nqm(1, 2, 2, 2, le32(1) + le32(0) + le32(-1) + le64(5)),
                "Entry (1, 0) lies outside the 2 x 2 matrix"},
        BadFile{"magic.npy", "NUMPY\1\0", "Invalid NPY file: wrong magic number"},
        BadFile{"version4.npy", npy("{'descr': '<f8', 'fortran_order': False, 'shape': (1, 1), }", le64(1), 4),
                "Unsupported NPY version: 4.0"},
        BadFile{"header_past_end.npy", QByteArray("\x93NUMPY\1\0\xff\x7f{", 11),
                "Invalid NPY file: header is truncated"},
        BadFile{"short_data.npy", npy("{'descr': '<f8', 'fortran_order': False, 'shape': (3, 3), }", le64(1)),
                "Invalid NPY file: 8 data bytes, the shape needs 72"},
        BadFile{"huge_shape.npy",
                npy("{'descr': '<f8', 'fortran_order': False, 'shape': (10000, 10000), }", le64(1)),
                "Invalid NPY file: 8 data bytes, the shape needs 800000000"},
        BadFile{"float32.npy", npy("{'descr': '<f4', 'fortran_order': False, 'shape': (1, 1), }", "\0\0\0\0"),
                "Only float64 (double) arrays are supported"},
        BadFile{"no_order.npy", npy("{'descr': '<f8', 'shape': (1, 1), }", le64(1)),
                "Invalid NPY file: no fortran_order entry"},
        BadFile{"not_dict.npy", npy("'descr': '<f8'", le64(1)), "Invalid NPY file: header is not a dictionary"},
        BadFile{"mm_banner.mtx", "%%MatrixMarket Matrix coordinate real general\n1 1 1\n1 1 2\n",
                "Invalid Matrix Market header"},
        BadFile{"mm_four_words.mtx", "%%MatrixMarket matrix coordinate real\n1 1 1\n1 1 2\n",
                "Invalid Matrix Market header"},
        BadFile{"mm_no_banner.mtx", "1 1 1\n1 1 2\n", "Invalid size line in coordinate format"},
        BadFile{"mm_size.mtx", kMM + "2 2\n", "Invalid size line in coordinate format"},
        BadFile{"mm_size_word.mtx", kMM + "2 x 1\n1 1 1\n", "Invalid size line in coordinate format"},
        BadFile{"mm_array_size.mtx", "%%MatrixMarket matrix array real general\n2\n1\n",
                "Invalid size line in array format"},
        BadFile{"mm_negative.mtx", kMM + "-2 2 0\n", "Invalid matrix size: -2 x 2"},
        BadFile{"mm_short.mtx", kMM + "3 3 3\n1 1 1\n2 2 2\n", "Matrix Market file ends after 2 of 3 entries"},
        BadFile{"mm_long.mtx", kMM + "3 3 1\n1 1 1\n2 2 2\n", "Matrix Market line 4: more entries than the 1 declared"},
        BadFile{"mm_zero_index.mtx", kMM + "2 2 1\n0 1 1\n", "Matrix Market line 3: entry (0, 1) lies outside the 2 x 2 matrix"},
        BadFile{"mm_outside.mtx", kMM + "2 2 1\n3 1 1\n", "Matrix Market line 3: entry (3, 1) lies outside the 2 x 2 matrix"},
        BadFile{"mm_float_index.mtx", kMM + "2 2 1\n1.0 1 1\n", "Matrix Market line 3: malformed entry: 1.0 1 1"},
        BadFile{"mm_word_value.mtx", kMM + "2 2 1\n1 1 abc\n", "Matrix Market line 3: malformed entry: 1 1 abc"},
        BadFile{"mm_two_fields.mtx", kMM + "2 2 1\n1 1\n", "Matrix Market line 3: malformed entry: 1 1"},
        BadFile{"mm_huge.mtx", kMM + "1000000 1000000 1\n1 1 1\n", "Matrix too large: 1000000 x 1000000"},
        BadFile{"mm_array_short.mtx", "%%MatrixMarket matrix array real general\n2 2\n1\n2\n3\n",
                "Matrix Market array holds 3 values, its size line declares 4"},
        BadFile{"mm_array_word.mtx", "%%MatrixMarket matrix array real general\n1 2\n1\nx\n",
                "Matrix Market line 4: not a number: x"},
        BadFile{"mm_symmetric_rect.mtx", "%%MatrixMarket matrix coordinate real symmetric\n2 3 1\n1 1 1\n",
                "A symmetric Matrix Market matrix must be square"},
        BadFile{"mm_skew_diagonal.mtx", "%%MatrixMarket matrix coordinate real skew-symmetric\n2 2 1\n1 1 1\n",
                "Matrix Market line 3: a skew-symmetric matrix stores no diagonal"},
        BadFile{"coo_commas.coo", "0,0,1\n", "COO line 1: malformed entry: 0,0,1"},
        BadFile{"coo_word.coo", "0 0 x\n", "COO line 1: malformed entry: 0 0 x"},
        BadFile{"coo_negative.coo", "-1 0 1\n", "COO line 1: invalid index: -1 0 1"},
        BadFile{"coo_empty.coo", "# only a comment\n", "COO file holds no entries and no size"},
        BadFile{"coo_outside.coo", "# 2 x 2 matrix with 1 non-zeros\n2 0 1\n", "Entry (3, 1) lies outside the 2 x 2 matrix"},
        BadFile{"csr_comments.csr", "# a\n# b\n", "Invalid CSR format: missing dimensions"},
        BadFile{"csr_dims.csr", "3 3\n", "Invalid CSR format: missing dimensions"},
        BadFile{"csr_pointers.csr", "3 3 1\n0 1\n0\n1\n",
                "Invalid CSR format: the pointer, index and value lines disagree with 3 rows and 1 entries"},
        BadFile{"csr_decreasing.csr", "2 2 2\n0 3 2\n0 1\n1 2\n", "Invalid CSR format: row pointers decrease at row 2"},
        BadFile{"csr_down.csr", "3 2 2\n0 2 1 2\n0 1\n1 2\n", "Invalid CSR format: row pointers decrease at row 2"},
        BadFile{"csr_column.csr", "2 2 1\n0 1 1\n5\n1\n", "Invalid CSR format: column index 5 outside 2 columns"},
        BadFile{"csr_value.csr", "2 2 1\n0 1 1\n0\nq\n",
                "Invalid CSR format: a data line holds something that is not a number"}),
    nvrtest::namedBy(&BadFile::name));

} // namespace
