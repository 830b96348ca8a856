#include "core/OutputCount.h"

namespace {

constexpr int kNone = -1;        // a bare call statement's request
thread_local int t_pending = 0;  // asked by an assignment, not yet taken by a call
thread_local int t_current = 1;  // asked of the built-in now running
thread_local bool t_none = false; // the built-in now running was asked none

} // namespace

OutputCount::Request::Request(int outputs) : m_saved(t_pending)
{
    t_pending = outputs > 0 ? outputs : kNone;
}

OutputCount::Request::~Request()
{
    t_pending = m_saved;
}

OutputCount::Call::Call() : m_savedPending(t_pending), m_savedCurrent(t_current), m_savedNone(t_none)
{
    t_current = t_pending > 0 ? t_pending : 1;
    t_none = t_pending == kNone;
    t_pending = 0;
}

OutputCount::Call::~Call()
{
    t_pending = m_savedPending;
    t_current = m_savedCurrent;
    t_none = m_savedNone;
}

int OutputCount::current()
{
    return t_current;
}

bool OutputCount::noneAsked()
{
    return t_none;
}
