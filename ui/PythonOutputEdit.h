#pragma once
#include <QPlainTextEdit>

// Read-only output area of the Python console.
class PythonOutputEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit PythonOutputEdit(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
