// The import dialog's preview of a NumPy file: its shape, element type,
// order and first values (written by numpy itself), never its bytes.
#include "ui/dialogs/NVRImportMatrixDialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The expression is pasted into the script as Python source, while the path travels as sys.argv[1]
// and so needs no quoting. np.save adds ".npy" to a name that lacks it, so callers pass names that
// already end that way. The result is false when Python cannot start, runs past 60 seconds or
// exits with an error.
bool numpySave(const QString& path, const QString& expression)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import numpy as np, sys\nnp.save(sys.argv[1], %1)").arg(expression), path});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

} // namespace

TEST(NpyPreview, ShowsShapeTypeAndFirstValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.npy"));
    // Quarters are exact in binary, so the preview can be compared as text. Element k is k / 4:
    // the tenth value is 9 / 4 = 2.25, and the remaining two give way to "...".
    ASSERT_TRUE(numpySave(path, QStringLiteral("np.arange(12, dtype=float).reshape(3, 4) / 4")));
    const QString text = NVRImportMatrixDialog::npyPreview(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Shape: (3, 4)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("float64 (<f8)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("row-major (C)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("First values: 0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25, ...")))
        << text.toStdString();
    // Every .npy file starts with a mark that contains these letters, so finding them would mean
    // raw header bytes had leaked into the preview.
    EXPECT_FALSE(text.contains(QStringLiteral("NUMPY")));
}

TEST(NpyPreview, AnIntegerArrayNamesItsTypeAndWhyItCannotBeImported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("i.npy"));
    // The dtype is spelled out because numpy's default integer type depends on the platform.
    ASSERT_TRUE(numpySave(path, QStringLiteral("np.array([[1, 2], [3, 4]], dtype='<i4')")));
    const QString text = NVRImportMatrixDialog::npyPreview(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Shape: (2, 2)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Element type: <i4"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("cannot be imported"))) << text.toStdString();
}

TEST(NpyPreview, AFileWithoutTheMarkIsSaidToBeNoNumpyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.npy"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1,2,3\n");
    // Closing flushes the text to disk before the preview opens the same path.
    f.close();
    EXPECT_TRUE(NVRImportMatrixDialog::npyPreview(path).contains(QStringLiteral("no NumPy file")));
}

TEST(ImportDialogText, TheMatrixInformationHasNoStrayMarks)
{
    // Only (0, 0) is assigned, so a count of 1 also needs the other three entries to start as
    // zero.
    NVRMatrixDouble m(2, 2);
    m(0, 0) = 1;
    const QString text = NVRImportMatrixDialog::matrixInformation(m);
    EXPECT_FALSE(text.contains(QStringLiteral("{1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Dimensions: 2 x 2\nNon-zeros: 1\n"))) << text.toStdString();
}
