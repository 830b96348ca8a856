#pragma once

#include <QElapsedTimer>
#include <QString>

// Outcome of one run of the tree evaluator, shared by its parts: the text of
// the last error, and whether the user stopped the run. Long runs also keep
// the window responsive through checkInterrupt.
class EvalStatus
{
public:
    EvalStatus();

    // Records an error; a later error replaces an earlier one.
    void fail(const QString& text);
    const QString& errorText() const { return m_errorText; }
    bool stopped() const { return m_stopped; }

    // True once the run has been stopped. Lets pending events through now
    // and then, so a stop request can arrive at all.
    bool checkInterrupt();

private:
    QString m_errorText;
    bool m_stopped = false;
    QElapsedTimer m_sinceEvents;
    unsigned m_interruptTick = 0;
};
