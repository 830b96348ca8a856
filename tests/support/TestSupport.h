#pragma once
#include <Eigen/Dense>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace nvrtest {

// Path of the built `nuvrel` executable (set by CTest).
QString nuvrelBinary();

// Folder of checked-in test fixtures.
QString dataDir();

struct ProcessOutput {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built executable with arguments and optional standard input.
ProcessOutput runNuvrel(const QStringList& args, const QByteArray& input = {},
                        int timeoutMs = 30000);

// A double written in full for an oracle (%.17g), the sign of zero kept.
QString exactText(double v);

// Debian's Python run on a script that reads a JSON request on stdin and
// prints one JSON array: the answers of an oracle table (empty when the
// interpreter fails or times out, so the table's own checks fail).
QJsonArray askPythonOracle(const char* script, const QJsonArray& request, int timeoutMs = 300000);

// An oracle's matrix answer {"rows", "cols", "hex": column-major doubles as
// hex bytes}; zeros where the bytes do not fit.
Eigen::MatrixXd hexMatrix(const QJsonObject& answer);

// The same double to the bit, any NaN matching any NaN.
bool sameBits(double a, double b);

} // namespace nvrtest
