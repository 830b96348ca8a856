#pragma once
#include "commands/AbstractCommand.h"
#include "commands/files/DelimitedText.h"

class NVRMatrixDouble;

// Family of the data file and directory commands (load, save, csvread,
// csvwrite, dlmread, the stubs, exist, dir, pwd, cd): every message is a
// plain line of the command window.
class IOCommand : public AbstractCommand
{
public:
    IOCommand(const QString& name, const QString& description);

    // The matrix display of the command window (rows in the display format,
    // a size label past 100,000 elements).
    static void printMatrix(const NVRMatrixDouble& matrix, ConsoleOutput* console);

protected:
    // Arguments of "name a b" or "name('a', 'b')", quotes removed.
    QStringList words(const QString& line) const;
    // A plain line through trOperationFailed.
    void printFailure(const QString& message, ConsoleOutput* console) const;
    // Stores "ans" the way a bare expression does (nothing without a console).
    void storeAns(const NVRMatrixDouble& matrix, ConsoleOutput* console) const;
    // Reads a delimited file into "ans" and shows it under `shownAs`; a read
    // failure is printed as failurePrefix + the reader's message.
    bool readIntoAns(const QString& path, const DelimitedText::Options& options, const QString& failurePrefix,
                     const QString& shownAs, ConsoleOutput* console) const;
};
