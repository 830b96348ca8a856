#include "debug/BreakpointListItem.h"

#include <QFileInfo>
#include <QCoreApplication>

BreakpointListItem::BreakpointListItem(const NVRDebugger::Breakpoint& breakpoint, QListWidget* list)
    : QListWidgetItem(list), m_breakpoint(breakpoint)
{
    setFlags(flags() | Qt::ItemIsUserCheckable);
    updateText();
}

void BreakpointListItem::updateText()
{
    const NVRDebugger::Breakpoint& b = m_breakpoint;
    QString text = QStringLiteral("%1:%2").arg(QFileInfo(b.filePath).fileName()).arg(b.line);
    if (!b.condition.isEmpty())
        text += QCoreApplication::translate("BreakpointListItem", " [条件: %1]").arg(b.condition);
    if (!b.logMessage.isEmpty())
        text += QCoreApplication::translate("BreakpointListItem", " [日志: %1]").arg(b.logMessage);
    setText(text);
    setCheckState(b.enabled ? Qt::Checked : Qt::Unchecked);
    setToolTip(QCoreApplication::translate("BreakpointListItem", "文件: %1\n行号: %2\n命中次数: %3").arg(b.filePath).arg(b.line).arg(b.hitCount));
}
