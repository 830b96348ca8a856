#include "app/NVRHooks.h"

#include "commands/CommandHooks.h"
#include "language/LanguageHooks.h"
#include "python/PythonHooks.h"

void NVRHooks::installAll()
{
    LanguageHooks::install();
    PythonHooks::install();
    CommandHooks::install();
}
