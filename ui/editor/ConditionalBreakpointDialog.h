#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Asks for the condition of a breakpoint, or for the message of a log point,
// on one 1-based line.
class ConditionalBreakpointDialog : public QDialog
{
    Q_OBJECT
public:
    ConditionalBreakpointDialog(int lineNumber, QWidget* parent = nullptr);

    QString condition() const;    // trimmed
    QString logMessage() const;   // trimmed
    bool isLogPoint() const;

    QLineEdit* conditionEdit() const { return m_conditionEdit; }
    QLineEdit* logMessageEdit() const { return m_logMessageEdit; }
    QCheckBox* logPointCheck() const { return m_logPointCheck; }
    QPushButton* okButton() const { return m_okButton; }

private:
    int m_lineNumber;
    QLineEdit* m_conditionEdit = nullptr;
    QLineEdit* m_logMessageEdit = nullptr;
    QCheckBox* m_logPointCheck = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
