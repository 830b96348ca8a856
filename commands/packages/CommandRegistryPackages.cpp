#include "commands/CommandRegistry.h"
#include "commands/packages/PackageInstallCommand.h"
#include "commands/packages/PythonDiagCommand.h"
#include "commands/packages/PythonSetupCommand.h"

// Register method of the Python package command group. The table maps a catalogue name to the
// class that serves it; a name not in its table stays unregistered.

void CommandRegistry::registerPythonPackageCommands()
{
    ClassTable classes = {
        {QStringLiteral("install"), make<PackageInstallCommand>()},
        {QStringLiteral("pydiag"), make<PythonDiagCommand>()},
        {QStringLiteral("pysetup"), make<PythonSetupCommand>()},
    };
    for (const QString& name : {QStringLiteral("pip"), QStringLiteral("pkg"), QStringLiteral("science"),
                                QStringLiteral("pyenv")})
        classes.insert(name, [name] { return std::unique_ptr<ICommand>(std::make_unique<PythonPackageCommand>(name, QString())); });
    registerGroup(QStringLiteral("registerPythonPackageCommands"), classes);
}
