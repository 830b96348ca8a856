/*
 * Fills a table of command objects for each of two groups and passes it to registerGroup. Classes
 * that serve one command are made directly, while those that serve several are added once per name
 * through addNamed.
 */
#include "commands/CommandRegistry.h"
#include "commands/numerics/CumtrapzCommand.h"
#include "commands/numerics/GriddataCommand.h"
#include "commands/numerics/HandleOptimizationCommand.h"
#include "commands/numerics/IntegrationCommand.h"
#include "commands/numerics/MatrixOptimizationCommand.h"

// Register methods of the integration and optimisation command groups. Each table maps a
// catalogue name to the class that serves it; a name not in its table stays unregistered.

void CommandRegistry::registerIntegrationCommands()
{
    ClassTable classes = {{QStringLiteral("cumtrapz"), make<CumtrapzCommand>()},
                          {QStringLiteral("griddata"), make<GriddataCommand>()}};
    // One class serves all nine names, so each object has to learn from its name which integral it
    // computes.
    addNamed<IntegrationCommand>(classes, {QStringLiteral("integral"), QStringLiteral("integral2"),
                                           QStringLiteral("integral3"), QStringLiteral("quad"),
                                           QStringLiteral("quadl"), QStringLiteral("quadgk"),
                                           QStringLiteral("quadv"), QStringLiteral("dblquad"),
                                           QStringLiteral("triplequad")});
    // The table must be complete before this call. The group is identified by this method's name
    // as a string, which does not follow if the method is renamed.
    registerGroup(QStringLiteral("registerIntegrationCommands"), classes);
}

void CommandRegistry::registerOptimizationCommands()
{
    ClassTable classes;
    // These solvers take a function handle first. Each name here also needs a row in the text
    // table of HandleOptimizationCommand.
    addNamed<HandleOptimizationCommand>(classes, {QStringLiteral("fminbnd"), QStringLiteral("fminsearch"),
                                                  QStringLiteral("fminunc"), QStringLiteral("fsolve"),
                                                  QStringLiteral("fzero")});
    // These solve problems stated by matrices and vectors, without a function handle.
    addNamed<MatrixOptimizationCommand>(classes, {QStringLiteral("lsqlin"), QStringLiteral("lsqnonneg"),
                                                  QStringLiteral("lsqminnorm"), QStringLiteral("linprog")});
    registerGroup(QStringLiteral("registerOptimizationCommands"), classes);
}
