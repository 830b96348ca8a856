#include "app/NVRHooks.h"

#include "builtins/RegisterBuiltins.h"
#include "commands/CommandHooks.h"
#include "language/LanguageHooks.h"
#include "python/PythonHooks.h"

void NVRHooks::installAll()
{
    registerBuiltins();
    LanguageHooks::install();
    PythonHooks::install();
    CommandHooks::install();
}
