#pragma once
#include <QString>

// The line debugger "nvr_simple_debugger.py" ships inside the program's
// resources; the interpreter needs it as a file, so it is written to the
// private owner-only folder before a session.
class DebuggerScript
{
public:
    static const char* const kResource;

    // Path of the written script, or empty when it cannot be written.
    static QString path();
};
