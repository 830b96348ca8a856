#include "builtins/RegisterBuiltins.h"

#include "builtins/matrices/MatrixBuiltins.h"

void registerBuiltins()
{
    MatrixBuiltins::registerAll();
}
