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
    setToolTip(QCoreApplication::translate("StackFrameListItem", "函数: %1\n文件: %2\n行号: %3\n局部变量: %4个")
                   .arg(frame.function, frame.file)
                   .arg(frame.line)
                   .arg(frame.locals.size()));
}
