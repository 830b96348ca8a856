/*
 * Helpers for tests that run a debugger: a bounded wait, a fixed choice of interpreter, a recorder
 * that turns signals into plain fields, and a script writer. Signals sent before Recorder::watch()
 * are lost, so it has to be called before the debugger starts; a test can then wait on the
 * counters and compare the lists.
 */
#pragma once
#include "debug/NVRDebugger.h"
#include "python/PythonResolver.h"
#include "tests/support/EventWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace dbgtest {

// The machine may be busy: starting an interpreter can take seconds.
constexpr int kWaitMs = 60000;

inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs)
{
    return nvrtest::waitUntil(done, timeoutMs);
}

// ASSERT_TRUE leaves only this function, not the calling test, which runs on after a failure
// unless it checks for one. The reset follows the new setting, so that the next lookup finds it in
// place.
inline void useSystemPython()
{
    ASSERT_TRUE(QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable());
    qputenv("NUVREL_PYTHON", "/usr/bin/python3");
    PythonResolver::reset();
}

// Everything a debugger reports, in order.
struct Recorder {
    QStringList events;             // "state:3", "paused:breakpoint:6", "stopped", ...
    QList<NVRDebugger::Variable> variables;
    QList<NVRDebugger::StackFrame> stack;
    QStringList output;
    QStringList errors;
    QStringList debuggerErrors;
    QStringList evaluated;          // "expr=result (type)"
    QStringList exceptions;         // "type:message:line"
    // Counting lets a test notice a second pause at the same line for the same reason, where the
    // fields below would look unchanged.
    int paused = 0;
    int stopped = 0;
    int variableUpdates = 0;
    QString pausedFile;
    int pausedLine = -1;
    QString pausedReason;

    // The lambdas capture this, so the recorder must stay at its address while the debugger can
    // still signal. Watching the same debugger twice would record each event twice.
    void watch(NVRDebugger& d)
    {
        QObject::connect(&d, &NVRDebugger::stateChanged, [this](NVRDebugger::DebugState n, NVRDebugger::DebugState) {
            events << QStringLiteral("state:%1").arg(int(n));
        });
        QObject::connect(&d, &NVRDebugger::executionPaused, [this](const QString& r, int l, const QString& f) {
            ++paused;
            pausedReason = r;
            pausedLine = l;
            pausedFile = f;
            events << QStringLiteral("paused:%1:%2").arg(r).arg(l);
        });
        QObject::connect(&d, &NVRDebugger::debuggingStopped, [this] {
            ++stopped;
            events << QStringLiteral("stopped");
        });
        QObject::connect(&d, &NVRDebugger::variablesUpdated, [this](const QList<NVRDebugger::Variable>& v) {
            // Replaces the earlier list, so variable() answers from the latest update only.
            variables = v;
            ++variableUpdates;
        });
        QObject::connect(&d, &NVRDebugger::stackTraceUpdated,
                         [this](const QList<NVRDebugger::StackFrame>& s) { stack = s; });
        QObject::connect(&d, &NVRDebugger::outputReceived,
                         [this](const QString& o, const QString&) { output << o; });
        QObject::connect(&d, &NVRDebugger::errorReceived, [this](const QString& e) { errors << e; });
        QObject::connect(&d, &NVRDebugger::debuggerError, [this](const QString& e) { debuggerErrors << e; });
        QObject::connect(&d, &NVRDebugger::expressionEvaluated,
                         [this](const QString& e, const QString& r, const QString& t) {
                             // Filling all three places in one call keeps a %1 inside an
                             // expression or result from being taken for a placeholder.
                             evaluated << QStringLiteral("%1=%2 (%3)").arg(e, r, t);
                         });
        QObject::connect(&d, &NVRDebugger::exceptionOccurred,
                         [this](const QString& t, const QString& m, int l) {
                             exceptions << QStringLiteral("%1:%2:%3").arg(t, m).arg(l);
                         });
    }

    // The marker text keeps a missing variable apart from one whose value is empty.
    QString variable(const QString& name) const
    {
        for (const auto& v : variables) {
            if (v.name == name)
                return v.value;
        }
        return QStringLiteral("<none>");
    }
};

inline QString writeScript(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // A fatal ASSERT_TRUE cannot be used in a function that returns a value.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    // The destructor of f closes and flushes the file, so the script is complete when the caller
    // gets the path.
    return path;
}

} // namespace dbgtest
