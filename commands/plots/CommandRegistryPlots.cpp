#include "commands/CommandRegistry.h"
#include "commands/plots/AxesPropertyCommand.h"
#include "commands/plots/FigureControlCommand.h"
#include "commands/plots/PlotDataCommand.h"
#include "commands/plots/PackageInstallCommand.h"
#include "commands/plots/PlotModeCommand.h"
#include "commands/plots/PythonDiagCommand.h"
#include "commands/plots/PythonSetupCommand.h"
#include "commands/plots/SphereCommand.h"
#include "commands/plots/CumtrapzCommand.h"
#include "commands/plots/GriddataCommand.h"
#include "commands/plots/HandleOptimizationCommand.h"
#include "commands/plots/IntegrationCommand.h"
#include "commands/plots/MatrixOptimizationCommand.h"

// Register methods of the plot, integration, optimisation and Python-package command groups. Each
// table maps a catalogue name to the class that serves it; a name not in its table stays
// unregistered.

void CommandRegistry::registerP2PlotControlCommands()
{
    ClassTable classes;
    addNamed<AxesPropertyCommand>(classes, {QStringLiteral("xlim"), QStringLiteral("ylim"), QStringLiteral("zlim")});
    addNamed<FigureControlCommand>(classes, {QStringLiteral("close"), QStringLiteral("cla")});
    registerGroup(QStringLiteral("registerP2PlotControlCommands"), classes);
}

void CommandRegistry::registerPlotCommands()
{
    ClassTable classes = {
        {QStringLiteral("sphere"), make<SphereCommand>()},
        {QStringLiteral("plotmode"), make<PlotModeCommand>()},
    };
    addNamed<PlotDataCommand>(classes, {QStringLiteral("plot"), QStringLiteral("scatter"), QStringLiteral("bar"),
                                        QStringLiteral("hist"), QStringLiteral("plot_session"),
                                        QStringLiteral("plot3"), QStringLiteral("surf"), QStringLiteral("mesh"),
                                        QStringLiteral("area"), QStringLiteral("stem"), QStringLiteral("stairs"),
                                        QStringLiteral("histogram"), QStringLiteral("scatter3"),
                                        QStringLiteral("errorbar"), QStringLiteral("contour"),
                                        QStringLiteral("imagesc"), QStringLiteral("image"), QStringLiteral("imshow"),
                                        QStringLiteral("pcolor"), QStringLiteral("quiver"), QStringLiteral("boxplot"),
                                        QStringLiteral("pie")});
    addNamed<FigureControlCommand>(classes, {QStringLiteral("figure"), QStringLiteral("subplot"),
                                             QStringLiteral("hold"), QStringLiteral("axis"), QStringLiteral("clf"),
                                             QStringLiteral("subplot_session"), QStringLiteral("figure_session")});
    addNamed<AxesPropertyCommand>(classes, {QStringLiteral("xlabel"), QStringLiteral("ylabel"),
                                            QStringLiteral("title"), QStringLiteral("legend"), QStringLiteral("grid"),
                                            QStringLiteral("zlabel"), QStringLiteral("colormap"),
                                            QStringLiteral("colorbar"), QStringLiteral("view")});
    registerGroup(QStringLiteral("registerPlotCommands"), classes);
}

void CommandRegistry::registerIntegrationCommands()
{
    ClassTable classes = {{QStringLiteral("cumtrapz"), make<CumtrapzCommand>()},
                          {QStringLiteral("griddata"), make<GriddataCommand>()}};
    addNamed<IntegrationCommand>(classes, {QStringLiteral("integral"), QStringLiteral("integral2"),
                                           QStringLiteral("integral3"), QStringLiteral("quad"),
                                           QStringLiteral("quadl"), QStringLiteral("quadgk"),
                                           QStringLiteral("quadv"), QStringLiteral("dblquad"),
                                           QStringLiteral("triplequad")});
    registerGroup(QStringLiteral("registerIntegrationCommands"), classes);
}

void CommandRegistry::registerOptimizationCommands()
{
    ClassTable classes;
    addNamed<HandleOptimizationCommand>(classes, {QStringLiteral("fminbnd"), QStringLiteral("fminsearch"),
                                                  QStringLiteral("fminunc"), QStringLiteral("fsolve"),
                                                  QStringLiteral("fzero")});
    addNamed<MatrixOptimizationCommand>(classes, {QStringLiteral("lsqlin"), QStringLiteral("lsqnonneg"),
                                                  QStringLiteral("lsqminnorm"), QStringLiteral("linprog")});
    registerGroup(QStringLiteral("registerOptimizationCommands"), classes);
}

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
