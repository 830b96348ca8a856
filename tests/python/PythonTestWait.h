#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace pytest {

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// The tests need Debian's interpreter with numpy/scipy/matplotlib/sympy.
inline void requireSystemPython()
{
    ASSERT_TRUE(QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        << "/usr/bin/python3 is required by the Python integration tests";
    qputenv("NUVREL_PYTHON", "/usr/bin/python3");
}

} // namespace pytest
