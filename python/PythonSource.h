#pragma once
#include <QString>

// The Python programs of the integration live as .py files in the Qt
// resources (":/python/<name>.py"); this reads them.
class PythonSource
{
public:
    // The text of ":/python/<name>.py" ("session_driver", "headers/math").
    // Empty, with a warning in the log, when the file is missing.
    static QString text(const QString& name);
};
