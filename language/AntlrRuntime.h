#pragma once

// The ANTLR runtime names a member `emit`, which Qt defines as a macro. Every
// file of ours reaches the runtime and the generated recognisers through
// this header, which hides the macro while they are read.
#ifdef emit
#define NVR_ANTLR_RESTORE_EMIT
#undef emit
#endif

#include <antlr4-runtime.h>

#include "MatlabExprBaseVisitor.h"
#include "MatlabExprLexer.h"
#include "MatlabExprParser.h"
#include "MatlabExprVisitor.h"

#ifdef NVR_ANTLR_RESTORE_EMIT
#define emit
#undef NVR_ANTLR_RESTORE_EMIT
#endif
