// Small hand-written matrix files that must read to known matrices: the
// reader is chosen by suffix (any case) or first line, symmetric storage is
// mirrored, CSR rows follow their pointers.
#include "FilesTestSupport.h"
#include "tests/support/ParamNames.h"

#include "commands/files/MatrixFileLoader.h"
#include "commands/files/NqmFormat.h"

#include <QTemporaryDir>

using namespace filestest;

namespace {

// Writes each table row to a temporary file, loads it through MatrixFileLoader::load and compares
// the result with a matrix given by hand. A row's name is used as the file name, so its suffix
// takes part in choosing the reader, and it also feeds the test name. A separate test covers
// upper-case suffixes with a saved binary file and with paths that are never created.
struct GoodFile {
    const char* name;
    QByteArray text;
    NVRMatrixDouble want;
};

// googletest finds this by argument-dependent lookup; without it a failing row would be shown as a
// dump of its bytes.
void PrintTo(const GoodFile& c, std::ostream* os) { *os << c.name; }

class ReadableMatrixFile : public ::testing::TestWithParam<GoodFile>
{
};

TEST_P(ReadableMatrixFile, ReadsToTheKnownMatrix)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(GetParam().name));
    writeFile(file, GetParam().text);
    NVRMatrixDouble got;
    QString error;
    // Stops the row on a failed load, as comparing an unfilled matrix would only add a second,
    // misleading failure.
    ASSERT_TRUE(MatrixFileLoader::load(error, file, got)) << error.toStdString();
    expectSame(got, GetParam().want);
}

// Ends in a space so that rows can append the field and symmetry words directly.
const QByteArray kCoordinate = "%%MatrixMarket matrix coordinate ";

// Matrix Market indices start at 1, so "1 3 -1.5" lands in row 0, column 2; COO indices start at
// 0, and without a size line the largest ones set the size, so "1 2 3.5" gives 2×3. Repeated
// entries add up: 1 + 2 = 3. Array values run down the columns. In example.csr the pointers 0 1 3
// 4 give row 1 the entries 1 and 2: columns 0 and 2, values 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadableMatrixFile,
    ::testing::Values(
        GoodFile{"general.mtx", kCoordinate + "real general\n% note\n\n2 3 2\n1 3 -1.5\n2 1 1e-7\n",
                 NVRMatrixDouble({{0, 0, -1.5}, {1e-7, 0, 0}})},
        GoodFile{"duplicates.mtx", kCoordinate + "real general\n2 2 2\n1 1 1\n1 1 2\n",
                 NVRMatrixDouble({{3, 0}, {0, 0}})},
        GoodFile{"symmetric.mtx", kCoordinate + "real symmetric\n2 2 1\n2 1 5\n", NVRMatrixDouble({{0, 5}, {5, 0}})},
        GoodFile{"skew.mtx", kCoordinate + "real skew-symmetric\n2 2 1\n2 1 5\n", NVRMatrixDouble({{0, -5}, {5, 0}})},
        // A real hermitian matrix is symmetric.
        GoodFile{"hermitian.mtx", kCoordinate + "real hermitian\n2 2 1\n2 1 5\n", NVRMatrixDouble({{0, 5}, {5, 0}})},
        GoodFile{"pattern.mtx", kCoordinate + "pattern general\n3 3 1\n3 3\n",
                 NVRMatrixDouble({{0, 0, 0}, {0, 0, 0}, {0, 0, 1}})},
        GoodFile{"nan.mtx", kCoordinate + "real general\n1 2 2\n1 1 nan\n1 2 -inf\n",
                 NVRMatrixDouble({{std::nan(""), -HUGE_VAL}})},
        GoodFile{"array.mtx", "%%MatrixMarket matrix array real general\n2 2\n1\n2\n3\n4\n",
                 NVRMatrixDouble({{1, 3}, {2, 4}})},
        GoodFile{"symmetric_array.mtx", "%%MatrixMarket matrix array real symmetric\n2 2\n1\n2\n3\n",
                 NVRMatrixDouble({{1, 2}, {2, 3}})},
        GoodFile{"empty.mtx", kCoordinate + "real general\n3 2 0\n", NVRMatrixDouble::zeros(3, 2)},
        GoodFile{"banner_late.mtx", "junk line\n%%MatrixMarket matrix coordinate real general\n1 1 1\n1 1 4\n",
                 NVRMatrixDouble(1, 1, 4.0)},
        GoodFile{"first_line.dat", "%%MatrixMarket matrix coordinate real general\n1 1 1\n1 1 4\n",
                 NVRMatrixDouble(1, 1, 4.0)},
        GoodFile{"hash.dat", "# any comment\n1 2 3.5\n", NVRMatrixDouble({{0, 0, 0}, {0, 0, 3.5}})},
        GoodFile{"word.dat", "data in COO layout\n0 0 1\n", NVRMatrixDouble(1, 1, 1.0)},
        GoodFile{"sized.coo", "# 3 x 4 matrix with 1 non-zeros\n0 1 2\n", NVRMatrixDouble({{0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}})},
        GoodFile{"example.csr", "# CSR\n3 3 4\n0 1 3 4\n0 0 2 1\n1 2 3 4\n",
                 NVRMatrixDouble({{1, 0, 0}, {2, 0, 3}, {0, 4, 0}})},
        GoodFile{"empty.csr", "2 2 0\n0 0 0\n\n\n", NVRMatrixDouble::zeros(2, 2)}),
    nvrtest::namedBy(&GoodFile::name));

} // namespace

TEST(MatrixFileSuffix, UpperCaseSuffixesPickTheBinaryReaders)
{
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(NqmFormat::save(error, dir.filePath(QStringLiteral("A.NQM")), NVRMatrixDouble::identity(3), true));
    NVRMatrixDouble m;
    ASSERT_TRUE(MatrixFileLoader::load(error, dir.filePath(QStringLiteral("A.NQM")), m)) << error.toStdString();
    expectSame(m, NVRMatrixDouble::identity(3));
    // Neither this path nor the next exists on disk: the suffix alone settles this one, while the
    // other has no first line to fall back on.
    EXPECT_EQ(MatrixFileLoader::detect(dir.filePath(QStringLiteral("x.MTX"))), MatrixFileLoader::MatrixMarket);
    EXPECT_EQ(MatrixFileLoader::detect(dir.filePath(QStringLiteral("missing.txt"))), MatrixFileLoader::Unknown);
}
