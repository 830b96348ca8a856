/*
 * Fills the dispatcher's name table by calling one static registerAll per built-in family, one
 * after another in the order written. The function keeps no state and returns nothing, so its
 * whole effect lies in what those calls enter. A family takes part through two lines here, its
 * header and its call; with the header alone the program still compiles but this function does not
 * register that family.
 */
#include "builtins/RegisterBuiltins.h"

#include "builtins/calculus/DifferenceBuiltins.h"
#include "builtins/calculus/IntegralBuiltins.h"
#include "builtins/calculus/InterpolationBuiltins.h"
#include "builtins/elementary/ConversionBuiltins.h"
#include "builtins/elementary/ElementaryBinaryBuiltins.h"
#include "builtins/elementary/ElementaryBuiltins.h"
#include "builtins/linalg/CanonicalFormBuiltins.h"
#include "builtins/linalg/DecompositionBuiltins.h"
#include "builtins/ode/OdeBuiltins.h"
#include "builtins/linalg/MatrixEquationBuiltins.h"
#include "builtins/linalg/MatrixFunctionBuiltins.h"
#include "builtins/linalg/NormBuiltins.h"
#include "builtins/linalg/SolverBuiltins.h"
#include "builtins/linalg/SparseSolverBuiltins.h"
#include "builtins/linalg/StructureBuiltins.h"
#include "builtins/matrices/AccumulationBuiltins.h"
#include "builtins/matrices/ArrangementBuiltins.h"
#include "builtins/matrices/FlipBuiltins.h"
#include "builtins/matrices/MatrixBuiltins.h"
#include "builtins/matrices/RandomBuiltins.h"
#include "builtins/matrices/RangeBuiltins.h"
#include "builtins/matrices/SparseBuiltins.h"
#include "builtins/matrices/SpdiagsBuiltins.h"
#include "builtins/matrices/StructuredMatrixBuiltins.h"
#include "builtins/matrices/VectorMatrixBuiltins.h"
#include "builtins/optimisation/OptimisationBuiltins.h"
#include "builtins/polynomials/PolyeigBuiltins.h"
#include "builtins/polynomials/PolyBuiltins.h"
#include "builtins/polynomials/PolynomialBuiltins.h"
#include "builtins/polynomials/QuadBuiltins.h"
#include "builtins/polynomials/ResidueBuiltins.h"
#include "builtins/search/SearchBuiltins.h"
#include "builtins/signal/MedianFilterBuiltins.h"
#include "builtins/sets/SetBuiltins.h"
#include "builtins/strings/StringBuiltins.h"
#include "builtins/time/DateBuiltins.h"
#include "builtins/types/TypeBuiltins.h"
#include "builtins/workspace/WorkspaceBuiltins.h"
#include "builtins/signal/ConvolutionBuiltins.h"
#include "builtins/signal/NonparametricSpectrumBuiltins.h"
#include "builtins/signal/ParametricSpectrumBuiltins.h"
#include "builtins/signal/SignalLibrary.h"
#include "builtins/special/SpecialFunctionBuiltins.h"
#include "builtins/statistics/CumulativeBuiltins.h"
#include "builtins/statistics/DistributionBuiltins.h"
#include "builtins/statistics/ExtremaBuiltins.h"
#include "builtins/statistics/GroupingBuiltins.h"
#include "builtins/statistics/MissingDataBuiltins.h"
#include "builtins/statistics/MovingWindowBuiltins.h"
#include "builtins/statistics/ReductionBuiltins.h"

// To add a family, include its header above and add its call below. The 50 family headers and 50
// calls pair off one to one, which gives a quick check after an edit.
void registerBuiltins()
{
    // Explicit calls run in the order of the text. Registration from constructors of static
    // objects in separate source files would have no fixed order between those files.
    MatrixBuiltins::registerAll();
    ElementaryBuiltins::registerAll();
    ElementaryBinaryBuiltins::registerAll();
    SpecialFunctionBuiltins::registerAll();
    ConversionBuiltins::registerAll();
    StructuredMatrixBuiltins::registerAll();
    VectorMatrixBuiltins::registerAll();
    RangeBuiltins::registerAll();
    ArrangementBuiltins::registerAll();
    RandomBuiltins::registerAll();
    // SparseBuiltins, SpdiagsBuiltins and, further down, SparseSolverBuiltins are separate
    // classes, and none of these calls stands in for another.
    SparseBuiltins::registerAll();
    SpdiagsBuiltins::registerAll();
    SearchBuiltins::registerAll();
    SetBuiltins::registerAll();
    TypeBuiltins::registerAll();
    StringBuiltins::registerAll();
    WorkspaceBuiltins::registerAll();
    FlipBuiltins::registerAll();
    AccumulationBuiltins::registerAll();
    DateBuiltins::registerAll();
    DecompositionBuiltins::registerAll();
    CanonicalFormBuiltins::registerAll();
    StructureBuiltins::registerAll();
    SolverBuiltins::registerAll();
    NormBuiltins::registerAll();
    MatrixFunctionBuiltins::registerAll();
    MatrixEquationBuiltins::registerAll();
    SparseSolverBuiltins::registerAll();
    // PolynomialBuiltins, PolyBuiltins and PolyeigBuiltins differ by a few letters but are three
    // families with a call each, so a line that looks like a duplicate here is not one.
    PolynomialBuiltins::registerAll();
    PolyBuiltins::registerAll();
    QuadBuiltins::registerAll();
    // The calls follow neither the folders nor the order of the includes, so look for a family by
    // its class name rather than by its neighbours.
    OdeBuiltins::registerAll();
    ResidueBuiltins::registerAll();
    PolyeigBuiltins::registerAll();
    ReductionBuiltins::registerAll();
    ExtremaBuiltins::registerAll();
    CumulativeBuiltins::registerAll();
    DistributionBuiltins::registerAll();
    GroupingBuiltins::registerAll();
    MovingWindowBuiltins::registerAll();
    MissingDataBuiltins::registerAll();
    DifferenceBuiltins::registerAll();
    IntegralBuiltins::registerAll();
    InterpolationBuiltins::registerAll();
    ConvolutionBuiltins::registerAll();
    MedianFilterBuiltins::registerAll();
    NonparametricSpectrumBuiltins::registerAll();
    ParametricSpectrumBuiltins::registerAll();
    // The one class here without the Builtins ending; a search for that suffix passes over it.
    SignalLibrary::registerAll();
    OptimisationBuiltins::registerAll();
}
