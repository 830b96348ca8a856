#pragma once

class ConsoleOutput;

// Whether numpy and scipy import in the shared interpreter. Asked once per
// process while they do; when they do not, the missing libraries and an
// installation guide are printed each time.
class SignalLibraryCheck
{
public:
    static bool ensure(ConsoleOutput* console);
};
