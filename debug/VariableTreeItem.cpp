#include "debug/VariableTreeItem.h"
#include <QCoreApplication>

VariableTreeItem::VariableTreeItem(const NVRDebugger::Variable& variable, QTreeWidgetItem* parent)
    : QTreeWidgetItem(parent), m_variable(variable)
{
    setText(0, variable.name);
    setText(1, variable.value);
    setText(2, variable.type);
    setText(3, variable.scope);
    setToolTip(0, QCoreApplication::translate("VariableTreeItem", "名称: %1\n类型: %2\n作用域: %3").arg(variable.name, variable.type, variable.scope));
    setToolTip(1, QCoreApplication::translate("VariableTreeItem", "值: %1").arg(variable.value));
}
