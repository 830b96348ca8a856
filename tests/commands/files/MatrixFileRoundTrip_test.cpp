// Matrix files against numpy and scipy: what Nuvrel writes, np.load and
// scipy.io.mmread read with equal values; what they write, Nuvrel reads with
// equal values or refuses clearly.
#include "FilesTestSupport.h"

#include "commands/files/CooFormat.h"
#include "commands/files/MatrixFileLoader.h"
#include "commands/files/MatrixMarketFormat.h"
#include "commands/files/NpyFormat.h"
#include "commands/files/NqmFormat.h"

#include <QDir>
#include <QTemporaryDir>

#include <limits>

using namespace filestest;

namespace {

// gtest makes a new fixture for each test, so each has its own folder, removed when the test ends.
class MatrixFileRoundTrip : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Adds the values that need special care to awkwardMatrix. The last row then holds nothing but the
// NaN, so a writer that took NaN for zero would lose the entry. Compare results with expectSame,
// since NaN is not equal to itself.
NVRMatrixDouble withNaNAndInf()
{
    NVRMatrixDouble m = awkwardMatrix();
    m(3, 0) = std::numeric_limits<double>::quiet_NaN();
    m(1, 2) = -std::numeric_limits<double>::infinity();
    return m;
}

} // namespace

// Python loads the file and prints each value with repr, which gives enough digits to get the same
// double back, so expectSame can ask for exact equality.
TEST_F(MatrixFileRoundTrip, NumpyLoadsOurNpyWithEqualValues)
{
    const NVRMatrixDouble m = withNaNAndInf();
    QString error;
    ASSERT_TRUE(NpyFormat::save(error, path("a.npy"), m)) << error.toStdString();
    const QString out = python(QStringLiteral("import numpy as np\n")
                               + printArray(QStringLiteral("np.load('%1')").arg(path("a.npy"))));
    expectSame(parsePrinted(out), m);
}

TEST_F(MatrixFileRoundTrip, NpyHeaderPutsDataAtByte128For3x4)
{
    QString error;
    ASSERT_TRUE(NpyFormat::save(error, path("b.npy"), NVRMatrixDouble::ones(3, 4)));
    const QByteArray bytes = readFile(path("b.npy"));
    // Bytes 8 and 9 hold the header length, low byte first. With the 10 bytes before it, 10 + 118
    // = 128. The casts stop a byte above 127 from counting as negative where char is signed.
    EXPECT_EQ(quint8(bytes[8]) + 256 * quint8(bytes[9]), 118);
    // Twelve doubles of 8 bytes follow the header, 224 bytes in all.
    EXPECT_EQ(bytes.size(), 128 + 12 * 8);
    EXPECT_EQ(NpyFormat::headerText(3, 4).size(), 118);
}

// The last row has no nonzero value, so its existence can only come from the size line. The call
// to toarray also needs mmread to return a sparse matrix, which it does for the coordinate layout.
TEST_F(MatrixFileRoundTrip, ScipyReadsOurMatrixMarketWithEqualValues)
{
    const NVRMatrixDouble m = awkwardMatrix();
    QString error;
    ASSERT_TRUE(MatrixMarketFormat::save(error, path("a.mtx"), m)) << error.toStdString();
    const QString out = python(QStringLiteral("import scipy.io\n")
                               + printArray(QStringLiteral("scipy.io.mmread('%1').toarray()").arg(path("a.mtx"))));
    expectSame(parsePrinted(out), m);
}

TEST_F(MatrixFileRoundTrip, OwnWritersReadBackEqualWithNaNInfAndTrailingZeroRows)
{
    const NVRMatrixDouble m = withNaNAndInf();
    // Pairs a file name, whose suffix picks the reader, with a writer. The lambdas give all the
    // formats one signature, as NqmFormat::save takes an extra flag; they hold m by reference, so
    // it must outlive the list.
    struct Writer {
        const char* file;
        std::function<bool(QString&, const QString&)> save;
    };
    const std::vector<Writer> writers = {
        {"m.mtx", [&](QString& e, const QString& p) { return MatrixMarketFormat::save(e, p, m); }},
        {"m.coo", [&](QString& e, const QString& p) { return CooFormat::save(e, p, m); }},
        {"m.nqm", [&](QString& e, const QString& p) { return NqmFormat::save(e, p, m, true); }},
        {"dense.nqm", [&](QString& e, const QString& p) { return NqmFormat::save(e, p, m, false); }},
        {"m.npy", [&](QString& e, const QString& p) { return NpyFormat::save(e, p, m); }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.file);
        QString error;
        ASSERT_TRUE(w.save(error, path(w.file))) << error.toStdString();
        NVRMatrixDouble back;
        // Loads through the general loader rather than the format's own class, so the choice of
        // reader is tested too.
        ASSERT_TRUE(MatrixFileLoader::load(error, path(w.file), back)) << error.toStdString();
        expectSame(back, m);
    }
}

TEST_F(MatrixFileRoundTrip, NqmChoosesSparseLayoutAboveHalfZerosAndKeepsAllNaN)
{
    QString error;
    ASSERT_TRUE(NqmFormat::save(error, path("i.nqm"), NVRMatrixDouble::identity(10), true));
    QByteArray b = readFile(path("i.nqm"));
    // Byte 8 follows the 4-byte magic and the 4-byte version; 2 marks the sparse layout and 1 the
    // dense one. This matrix has 90 zeros among 100 values.
    EXPECT_EQ(b[8], 2);
    // The 17-byte header, a 4-byte count, then 16 bytes for each of the ten entries: two 4-byte
    // indices and a double. That makes 181.
    EXPECT_EQ(b.size(), 17 + 4 + 10 * 16);
    // Two zeros of four is exactly half, which is not enough for the sparse layout.
    ASSERT_TRUE(NqmFormat::save(error, path("h.nqm"), NVRMatrixDouble({{1, 0}, {0, 1}}), true));
    EXPECT_EQ(readFile(path("h.nqm"))[8], 1);
    // NaN has to count as a nonzero value: treated as zero, all sixteen would vanish from a sparse
    // file.
    const NVRMatrixDouble nan(4, 4, std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(NqmFormat::save(error, path("n.nqm"), nan, true));
    NVRMatrixDouble back;
    ASSERT_TRUE(NqmFormat::load(error, path("n.nqm"), back));
    expectSame(back, nan);
}

// Each script writes a file and prints the array it should hold, so the expected values come from
// numpy and not from a second copy in C++.
TEST_F(MatrixFileRoundTrip, NumpyWrittenFilesLoadEqual)
{
    struct Case {
        const char* name;
        const char* save;   // python statements writing the file named f
        const char* expr;   // the array Nuvrel must read
    };
    // Precision 17 is needed for S because 1/7 has no short decimal form, and 17 significant
    // digits identify a double exactly. A pattern file stores positions only, so its nonzeros must
    // load as 1.0. An array with no rows or no columns must keep its other dimension.
    const std::vector<Case> cases = {
        {"c_order.npy", "np.save(f, A)", "A"},
        {"f_order.npy", "np.save(f, np.asfortranarray(A))", "A"},
        {"zero_rows.npy", "np.save(f, np.zeros((0, 5)))", "np.zeros((0, 5))"},
        {"zero_cols.npy", "np.save(f, np.zeros((5, 0)))", "np.zeros((5, 0))"},
        {"general.mtx", "scipy.io.mmwrite(f, scipy.sparse.coo_matrix(A))", "A"},
        {"dense.mtx", "scipy.io.mmwrite(f, A)", "A"},
        {"symmetric.mtx", "scipy.io.mmwrite(f, scipy.sparse.coo_matrix(S), symmetry='symmetric', precision=17)", "S"},
        {"symmetric_array.mtx", "scipy.io.mmwrite(f, S, symmetry='symmetric', precision=17)", "S"},
        {"skew.mtx", "scipy.io.mmwrite(f, scipy.sparse.coo_matrix(K), symmetry='skew-symmetric')", "K"},
        {"skew_array.mtx", "scipy.io.mmwrite(f, K, symmetry='skew-symmetric')", "K"},
        {"integer.mtx", "scipy.io.mmwrite(f, scipy.sparse.coo_matrix(np.array([[1, 0], [0, -3]])))",
         "np.array([[1., 0.], [0., -3.]])"},
        {"pattern.mtx", "scipy.io.mmwrite(f, scipy.sparse.coo_matrix(A), field='pattern')", "(A != 0) * 1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both arguments go in with one arg call, so a percent sign in the path or the statement
        // is not taken for a placeholder. printArray has already filled its own.
        const QString script =
            QStringLiteral("import numpy as np, scipy.io, scipy.sparse\n"
                           "A = np.array([[1/3, 0, -2.5e30], [0, 1e-300, 0], [0.1, -7, 0], [0, 0, 0]])\n"
                           "S = np.array([[2., 1/7, 0], [1/7, 0, -4], [0, -4, 9]])\n"
                           "K = np.array([[0., 1.5, 0], [-1.5, 0, 2], [0, -2, 0]])\n"
                           "f = '%1'\n%2\n").arg(path(QString::fromLatin1(c.name)), QString::fromLatin1(c.save))
            + printArray(QString::fromLatin1(c.expr));
        // Must run before the load, since this script also creates the file.
        const NVRMatrixDouble want = parsePrinted(python(script));
        NVRMatrixDouble got;
        QString error;
        ASSERT_TRUE(MatrixFileLoader::load(error, path(QString::fromLatin1(c.name)), got)) << error.toStdString();
        expectSame(got, want);
    }
}

// These files are well formed, but hold a shape or element type that NVRMatrixDouble is not loaded
// from: one or three dimensions, integers, big-endian, complex or object values.
TEST_F(MatrixFileRoundTrip, NumpyFilesWeCannotHoldAreRefusedClearly)
{
    struct Case {
        const char* name;
        const char* save;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"vector.npy", "np.save(f, np.arange(3.0))", "Cannot parse array shape"},
        {"cube.npy", "np.save(f, np.zeros((2, 2, 2)))", "Cannot parse array shape"},
        {"int.npy", "np.save(f, np.eye(2, dtype=np.int32))", "Only float64 (double) arrays are supported"},
        {"big_endian.npy", "np.save(f, np.eye(2).astype('>f8'))", "Only float64 (double) arrays are supported"},
        {"complex.npy", "np.save(f, np.eye(2) * 1j)", "Only float64 (double) arrays are supported"},
        {"object.npy", "np.save(f, np.array([[None, 1]], dtype=object), allow_pickle=True)",
         "Only float64 (double) arrays are supported"},
        {"complex.mtx", "scipy.io.mmwrite(f, scipy.sparse.coo_matrix(np.eye(2) * (1 + 2j)))",
         "Complex Matrix Market files are not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The printed text is not needed; python itself reports a failure if the script does not
        // exit cleanly.
        python(QStringLiteral("import numpy as np, scipy.io, scipy.sparse\nf = '%1'\n%2\n")
                   .arg(path(QString::fromLatin1(c.name)), QString::fromLatin1(c.save)));
        NVRMatrixDouble kept(1, 1, 42.0);
        QString error;
        EXPECT_FALSE(MatrixFileLoader::load(error, path(QString::fromLatin1(c.name)), kept));
        EXPECT_EQ(error, QString::fromLatin1(c.error));
        // A refusal must leave the caller's matrix untouched, as with broken files.
        expectSame(kept, NVRMatrixDouble(1, 1, 42.0));
    }
}

TEST_F(MatrixFileRoundTrip, NumpysOwnTestFilesLoadOrAreRefused)
{
    const QDir data(QStringLiteral("/usr/lib/python3/dist-packages/numpy/lib/tests/data"));
    // The folder belongs to the numpy installation and may be absent, which says nothing about the
    // reader, so the test is skipped.
    if (!data.exists())
        GTEST_SKIP() << "numpy's test data is not installed";
    // All of them are one-dimensional or object arrays.
    const std::vector<std::pair<const char*, const char*>> files = {
        {"python3.npy", "Cannot parse array shape"},
        {"win64python2.npy", "Cannot parse array shape"},
        {"py2-objarr.npy", "Only float64 (double) arrays are supported"},
        {"py3-objarr.npy", "Only float64 (double) arrays are supported"},
    };
    for (const auto& [name, message] : files) {
        SCOPED_TRACE(name);
        const QString file = data.filePath(QString::fromLatin1(name));
        // Passes over a single file that this installation lacks and still checks the others.
        if (!QFile::exists(file))
            continue;
        NVRMatrixDouble m;
        QString error;
        EXPECT_FALSE(MatrixFileLoader::load(error, file, m));
        EXPECT_EQ(error, QString::fromLatin1(message));
    }
}
