/*
 * Builds a call stack row once, at construction, from its own copy of the frame.
 */
#include "debug/StackFrameListItem.h"

#include <QFileInfo>
#include <QCoreApplication>

StackFrameListItem::StackFrameListItem(const NVRDebugger::StackFrame& frame, QListWidget* list)
    : QListWidgetItem(list), m_frame(frame)
{
    setText(QStringLiteral("%1: %2 (%3:%4)")
                .arg(frame.index)
                .arg(frame.function, QFileInfo(frame.file).fileName())
                .arg(frame.line));
    setToolTip(QCoreApplication::translate("StackFrameListItem", "Function: %1\nFile: %2\nLine: %3\nLocal variables: %4")
                   .arg(frame.function, frame.file)
                   .arg(frame.line)
                   .arg(frame.locals.size()));
}
