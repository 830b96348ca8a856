// Register methods of the matrix, math and data-manipulation command groups.
// Each table maps a catalogue name to the class that serves it.
#include "commands/CommandRegistry.h"
#include "commands/matrices/AngleCommand.h"
#include "commands/matrices/ArrayQueryCommand.h"
#include "commands/matrices/BasicMathCommand.h"
#include "commands/matrices/CatCommand.h"
#include "commands/matrices/CircshiftCommand.h"
#include "commands/matrices/CompanCommand.h"
#include "commands/matrices/ComplexAbsCommand.h"
#include "commands/matrices/ComplexConstructorCommand.h"
#include "commands/matrices/ConjCommand.h"
#include "commands/matrices/ConstantCommand.h"
#include "commands/matrices/CrossCommand.h"
#include "commands/matrices/CtransposeCommand.h"
#include "commands/matrices/DeconvCommand.h"
#include "commands/matrices/DeterminantCommand.h"
#include "commands/matrices/DiagCommand.h"
#include "commands/matrices/DotCommand.h"
#include "commands/matrices/ExtendedMathCommand.h"
#include "commands/matrices/EyeCommand.h"
#include "commands/matrices/FindCommand.h"
#include "commands/matrices/FliplrCommand.h"
#include "commands/matrices/FlipudCommand.h"
#include "commands/matrices/GradientCommand.h"
#include "commands/matrices/HadamardCommand.h"
#include "commands/matrices/HankelCommand.h"
#include "commands/matrices/HilbCommand.h"
#include "commands/matrices/HorzcatCommand.h"
#include "commands/matrices/ImagCommand.h"
#include "commands/matrices/Interp1Command.h"
#include "commands/matrices/Interp2Command.h"
#include "commands/matrices/IntersectCommand.h"
#include "commands/matrices/InverseCommand.h"
#include "commands/matrices/LengthCommand.h"
#include "commands/matrices/LinspaceCommand.h"
#include "commands/matrices/LogspaceCommand.h"
#include "commands/matrices/MagicCommand.h"
#include "commands/matrices/LdivideCommand.h"
#include "commands/matrices/MrdivideCommand.h"
#include "commands/matrices/NnzCommand.h"
#include "commands/matrices/NonzerosCommand.h"
#include "commands/matrices/NormalizeCommand.h"
#include "commands/matrices/NumelCommand.h"
#include "commands/matrices/NumericOperationCommand.h"
#include "commands/matrices/OnesCommand.h"
#include "commands/matrices/PascalCommand.h"
#include "commands/matrices/PeaksCommand.h"
#include "commands/matrices/PermuteCommand.h"
#include "commands/matrices/PolyCommand.h"
#include "commands/matrices/PolyderCommand.h"
#include "commands/matrices/PolyintCommand.h"
#include "commands/matrices/PowerCommand.h"
#include "commands/matrices/RandCommand.h"
#include "commands/matrices/RandiCommand.h"
#include "commands/matrices/RandnCommand.h"
#include "commands/matrices/RankCommand.h"
#include "commands/matrices/RdivideCommand.h"
#include "commands/matrices/RealCommand.h"
#include "commands/matrices/RepmatCommand.h"
#include "commands/matrices/ReshapeCommand.h"
#include "commands/matrices/RootsCommand.h"
#include "commands/matrices/Rot90Command.h"
#include "commands/matrices/SetdiffCommand.h"
#include "commands/matrices/ShiftdimCommand.h"
#include "commands/matrices/SizeCommand.h"
#include "commands/matrices/SortCommand.h"
#include "commands/matrices/SortrowsCommand.h"
#include "commands/matrices/SqueezeCommand.h"
#include "commands/matrices/StatisticalCommand.h"
#include "commands/matrices/TimesCommand.h"
#include "commands/matrices/ToeplitzCommand.h"
#include "commands/matrices/TraceCommand.h"
#include "commands/matrices/TransposeCommand.h"
#include "commands/matrices/TrilCommand.h"
#include "commands/matrices/TriuCommand.h"
#include "commands/matrices/TypeCheckCommand.h"
#include "commands/matrices/UnionCommand.h"
#include "commands/matrices/UniqueCommand.h"
#include "commands/matrices/VanderCommand.h"
#include "commands/matrices/VertcatCommand.h"
#include "commands/matrices/ZerosCommand.h"

// Builds, group by group, the tables that tie the names of matrix, math and data commands to their
// classes. Each method fills a ClassTable, with make for a class that has one row of its own and
// with addNamed for a class that serves a list of names, then hands it to registerGroup under a
// text equal to the method's name. The methods pass no data to one another. Among the rows written
// out here, length is the one name that stands in two groups.
void CommandRegistry::registerMatrixCommands()
{
    // The row for length is repeated in registerVectorCommands with the same class. If its class
    // is ever replaced, both rows have to change, or the two groups would offer different code
    // under one name.
    const ClassTable classes = {
        {QStringLiteral("eye"), make<EyeCommand>()},
        {QStringLiteral("zeros"), make<ZerosCommand>()},
        {QStringLiteral("ones"), make<OnesCommand>()},
        {QStringLiteral("rand"), make<RandCommand>()},
        {QStringLiteral("randi"), make<RandiCommand>()},
        {QStringLiteral("randn"), make<RandnCommand>()},
        {QStringLiteral("diag"), make<DiagCommand>()},
        {QStringLiteral("magic"), make<MagicCommand>()},
        {QStringLiteral("pascal"), make<PascalCommand>()},
        {QStringLiteral("hilb"), make<HilbCommand>()},
        {QStringLiteral("hankel"), make<HankelCommand>()},
        {QStringLiteral("toeplitz"), make<ToeplitzCommand>()},
        {QStringLiteral("vander"), make<VanderCommand>()},
        {QStringLiteral("hadamard"), make<HadamardCommand>()},
        {QStringLiteral("peaks"), make<PeaksCommand>()},
        {QStringLiteral("times"), make<TimesCommand>()},
        {QStringLiteral("rdivide"), make<RdivideCommand>()},
        {QStringLiteral("ldivide"), make<LdivideCommand>()},
        {QStringLiteral("power"), make<PowerCommand>()},
        {QStringLiteral("length"), make<LengthCommand>()},
        {QStringLiteral("mrdivide"), make<MrdivideCommand>()},
    };
    // The group name is plain text that repeats the method's name. The compiler does not tie the
    // two together, so renaming the method leaves this string as it was.
    registerGroup(QStringLiteral("registerMatrixCommands"), classes);
}

void CommandRegistry::registerMathCommands()
{
    // Not const, unlike the tables of the other methods, because the addNamed calls below still
    // add to it after this first row.
    ClassTable classes = {
        {QStringLiteral("gradient"), make<GradientCommand>()},
    };
    // These names are spelled out because BasicMathCommand declares no names() list, unlike the
    // classes that follow. A further function for that class therefore needs its name added here
    // too. The class takes the name in its constructor, which is how one class can serve sin as
    // well as sqrt.
    addNamed<BasicMathCommand>(classes, {QStringLiteral("sin"), QStringLiteral("cos"), QStringLiteral("tan"),
                                         QStringLiteral("exp"), QStringLiteral("expm1"), QStringLiteral("log"),
                                         QStringLiteral("log1p"), QStringLiteral("log10"), QStringLiteral("log2"),
                                         QStringLiteral("sqrt"), QStringLiteral("abs")});
    // From here on the class supplies its own list, so a name is added or removed in the class and
    // this method stays untouched.
    addNamed<ExtendedMathCommand>(classes, ExtendedMathCommand::names());
    addNamed<NumericOperationCommand>(classes, NumericOperationCommand::names());
    // For this class the list holds pi, e, inf, nan and eps. Each command later looks its value up
    // by the name it was built with, so the list and that lookup table have to agree.
    addNamed<ConstantCommand>(classes, ConstantCommand::names());
    addNamed<StatisticalCommand>(classes, StatisticalCommand::names());
    addNamed<ArrayQueryCommand>(classes, ArrayQueryCommand::names());
    addNamed<TypeCheckCommand>(classes, TypeCheckCommand::names());
    // Has to come after the last addNamed call, since the group is registered from the table as it
    // stands at this point.
    registerGroup(QStringLiteral("registerMathCommands"), classes);
}

void CommandRegistry::registerComplexCommands()
{
    // The magnitude is registered as cabs because abs already belongs to BasicMathCommand in
    // registerMathCommands; a row named abs here would tie one name to two classes. The real and
    // imag rows have separate classes too, so each row can use make.
    const ClassTable classes = {
        {QStringLiteral("real"), make<RealCommand>()},
        {QStringLiteral("imag"), make<ImagCommand>()},
        {QStringLiteral("conj"), make<ConjCommand>()},
        {QStringLiteral("angle"), make<AngleCommand>()},
        {QStringLiteral("complex"), make<ComplexConstructorCommand>()},
        {QStringLiteral("cabs"), make<ComplexAbsCommand>()},
    };
    registerGroup(QStringLiteral("registerComplexCommands"), classes);
}

void CommandRegistry::registerMatrixOperations()
{
    // The registered name is the text in the row and need not resemble the class: inv is served by
    // InverseCommand and det by DeterminantCommand. Search for the quoted name, not the class,
    // when tracing a command from what the user types.
    const ClassTable classes = {
        {QStringLiteral("transpose"), make<TransposeCommand>()},
        {QStringLiteral("ctranspose"), make<CtransposeCommand>()},
        {QStringLiteral("inv"), make<InverseCommand>()},
        {QStringLiteral("det"), make<DeterminantCommand>()},
        {QStringLiteral("rank"), make<RankCommand>()},
        {QStringLiteral("trace"), make<TraceCommand>()},
        {QStringLiteral("size"), make<SizeCommand>()},
        {QStringLiteral("reshape"), make<ReshapeCommand>()},
    };
    registerGroup(QStringLiteral("registerMatrixOperations"), classes);
}

void CommandRegistry::registerMatrixTransforms()
{
    // CatCommand also passes "cat" to its base constructor, so the command name is written in two
    // places that must be kept equal. The same holds for the other classes that name themselves in
    // their constructors, such as CircshiftCommand and ConjCommand.
    const ClassTable classes = {
        {QStringLiteral("tril"), make<TrilCommand>()},
        {QStringLiteral("triu"), make<TriuCommand>()},
        {QStringLiteral("flipud"), make<FlipudCommand>()},
        {QStringLiteral("fliplr"), make<FliplrCommand>()},
        {QStringLiteral("rot90"), make<Rot90Command>()},
        {QStringLiteral("repmat"), make<RepmatCommand>()},
        {QStringLiteral("cat"), make<CatCommand>()},
    };
    registerGroup(QStringLiteral("registerMatrixTransforms"), classes);
}

void CommandRegistry::registerP1DataManipulationCommands()
{
    // Six names go to six different classes, so no class has to be told which name it serves and
    // the table can be const from the start.
    const ClassTable classes = {
        {QStringLiteral("nnz"), make<NnzCommand>()},
        {QStringLiteral("nonzeros"), make<NonzerosCommand>()},
        {QStringLiteral("union"), make<UnionCommand>()},
        {QStringLiteral("intersect"), make<IntersectCommand>()},
        {QStringLiteral("setdiff"), make<SetdiffCommand>()},
        {QStringLiteral("sortrows"), make<SortrowsCommand>()},
    };
    registerGroup(QStringLiteral("registerP1DataManipulationCommands"), classes);
}

void CommandRegistry::registerP1PolynomialCommands()
{
    // The word compan stands in this row, in the constructor of CompanCommand and in its call to
    // the built-in. The first two name the command and belong together; the third names the
    // evaluator's function and must stay if only the command is renamed.
    const ClassTable classes = {
        {QStringLiteral("polyder"), make<PolyderCommand>()},
        {QStringLiteral("polyint"), make<PolyintCommand>()},
        {QStringLiteral("roots"), make<RootsCommand>()},
        {QStringLiteral("compan"), make<CompanCommand>()},
        {QStringLiteral("poly"), make<PolyCommand>()},
        {QStringLiteral("deconv"), make<DeconvCommand>()},
    };
    registerGroup(QStringLiteral("registerP1PolynomialCommands"), classes);
}

void CommandRegistry::registerP1InterpolationCommands()
{
    // The two names have separate classes instead of one class told its name through addNamed, so
    // replacing the class in one row leaves the other command as it is.
    const ClassTable classes = {
        {QStringLiteral("interp1"), make<Interp1Command>()},
        {QStringLiteral("interp2"), make<Interp2Command>()},
    };
    registerGroup(QStringLiteral("registerP1InterpolationCommands"), classes);
}

void CommandRegistry::registerVectorCommands()
{
    // This is the second row for length, next to the one in registerMatrixCommands. Removing it
    // here alone does not withdraw the command, because the matrix group still registers the name.
    const ClassTable classes = {
        {QStringLiteral("linspace"), make<LinspaceCommand>()},
        {QStringLiteral("logspace"), make<LogspaceCommand>()},
        {QStringLiteral("dot"), make<DotCommand>()},
        {QStringLiteral("cross"), make<CrossCommand>()},
        {QStringLiteral("normalize"), make<NormalizeCommand>()},
        {QStringLiteral("length"), make<LengthCommand>()},
        {QStringLiteral("sort"), make<SortCommand>()},
        {QStringLiteral("unique"), make<UniqueCommand>()},
    };
    registerGroup(QStringLiteral("registerVectorCommands"), classes);
}

void CommandRegistry::registerArrayManipulationCommands()
{
    // The commands that join matrices are spread over two groups: horzcat and vertcat are
    // registered here, while cat, which takes the dimension as an argument, is in
    // registerMatrixTransforms. A change meant for all three has to visit both tables.
    const ClassTable classes = {
        {QStringLiteral("permute"), make<PermuteCommand>()},
        {QStringLiteral("squeeze"), make<SqueezeCommand>()},
        {QStringLiteral("horzcat"), make<HorzcatCommand>()},
        {QStringLiteral("vertcat"), make<VertcatCommand>()},
        {QStringLiteral("circshift"), make<CircshiftCommand>()},
        {QStringLiteral("shiftdim"), make<ShiftdimCommand>()},
    };
    registerGroup(QStringLiteral("registerArrayManipulationCommands"), classes);
}

void CommandRegistry::registerDataAnalysisCommands()
{
    // NumelCommand is registered as numel2, with the digit, so the name cannot be derived from the
    // class. Changing the text changes the name under which this group offers the command.
    const ClassTable classes = {
        {QStringLiteral("find"), make<FindCommand>()},
        {QStringLiteral("numel2"), make<NumelCommand>()},
    };
    registerGroup(QStringLiteral("registerDataAnalysisCommands"), classes);
}
