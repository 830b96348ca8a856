#pragma once
#include <QWidget>

class NVRCodeEditor;

// The line-number gutter beside a code editor; the editor paints it.
class LineNumberArea : public QWidget
{
    Q_OBJECT
public:
    explicit LineNumberArea(NVRCodeEditor* editor);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NVRCodeEditor* m_editor;
};
