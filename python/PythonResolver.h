#pragma once
#include <QString>
#include <QStringList>

// The one place that decides which Python interpreter Nuvrel runs. Every
// executor, bridge, console and command asks here; the answer is found once
// per process and cached, and never depends on the working folder.
class PythonResolver
{
public:
    // The interpreter to run: an absolute path when one was found, otherwise
    // the first bare name from the search order (the run then fails visibly).
    static QString interpreter();

    // The interpreter shipped beside the program; empty when there is none.
    static QString bundled();

    // Candidates in search order, before any existence check.
    static QStringList candidates();

    // Forget the cached answer (tests and the settings dialog after a change).
    static void reset();

    // The interpreter the user chose ("Python/Executable"), empty when none;
    // setting it (empty clears it) forgets the cached answer.
    static QString configured();
    static void setConfigured(const QString& path);

private:
    static QString resolve();
};
