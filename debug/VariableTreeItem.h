#pragma once
#include "debug/NVRDebugger.h"

#include <QTreeWidgetItem>

// A variable in the debug panel's tree: name, value, type and scope.
class VariableTreeItem : public QTreeWidgetItem
{
public:
    explicit VariableTreeItem(const NVRDebugger::Variable& variable, QTreeWidgetItem* parent = nullptr);
    const NVRDebugger::Variable& variable() const { return m_variable; }

private:
    NVRDebugger::Variable m_variable;
};
