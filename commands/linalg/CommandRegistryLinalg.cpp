#include "commands/CommandRegistry.h"
#include "commands/files/RandomSparseCommand.h"
#include "commands/files/SparseCommand.h"
#include "commands/files/SparseInfoCommand.h"
#include "commands/files/SparseLoadCommand.h"
#include "commands/files/SparseSaveCommand.h"
#include "commands/files/SpdiagsCommand.h"
#include "commands/files/SpeyeCommand.h"

// Register methods of the linear-algebra, sparse and operator command groups. Each table maps a
// catalogue name to the class that serves it; a name not in its table stays unregistered.

void CommandRegistry::registerLinearAlgebra()
{
    ClassTable classes = {
        {QStringLiteral("sparse"), make<SparseCommand>()},
        {QStringLiteral("speye"), make<SpeyeCommand>()},
        {QStringLiteral("spdiags"), make<SpdiagsCommand>()},
        {QStringLiteral("spload"), make<SparseLoadCommand>()},
        {QStringLiteral("spsave"), make<SparseSaveCommand>()},
        {QStringLiteral("spinfo"), make<SparseInfoCommand>()},
    };
    addNamed<RandomSparseCommand>(classes, {QStringLiteral("sprand"), QStringLiteral("sprandn")});
    registerGroup(QStringLiteral("registerLinearAlgebra"), classes);
}

void CommandRegistry::registerP1AdvancedLinearAlgebra()
{
    registerGroup(QStringLiteral("registerP1AdvancedLinearAlgebra"), {});
}

void CommandRegistry::registerOperatorCommands()
{
    registerGroup(QStringLiteral("registerOperatorCommands"), {});
}
