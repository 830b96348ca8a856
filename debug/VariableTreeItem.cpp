/*
 * Fills a tree row once, at construction, from its own copy of the variable.
 */
#include "debug/VariableTreeItem.h"
#include <QCoreApplication>

VariableTreeItem::VariableTreeItem(const NVRDebugger::Variable& variable, QTreeWidgetItem* parent)
    : QTreeWidgetItem(parent), m_variable(variable)
{
    // Column numbers are fixed here, so the tree's headers must keep this order.
    setText(0, variable.name);
    setText(1, variable.value);
    setText(2, variable.type);
    setText(3, variable.scope);
    setToolTip(0, QCoreApplication::translate("VariableTreeItem", "Name: %1\nType: %2\nScope: %3").arg(variable.name, variable.type, variable.scope));
    setToolTip(1, QCoreApplication::translate("VariableTreeItem", "Value: %1").arg(variable.value));
}
