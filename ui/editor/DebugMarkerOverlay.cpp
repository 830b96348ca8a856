#include "ui/editor/DebugMarkerOverlay.h"

#include "ui/NVRCodeEditorDebug.h"

#include <QPainter>

DebugMarkerOverlay::DebugMarkerOverlay(NVRCodeEditorDebug* editor)
    : QWidget(editor), m_editor(editor)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void DebugMarkerOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The overlay covers the editor's contents rectangle, the origin of the
    // marker geometry.
    m_editor->paintMarkers(painter);
}
