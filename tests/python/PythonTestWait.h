/*
 * Gives the Python tests a timed wait on a condition and a check that pins them to the system
 * interpreter.
 */
#pragma once
#include "tests/support/EventWait.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace pytest {

inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000)
{
    return nvrtest::waitUntil(done, timeoutMs);
}

// The tests need Debian's interpreter with numpy/scipy/matplotlib/sympy.
inline void requireSystemPython()
{
    // ASSERT macros return without a value, so this function must stay void.
    ASSERT_TRUE(QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        << "/usr/bin/python3 is required by the Python integration tests";
    qputenv("NUVREL_PYTHON", "/usr/bin/python3");
}

} // namespace pytest
