#pragma once
#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class NVRPythonExecutor;
class PythonLineEdit;
class PythonOutputEdit;

// A console for Python statements, run in an executor's persistent
// interpreter; blocks are collected under the "... " prompt, and lines
// typed while code runs wait their turn.
class NVRPythonConsole : public QWidget
{
    Q_OBJECT
public:
    explicit NVRPythonConsole(QWidget* parent = nullptr);
    ~NVRPythonConsole() override;

    void setPythonExecutor(NVRPythonExecutor* executor);
    NVRPythonExecutor* pythonExecutor() const;

    bool isBusy() const { return m_busy; }
    int executionCounter() const { return m_executionCounter; }
    QString promptText() const;
    QString outputText() const;
    PythonLineEdit* inputLine() const { return m_input; }
    PythonOutputEdit* outputEdit() const { return m_output; }

Q_SIGNALS:
    void pythonCommandEntered(QString command);
    void outputAppended(QString text);
    void busyChanged(bool busy);

public Q_SLOTS:
    void onCommandEntered();
    void onOutputTextChanged();
    void onInterruptRequested();
    void onMultiLineChanged(bool isMultiLine);
    void onPythonOutput(const QString& output);
    void onPythonError(const QString& error);

private:
    void setupUI();
    void updatePrompt();
    void appendText(const QString& text, const QColor& color, int weight);
    void onExecutionStarted();
    void onExecutionFinished(quint64 request);
    void runCode(const QString& code);
    void echo(const QString& text);
    void setBusy(bool busy);

    QVBoxLayout* m_mainLayout = nullptr;
    QWidget* m_outputContainer = nullptr;
    QWidget* m_inputBar = nullptr;
    PythonOutputEdit* m_output = nullptr;
    QLabel* m_promptLabel = nullptr;
    PythonLineEdit* m_input = nullptr;
    QHBoxLayout* m_inputLayout = nullptr;
    QString m_currentPrompt = QStringLiteral(">>> ");
    int m_executionCounter = 1;
    int m_textCount = 0;
    int m_maxTexts = 1000;
    bool m_autoScroll = true;
    bool m_busy = false;
    // The run whose end frees the console; an interrupted run's late end
    // does not free a newer one.
    quint64 m_runningRequest = 0;
    quint64 m_nextRequest = 0;
    // Lines typed while code runs, in order.
    QStringList m_queue;
    QPointer<NVRPythonExecutor> m_executor;
};
