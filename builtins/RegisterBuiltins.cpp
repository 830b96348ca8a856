#include "builtins/RegisterBuiltins.h"

#include "builtins/elementary/ConversionBuiltins.h"
#include "builtins/elementary/ElementaryBinaryBuiltins.h"
#include "builtins/elementary/ElementaryBuiltins.h"
#include "builtins/matrices/AccumulationBuiltins.h"
#include "builtins/matrices/ArrangementBuiltins.h"
#include "builtins/matrices/FlipBuiltins.h"
#include "builtins/matrices/MatrixBuiltins.h"
#include "builtins/matrices/RandomBuiltins.h"
#include "builtins/matrices/RangeBuiltins.h"
#include "builtins/matrices/SparseBuiltins.h"
#include "builtins/matrices/StructuredMatrixBuiltins.h"
#include "builtins/matrices/VectorMatrixBuiltins.h"
#include "builtins/search/SearchBuiltins.h"
#include "builtins/sets/SetBuiltins.h"
#include "builtins/strings/StringBuiltins.h"
#include "builtins/time/DateBuiltins.h"
#include "builtins/types/TypeBuiltins.h"
#include "builtins/workspace/WorkspaceBuiltins.h"

void registerBuiltins()
{
    MatrixBuiltins::registerAll();
    ElementaryBuiltins::registerAll();
    ElementaryBinaryBuiltins::registerAll();
    ConversionBuiltins::registerAll();
    StructuredMatrixBuiltins::registerAll();
    VectorMatrixBuiltins::registerAll();
    RangeBuiltins::registerAll();
    ArrangementBuiltins::registerAll();
    RandomBuiltins::registerAll();
    SparseBuiltins::registerAll();
    SearchBuiltins::registerAll();
    SetBuiltins::registerAll();
    TypeBuiltins::registerAll();
    StringBuiltins::registerAll();
    WorkspaceBuiltins::registerAll();
    FlipBuiltins::registerAll();
    AccumulationBuiltins::registerAll();
    DateBuiltins::registerAll();
}
