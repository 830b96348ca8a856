/*
 * Builds two tables from command names to plot command classes and hands each to registerGroup
 * under the name of the method that built it. AxesPropertyCommand and FigureControlCommand serve
 * names in both groups, while the drawings, sphere and plotmode stand in the second alone. No name
 * occurs twice across the two tables.
 */
#include "commands/CommandRegistry.h"
#include "commands/plots/AxesPropertyCommand.h"
#include "commands/plots/FigureControlCommand.h"
#include "commands/plots/PlotDataCommand.h"
#include "commands/plots/PlotModeCommand.h"
#include "commands/plots/SphereCommand.h"

// Register methods of the plot command groups. Each table maps a catalogue name to the class
// that serves it; a name not in its table stays unregistered.

void CommandRegistry::registerP2PlotControlCommands()
{
    ClassTable classes;
    // One class serves several names; its constructor takes the name, which lets an instance tell
    // xlim from ylim.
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
    // imagesc, image, imshow, quiver, boxplot and pie are also listed in
    // FieldSeries::isFieldCommand. A further drawing of that kind needs its name in both places
    // and, unless it is read like an image, its own branch in FieldSeries::read.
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
    // The table must be complete here: a name added after this call would come too late for the
    // group.
    registerGroup(QStringLiteral("registerPlotCommands"), classes);
}
