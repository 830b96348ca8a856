#pragma once
#include "commands/AbstractCommand.h"

// The outcome of probing one interpreter candidate.
struct PythonCheckResult {
    QString path;
    QString version;
    bool available = false;
    QString error;
};

// pydiag: probes the resolver's candidates in its order, names the one the
// program runs, and reports pip, the key scientific packages, the module
// search path and a verdict.
class PythonDiagCommand : public AbstractCommand
{
public:
    PythonDiagCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    static PythonCheckResult checkPythonExecutable(const QString& path);
    static bool checkPip(const QString& python);
    static QStringList checkCommonPackages(const QString& python);
    static QStringList getSysPath(const QString& python);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    void printPythonStatus(const PythonCheckResult& result, ConsoleOutput* console) const;
    void showInstallationSuggestions(ConsoleOutput* console) const;
};
