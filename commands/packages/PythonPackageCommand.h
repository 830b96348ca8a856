#pragma once
#include "commands/AbstractCommand.h"

#include <QMap>

// The outcome of checking one package by importing it.
struct PackageInfo {
    QString name;
    QString version;
    QString location;
    bool installed = false;
    QString error;
};

// Base of pkg, install, pip, pyenv and science: the interpreter comes from
// the one resolver; every child process gets an argument list, never a
// shell line, and package names are checked before they are used (and
// reach Python only as arguments).
class PythonPackageCommand : public AbstractCommand
{
public:
    PythonPackageCommand(const QString& name, const QString& description);

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // The interpreter when it answers --version, else empty.
    static QString findPythonExecutable();
    static PackageInfo checkPackage(const QString& name);
    // Distribution name to version; empty on every failure.
    static QMap<QString, QString> getInstalledPackages();
    void printPackageStatus(const PackageInfo& info, ConsoleOutput* console) const;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
    bool runCheck(const QStringList& args, ConsoleOutput* console);
    bool runList(const QStringList& args, ConsoleOutput* console);
    bool runEnvironment(ConsoleOutput* console);
    bool runScience(ConsoleOutput* console);
    void printMissingEnvironment(ConsoleOutput* console) const;
};
