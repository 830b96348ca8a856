/*
 * Connects command names to the classes that run them, in three groups: basic and sparse linear
 * algebra, advanced decompositions, and operators. Each method builds a local table of names and
 * made commands, then passes it to registerGroup under the group's own name. The commands come
 * from different base classes, and the tables hold them side by side.
 */
#include "commands/CommandRegistry.h"
#include "commands/files/RandomSparseCommand.h"
#include "commands/files/SparseCommand.h"
#include "commands/files/SparseInfoCommand.h"
#include "commands/files/SparseLoadCommand.h"
#include "commands/files/SparseSaveCommand.h"
#include "commands/files/SpdiagsCommand.h"
#include "commands/files/SpeyeCommand.h"
#include "commands/linalg/BalanceCommand.h"
#include "commands/linalg/BiCGSTABCommand.h"
#include "commands/linalg/Cdf2rdfCommand.h"
#include "commands/linalg/CholCommand.h"
#include "commands/linalg/CondCommand.h"
#include "commands/linalg/ConjugateGradientCommand.h"
#include "commands/linalg/EigCommand.h"
#include "commands/linalg/EigsCommand.h"
#include "commands/linalg/ExpmCommand.h"
#include "commands/linalg/HessCommand.h"
#include "commands/linalg/LdlCommand.h"
#include "commands/linalg/LeftDivisionCommand.h"
#include "commands/linalg/LinsolveCommand.h"
#include "commands/linalg/LogmCommand.h"
#include "commands/linalg/LuCommand.h"
#include "commands/linalg/MldivideCommand.h"
#include "commands/linalg/NormCommand.h"
#include "commands/linalg/NullCommand.h"
#include "commands/linalg/OrdQzCommand.h"
#include "commands/linalg/OrdSchurCommand.h"
#include "commands/linalg/OrthCommand.h"
#include "commands/linalg/PinvCommand.h"
#include "commands/linalg/QrCommand.h"
#include "commands/linalg/QzCommand.h"
#include "commands/linalg/RightDivisionCommand.h"
#include "commands/linalg/RrefCommand.h"
#include "commands/linalg/Rsf2csfCommand.h"
#include "commands/linalg/SchurCommand.h"
#include "commands/linalg/SparseCholeskySolveCommand.h"
#include "commands/linalg/SparseLUSolveCommand.h"
#include "commands/linalg/SparseMatrixGenCommand.h"
#include "commands/linalg/SqrtmCommand.h"
#include "commands/linalg/SvdCommand.h"
#include "commands/linalg/SvdsCommand.h"
#include "commands/linalg/TransposeAssignCommand.h"
#include "commands/linalg/TransposeOperatorCommand.h"

// Register methods of the linear-algebra, sparse and operator command groups. Each table maps a
// catalogue name to the class that serves it; a name not in its table stays unregistered.

void CommandRegistry::registerLinearAlgebra()
{
    // Not const, unlike the other two tables, because addNamed extends it below. The key is the
    // word the command is registered under, which need not resemble the class name: spcg leads to
    // ConjugateGradientCommand and spbicg to BiCGSTABCommand. A new command needs its include
    // above as well as its row here.
    ClassTable classes = {
        {QStringLiteral("eig"), make<EigCommand>()},
        {QStringLiteral("svd"), make<SvdCommand>()},
        {QStringLiteral("qr"), make<QrCommand>()},
        {QStringLiteral("lu"), make<LuCommand>()},
        {QStringLiteral("chol"), make<CholCommand>()},
        {QStringLiteral("norm"), make<NormCommand>()},
        {QStringLiteral("cond"), make<CondCommand>()},
        {QStringLiteral("pinv"), make<PinvCommand>()},
        {QStringLiteral("mldivide"), make<MldivideCommand>()},
        {QStringLiteral("sparse"), make<SparseCommand>()},
        {QStringLiteral("speye"), make<SpeyeCommand>()},
        {QStringLiteral("spdiags"), make<SpdiagsCommand>()},
        {QStringLiteral("spsolve"), make<SparseLUSolveCommand>()},
        {QStringLiteral("spcg"), make<ConjugateGradientCommand>()},
        {QStringLiteral("spbicg"), make<BiCGSTABCommand>()},
        {QStringLiteral("spchol"), make<SparseCholeskySolveCommand>()},
        {QStringLiteral("sparse_gen"), make<SparseMatrixGenCommand>()},
        {QStringLiteral("spload"), make<SparseLoadCommand>()},
        {QStringLiteral("spsave"), make<SparseSaveCommand>()},
        {QStringLiteral("spinfo"), make<SparseInfoCommand>()},
    };
    // One class serves both names, so a change to RandomSparseCommand affects sprand and sprandn
    // alike. This has to run before registerGroup, which would otherwise receive a table without
    // them.
    addNamed<RandomSparseCommand>(classes, {QStringLiteral("sprand"), QStringLiteral("sprandn")});
    // The group name is plain text spelled like the method. Renaming the method does not change
    // it, and a typing error here would not be caught by the compiler.
    registerGroup(QStringLiteral("registerLinearAlgebra"), classes);
}

void CommandRegistry::registerP1AdvancedLinearAlgebra()
{
    // The full-spectrum eig and svd are in the first group, while the partial eigs and svds belong
    // here. Keys should match the name each class passes to its base constructor, as balance,
    // cdf2rdf and eigs do.
    const ClassTable classes = {
        {QStringLiteral("ldl"), make<LdlCommand>()},
        {QStringLiteral("sqrtm"), make<SqrtmCommand>()},
        {QStringLiteral("eigs"), make<EigsCommand>()},
        {QStringLiteral("svds"), make<SvdsCommand>()},
        {QStringLiteral("expm"), make<ExpmCommand>()},
        {QStringLiteral("logm"), make<LogmCommand>()},
        {QStringLiteral("schur"), make<SchurCommand>()},
        {QStringLiteral("hess"), make<HessCommand>()},
        {QStringLiteral("qz"), make<QzCommand>()},
        {QStringLiteral("ordschur"), make<OrdSchurCommand>()},
        {QStringLiteral("ordqz"), make<OrdQzCommand>()},
        {QStringLiteral("balance"), make<BalanceCommand>()},
        {QStringLiteral("cdf2rdf"), make<Cdf2rdfCommand>()},
        {QStringLiteral("rsf2csf"), make<Rsf2csfCommand>()},
        {QStringLiteral("linsolve"), make<LinsolveCommand>()},
        {QStringLiteral("null"), make<NullCommand>()},
        {QStringLiteral("orth"), make<OrthCommand>()},
        {QStringLiteral("rref"), make<RrefCommand>()},
    };
    registerGroup(QStringLiteral("registerP1AdvancedLinearAlgebra"), classes);
}

void CommandRegistry::registerOperatorCommands()
{
    // The first key is a single backslash, escaped for C++. It is served by LeftDivisionCommand, a
    // separate class from the MldivideCommand behind the word mldivide, so both need checking when
    // left division changes.
    const ClassTable classes = {
        {QStringLiteral("\\"), make<LeftDivisionCommand>()},
        {QStringLiteral("/"), make<RightDivisionCommand>()},
        {QStringLiteral("'"), make<TransposeOperatorCommand>()},
        {QStringLiteral("transpose_assign"), make<TransposeAssignCommand>()},
    };
    registerGroup(QStringLiteral("registerOperatorCommands"), classes);
}
