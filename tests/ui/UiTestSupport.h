/*
 * Sends key presses and releases straight to a widget, so both have been handled when keyClick()
 * returns, and runs the event loop for timers and queued calls. Recorder connects itself on
 * construction and stores signal values as they arrive; its wait() polls its own size through
 * waitFor().
 */
#pragma once
#include "tests/support/EventWait.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QList>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace uitest {

inline void keyClick(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

// Runs the event loop for ms milliseconds.
inline void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline bool waitFor(const std::function<bool()>& done, int ms)
{
    return nvrtest::waitUntil(done, ms);
}

// Records the first argument of every emission of a signal.
template <class Sender, class Signal>
struct Recorder {
    QList<QVariant> values;
    QMetaObject::Connection connection;
    Recorder(Sender* sender, Signal signal)
    {
        // The lambda holds this, so the recorder must stay at its address until the destructor
        // disconnects it.
        connection = QObject::connect(sender, signal, [this](auto... args) { record(args...); });
    }
    ~Recorder() { QObject::disconnect(connection); }
    int size() const { return static_cast<int>(values.size()); }
    bool wait(int ms)
    {
        // Only emissions after this call count; one recorded earlier does not end the wait.
        const int before = size();
        return waitFor([&] { return size() > before; }, ms);
    }

private:
    // A signal without arguments stores an invalid QVariant, so size() still counts it.
    void record() { values << QVariant(); }
    template <class First, class... Rest>
    void record(const First& first, const Rest&...)
    {
        values << QVariant::fromValue(first);
    }
};

} // namespace uitest
