/*
 * Connects tests to outside processes: it finds the executable and fixtures, runs programs with
 * their input and output piped, and carries doubles to and from an oracle without losing a bit.
 * Failures come back as values, such as exit code -1 or an empty array, so the calling test has to
 * check them.
 */
#include "TestSupport.h"

#include <QJsonDocument>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <QProcess>
#include <QProcessEnvironment>

namespace nvrtest {

// The environment wins over the path built in at compile time; a variable set to nothing counts as
// unset.
QString nuvrelBinary()
{
    const QString fromEnv = qEnvironmentVariable("NUVREL_BINARY");
    return fromEnv.isEmpty() ? QStringLiteral(NUVREL_BINARY_PATH) : fromEnv;
}

QString dataDir()
{
    const QString fromEnv = qEnvironmentVariable("NUVREL_TEST_DATA");
    return fromEnv.isEmpty() ? QStringLiteral(NUVREL_TEST_DATA_DIR) : fromEnv;
}

ProcessOutput runNuvrel(const QStringList& args, const QByteArray& input, int timeoutMs)
{
    ProcessOutput result;
    QProcess proc;
    proc.start(nuvrelBinary(), args);
    // The limit applies to starting and finishing separately, so a call can last about twice
    // timeoutMs.
    if (!proc.waitForStarted(timeoutMs)) {
        result.err = QStringLiteral("could not start %1").arg(nuvrelBinary());
        return result;
    }
    if (!input.isEmpty())
        proc.write(input);
    // Closing the channel gives the program its end of input; one that reads to the end would
    // otherwise wait until the timeout.
    proc.closeWriteChannel();
    if (!proc.waitForFinished(timeoutMs)) {
        proc.kill();
        // Collects the killed process before proc is destroyed. Output gathered so far is dropped.
        proc.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    // A crash also gives -1, but with the program's own error text.
    result.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    result.out = QString::fromUtf8(proc.readAllStandardOutput());
    result.err = QString::fromUtf8(proc.readAllStandardError());
    return result;
}

// Seventeen significant digits are enough to read back the same double: 0.1 becomes
// 0.10000000000000001.
QString exactText(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return QString::fromLatin1(text);
}

QJsonArray askPythonOracle(const char* script, const QJsonArray& request, int timeoutMs)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script)});
    python.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    python.waitForFinished(timeoutMs);
    // Output that is missing or cut short does not parse, and a null document yields an empty
    // array.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

Eigen::MatrixXd hexMatrix(const QJsonObject& answer)
{
    Eigen::MatrixXd m(answer.value("rows").toInt(), answer.value("cols").toInt());
    m.setZero();
    const QByteArray bytes = QByteArray::fromHex(answer.value("hex").toString().toLatin1());
    // A 2 by 3 answer needs 48 bytes, or 96 hex digits. They are copied straight in, since Eigen
    // also stores columns first by default.
    if (bytes.size() == qsizetype(m.size() * sizeof(double)))
        std::memcpy(m.data(), bytes.constData(), std::size_t(bytes.size()));
    return m;
}

// Unlike ==, this tells 0.0 from -0.0 and accepts a NaN on both sides.
bool sameBits(double a, double b)
{
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y || (std::isnan(a) && std::isnan(b));
}

} // namespace nvrtest
