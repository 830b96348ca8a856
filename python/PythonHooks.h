#pragma once

// Lets the core's text evaluator retry unsupported calls in Python.
class PythonHooks {
public:
    static void install();
};
