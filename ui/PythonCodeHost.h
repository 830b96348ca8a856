#pragma once
#include <QString>

// The top-level window that runs a command window's Python code when no
// owner listens to the window's pythonCodeRequested signal (the main window
// is one; a command window of its own finds none and says so).
class PythonCodeHost
{
public:
    virtual ~PythonCodeHost() = default;
    // Runs the code later on the event loop, for the window's active
    // command window.
    virtual void executePythonCode(QString code) = 0;

protected:
    PythonCodeHost() = default;
    PythonCodeHost(const PythonCodeHost&) = default;
    PythonCodeHost& operator=(const PythonCodeHost&) = default;
};
