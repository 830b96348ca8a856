#pragma once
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

} // namespace nvrtest
