#pragma once
#include "commands/packages/PythonPackageCommand.h"

// install package [version]: pip installs one checked package specifier
// (pip runs with an argument list, never through a shell) and the package
// is verified by importing it.
class PackageInstallCommand : public PythonPackageCommand
{
public:
    PackageInstallCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    bool installPackage(const QString& specifier, ConsoleOutput* console);

    // "name" or "name==version" from the typed arguments; empty when refused.
    static QString specifierOf(const QStringList& args);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    void printTips(const QString& name, ConsoleOutput* console) const;
    bool verify(const QString& name, ConsoleOutput* console) const;
};
