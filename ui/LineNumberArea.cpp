/*
 * Forwards the gutter's size hint and painting to its editor, which is also its Qt parent.
 */
#include "ui/LineNumberArea.h"

#include "ui/NVRCodeEditor.h"

LineNumberArea::LineNumberArea(NVRCodeEditor* editor) : QWidget(editor), m_editor(editor) {}

QSize LineNumberArea::sizeHint() const
{
    return QSize(m_editor->lineNumberAreaWidth(), 0);
}

void LineNumberArea::paintEvent(QPaintEvent* event)
{
    m_editor->lineNumberAreaPaintEvent(event);
}
