// The MAT writer: every kind of value it writes is read back by scipy, a
// handle is named among the values left out, and a full disk fails the
// write with the earlier file kept.
#include "commands/files/MatFileWriter.h"
#include "core/FunctionHandle.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "tests/support/SmallFilesystem.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

// Runs a Python program with Debian's interpreter (numpy and scipy) and
// returns what it printed.
QString python(const QString& program, const QStringList& args)
{
    QProcess p;
    // Whatever follows the program reaches it as sys.argv[1] onwards, so values need no quoting
    // inside the Python source.
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), program} + args);
    if (!p.waitForFinished(120000))
        return QStringLiteral("<timeout>");
    // Standard error is joined to the result, so a failed assert shows its traceback in the
    // comparison with "ok", and even a warning makes that comparison fail.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError());
}

} // namespace

// Fills a store with one variable of each kind, exports it and lets a Python program assert shape,
// type and value of each one.
TEST(MatFileWriter, EveryKindIsReadBackByScipy)
{
    QTemporaryDir dir;
    // The apostrophe makes the path awkward on purpose; it goes to Python as an argument, where it
    // cannot end a string literal.
    const QString path = dir.filePath(QStringLiteral("it's.mat"));
    WorkspaceStore store;
    NVRMatrixDouble m(2, 3);
    // Infinity, NaN, negative zero and a tiny magnitude are values that a conversion through text
    // or a comparison with zero could lose.
    const double values[2][3] = {{1, 2.5, std::numeric_limits<double>::infinity()},
                                 {-0.0, std::numeric_limits<double>::quiet_NaN(), 1e-300}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) = values[r][c];
    store.addMatrixVariable(QStringLiteral("M"), m);
    NVRMatrixDouble cube(2, 6);
    for (int k = 0; k < 12; ++k)
        cube(k % 2, k / 2) = k + 1;
    // Turns the six columns into two pages of three. Column 3 becomes the first column of the
    // second page, so reading in Fortran order must give 1 to 12 in sequence.
    cube.setShape({2, 3, 2});
    store.addMatrixVariable(QStringLiteral("C"), cube);
    store.addScalarVariable(QStringLiteral("third"), 1.0 / 3.0);
    store.addBooleanVariable(QStringLiteral("yes"), true);
    store.setVariable(QStringLiteral("n"), IntType, QVariant(-7), QString());
    store.addStringVariable(QStringLiteral("s"), QStringLiteral("it's é"));
    store.addStringVariable(QStringLiteral("empty"), QString());
    store.addVariable(QStringLiteral("z"), ComplexType, NvrValue(NVRComplex{1.5, -2}), QStringLiteral("1.5-2i"));
    // Both parts of a complex matrix, a NaN real part and a zero imaginary one among them.
    const NVRComplexMatrix cz(NVRMatrixDouble({{1, -3, 0.5}, {std::numeric_limits<double>::quiet_NaN(), 2, 0}}),
                              NVRMatrixDouble({{2, 0, -1}, {4, 1e-300, -0.0}}));
    store.setVariable(QStringLiteral("Z"), ComplexType, QVariant::fromValue(cz), QString());
    // A function handle is the one value here that cannot be exported; collect has to name it in
    // skipped and leave it out of the entries.
    store.setVariable(QStringLiteral("f"), StructType, makeFunctionHandleValue(QStringLiteral("@(x) x")),
                      QStringLiteral("@(x) x"));
    QStringList skipped;
    const QList<MatFileWriter::Entry> entries = MatFileWriter::collect(&store, &skipped);
    EXPECT_EQ(skipped, QStringList{QStringLiteral("f")});
    QString error;
    ASSERT_TRUE(MatFileWriter::write(entries, path, &error)) << error.toStdString();
    // The size worked out from the entries must match the file on disk to the byte.
    EXPECT_EQ(QFileInfo(path).size(), MatFileWriter::fileSize(entries));

    const QString check = QStringLiteral(
        "import scipy.io, math, sys, numpy as np\n"
        "d = scipy.io.loadmat(sys.argv[1])\n"
        "M = d['M']\n"
        "assert M.shape == (2, 3) and M[0,1] == 2.5 and math.isinf(M[0,2]) and math.isnan(M[1,1])\n"
        "assert M[1,2] == 1e-300 and math.copysign(1, M[1,0]) == -1\n"
        "C = d['C']\n"
        "assert C.shape == (2, 3, 2), C.shape\n"
        "assert (C.flatten(order='F') == np.arange(1, 13)).all()\n"
        "assert d['third'][0,0] == 1/3 and d['third'].dtype == np.float64\n"
        "assert d['yes'].dtype == np.uint8 and d['yes'][0,0] == 1\n"
        "assert d['n'].dtype == np.int32 and d['n'][0,0] == -7\n"
        "assert str(d['s'][0]) == \"it's \\u00e9\", d['s']\n"
        "assert d['empty'].size == 0\n"
        "assert d['z'][0,0] == complex(1.5, -2)\n"
        "Z = d['Z']\n"
        "assert Z.shape == (2, 3) and Z.dtype.kind == 'c', (Z.shape, Z.dtype)\n"
        "assert Z[0,0] == 1+2j and Z[0,1] == -3 and Z[0,2] == 0.5-1j and Z[1,1] == complex(2, 1e-300)\n"
        "assert math.isnan(Z[1,0].real) and Z[1,0].imag == 4 and Z[1,2] == 0\n"
        "assert 'f' not in d\n"
        "print('ok')\n");
    EXPECT_EQ(python(check, {path}), QStringLiteral("ok"));
}

// A write that fails on a full disk fails the export, in the system's
// words, and the earlier file stays.
TEST(MatFileWriter, FullDiskFailsTheExportAndKeepsTheEarlierFile)
{
    nvrtest::SmallFilesystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString path = disk.filePath(QStringLiteral("w.mat"));
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("x"), 1.0);
    QStringList skipped;
    QString error;
    // Written while there is still room, so that an earlier file exists to be kept.
    ASSERT_TRUE(MatFileWriter::write(MatFileWriter::collect(&store, &skipped), path, &error)) << error.toStdString();
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    // From here on the disk is too full for either export below.
    ASSERT_TRUE(disk.fill(8 * 1024));
    // A small export (below any write buffer) and a large one.
    for (const int n : {1000, 20000}) {
        store.addMatrixVariable(QStringLiteral("big"), NVRMatrixDouble(1, n, 2.0));
        EXPECT_FALSE(MatFileWriter::write(MatFileWriter::collect(&store, &skipped), path, &error)) << n;
        EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
        // Opens the path afresh, so it sees the file that is there now, even if the writer had put
        // another in its place. The close at the end of each round matters, as an open QFile
        // cannot be opened again.
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), before) << n;
        earlier.close();
    }
}
