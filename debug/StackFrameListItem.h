#pragma once
#include "debug/NVRDebugger.h"

#include <QListWidgetItem>

// One frame of the call stack in the debug panel's frame list.
class StackFrameListItem : public QListWidgetItem
{
public:
    explicit StackFrameListItem(const NVRDebugger::StackFrame& frame, QListWidget* list = nullptr);
    const NVRDebugger::StackFrame& frame() const { return m_frame; }

private:
    NVRDebugger::StackFrame m_frame;
};
