#pragma once
// Shared pieces of the file command tests: the recording console and runner
// of every command test, the real numpy/scipy interpreter, and file helpers.
#include "commands/files/MatrixFileText.h"
#include "core/NVRMatrixDouble.h"
#include "tests/support/CommandTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <vector>

namespace filestest {

using commandtest::RecordingConsole;
using commandtest::run;

// Runs Debian's python3 (numpy and scipy) on `script`; stdout, or a failed
// expectation with stderr.
inline QString python(const QString& script)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A matrix printed by python as "rows cols" then one repr() per line, row by row.
inline NVRMatrixDouble parsePrinted(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_FALSE(lines.isEmpty());
    if (lines.isEmpty())
        return {};
    const QStringList dims = lines[0].split(QLatin1Char(' '));
    const int rows = dims.value(0).toInt(), cols = dims.value(1).toInt();
    NVRMatrixDouble m = NVRMatrixDouble::zeros(rows, cols);
    EXPECT_EQ(lines.size(), 1 + rows * cols);
    for (int k = 0; k < rows * cols && k + 1 < lines.size(); ++k) {
        double v = 0;
        EXPECT_TRUE(MatrixFileText::toNumber(lines[k + 1], v)) << lines[k + 1].toStdString();
        m(k / cols, k % cols) = v;
    }
    return m;
}

// Python text that prints array `a` the way parsePrinted reads it.
inline QString printArray(const QString& expr)
{
    return QStringLiteral("a = %1\nprint(a.shape[0], a.shape[1])\n"
                          "for v in a.ravel(order='C'): print(repr(float(v)))\n").arg(expr);
}

// Equal shapes and bitwise-equal values (NaN equal to NaN).
inline void expectSame(const NVRMatrixDouble& got, const NVRMatrixDouble& want)
{
    ASSERT_EQ(got.rows(), want.rows());
    ASSERT_EQ(got.cols(), want.cols());
    for (int r = 0; r < want.rows(); ++r)
        for (int c = 0; c < want.cols(); ++c) {
            if (std::isnan(want(r, c)))
                EXPECT_TRUE(std::isnan(got(r, c))) << "(" << r << "," << c << ")";
            else
                EXPECT_EQ(got(r, c), want(r, c)) << "(" << r << "," << c << ")";
        }
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A matrix with awkward values: thirds, tiny and huge magnitudes, negative
// zero rows; trailing zero row and column kept.
inline NVRMatrixDouble awkwardMatrix()
{
    NVRMatrixDouble m = NVRMatrixDouble::zeros(4, 3);
    m(0, 0) = 1.0 / 3.0;
    m(0, 2) = -2.5e30;
    m(1, 1) = 1e-300;
    m(2, 0) = 0.1;
    m(2, 1) = -7.0;
    return m;
}

} // namespace filestest
