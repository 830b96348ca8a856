#include "core/OutputCount.h"

namespace {

thread_local int t_pending = 0;  // asked by an assignment, not yet taken by a call
thread_local int t_current = 1;  // asked of the built-in now running

} // namespace

OutputCount::Request::Request(int outputs) : m_saved(t_pending)
{
    t_pending = outputs;
}

OutputCount::Request::~Request()
{
    t_pending = m_saved;
}

OutputCount::Call::Call() : m_savedPending(t_pending), m_savedCurrent(t_current)
{
    t_current = t_pending > 0 ? t_pending : 1;
    t_pending = 0;
}

OutputCount::Call::~Call()
{
    t_pending = m_savedPending;
    t_current = m_savedCurrent;
}

int OutputCount::current()
{
    return t_current;
}
