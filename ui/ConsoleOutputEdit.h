#pragma once
#include <QPlainTextEdit>

// Read-only output area of the command window: only navigation, select-all
// and copy keys act on it.
class ConsoleOutputEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ConsoleOutputEdit(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
