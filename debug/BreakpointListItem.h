#pragma once
#include "debug/NVRDebugger.h"

#include <QListWidgetItem>

// A breakpoint in the debug panel's list: file name and line, a check box
// for enabled, the full path and hit count in the tool tip.
class BreakpointListItem : public QListWidgetItem
{
public:
    explicit BreakpointListItem(const NVRDebugger::Breakpoint& breakpoint, QListWidget* list = nullptr);
    const NVRDebugger::Breakpoint& breakpoint() const { return m_breakpoint; }
    void updateText();

private:
    NVRDebugger::Breakpoint m_breakpoint;
};
