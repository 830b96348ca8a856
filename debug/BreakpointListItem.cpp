/*
 * Shows one breakpoint as a checkable list row, drawn from the item's own copy of the record, so a
 * later change to the original does not reach the row.
 */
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
        text += QCoreApplication::translate("BreakpointListItem", " [condition: %1]").arg(b.condition);
    if (!b.logMessage.isEmpty())
        text += QCoreApplication::translate("BreakpointListItem", " [log: %1]").arg(b.logMessage);
    setText(text);
    // The item may already sit in a list, which then emits itemChanged when the check state
    // changes.
    setCheckState(b.enabled ? Qt::Checked : Qt::Unchecked);
    setToolTip(QCoreApplication::translate("BreakpointListItem", "File: %1\nLine: %2\nHits: %3").arg(b.filePath).arg(b.line).arg(b.hitCount));
}
