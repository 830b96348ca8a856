/*
 * Registers the optimisation functions with the evaluator by name. The two option functions are
 * bound here directly, while each solver group binds its own names through its registerAll, so a
 * new group becomes callable only once its registerAll is added to this list.
 */
#include "builtins/optimisation/OptimisationBuiltins.h"

#include "builtins/optimisation/ConstrainedBuiltins.h"
#include "builtins/optimisation/LinearLeastSquaresBuiltins.h"
#include "builtins/optimisation/NonlinearLeastSquaresBuiltins.h"
#include "builtins/optimisation/OptimOptions.h"
#include "builtins/optimisation/ProgrammingBuiltins.h"
#include "builtins/optimisation/ScalarOptimBuiltins.h"
#include "builtins/optimisation/UnconstrainedBuiltins.h"
#include "core/NVRExpressionEvaluator.h"

void OptimisationBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("optimset"), &OptimOptions::evaluateOptimset);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("optimget"), &OptimOptions::evaluateOptimget);
    ScalarOptimBuiltins::registerAll();
    UnconstrainedBuiltins::registerAll();
    ProgrammingBuiltins::registerAll();
    ConstrainedBuiltins::registerAll();
    NonlinearLeastSquaresBuiltins::registerAll();
    LinearLeastSquaresBuiltins::registerAll();
}
