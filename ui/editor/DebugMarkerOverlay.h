#pragma once
#include <QWidget>

class NVRCodeEditorDebug;

// Transparent layer over the whole editor (gutter, breakpoint band and text)
// on which the breakpoint editor draws its markers after the text is painted.
// Mouse events pass through it.
class DebugMarkerOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit DebugMarkerOverlay(NVRCodeEditorDebug* editor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NVRCodeEditorDebug* m_editor;
};
