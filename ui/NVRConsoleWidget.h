#pragma once
#include <QColor>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ConsoleLineEdit;
class ConsoleOutputEdit;
class NVRMatrixDouble;
class NVRWorkspaceViewer;
class NVRCommandHistoryWidget;
class NVRExpressionEvaluator;
class WorkspaceStore;
struct EvaluationResult;

// The command window: MATLAB-language lines typed into the input line are
// routed to commands, the evaluators or Python; every command prints through
// the output operations below.
class NVRConsoleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NVRConsoleWidget(QWidget* parent = nullptr);
    ~NVRConsoleWidget() override;

    void setWorkspace(NVRWorkspaceViewer* workspace);
    NVRWorkspaceViewer* workspace() const;
    // The variable store behind the panel; null until a workspace is set.
    WorkspaceStore* store() const;
    void setHistoryWidget(NVRCommandHistoryWidget* history);
    NVRCommandHistoryWidget* historyWidget() const;
    void setPrompt(const QString& prompt);
    QString prompt() const { return m_prompt; }
    void setMaxLines(int maxLines);
    int maxLines() const { return m_maxLines; }
    void setAutoScroll(bool enabled);
    bool autoScroll() const { return m_autoScroll; }

    // Output operations. None of them looks at suppressOutput: callers do.
    void appendOutput(const QString& text);
    void appendError(const QString& text);
    void appendColoredText(const QString& text, const QColor& color, int fontWeight = 400);
    void printValue(const NVRMatrixDouble& matrix);
    void clearOutput();

    // Runs a block of lines as if typed one after the other (no echo).
    void executeScriptLines(const QString& text);
    // Routes one line exactly as a submitted line is routed (echo included).
    void submitLine(const QString& line);

    QString formatNumber(double value) const;
    QString formatMatrixInline(const NVRMatrixDouble& matrix) const;

    int lineCount() const { return m_lineCount; }
    bool isEvaluating() const { return m_evaluating; }
    QString outputText() const;
    ConsoleOutputEdit* outputEdit() const { return m_output; }
    ConsoleLineEdit* inputLine() const { return m_input; }
    NVRExpressionEvaluator* evaluator() const;

    static QString helpText();
    static QString welcomeText();

    // True while a line ending in ";" runs; result printers stay silent.
    bool suppressOutput = false;

Q_SIGNALS:
    void commandEntered(QString command);
    void outputAppended(QString text);
    // A Python route asks the owner (main window) to run code.
    void pythonCodeRequested(QString code);

public Q_SLOTS:
    void onCommandEntered();
    void onOutputTextChanged();
    void onInterruptRequested();

private:
    friend class NVRConsoleRouter;
    void buildLayout();
    void showWelcome();
    void routeLine(const QString& line);
    void executeCommand(const QString& part);
    bool isRegisteredCommand(const QString& name);
    void handleExpressionResult(const EvaluationResult& result);

    QVBoxLayout* m_mainLayout = nullptr;
    QWidget* m_outputContainer = nullptr;
    QWidget* m_inputBar = nullptr;
    ConsoleOutputEdit* m_output = nullptr;
    QLabel* m_promptLabel = nullptr;
    ConsoleLineEdit* m_input = nullptr;
    QHBoxLayout* m_inputLayout = nullptr;
    QString m_prompt = QStringLiteral(">> ");
    int m_lineCount = 0;
    int m_maxLines = 1000;
    bool m_autoScroll = true;
    bool m_evaluating = false;
    QPointer<NVRWorkspaceViewer> m_workspace;
    QPointer<NVRCommandHistoryWidget> m_historyWidget;
    // Text evaluator, line classifier and translator, owned.
    struct Engines;
    std::unique_ptr<Engines> m_engines;
    QMap<QString, bool> m_commandCache;
};

// Sets the console's suppressOutput for the length of a scope and restores
// it afterwards; a null console is allowed and does nothing.
class OutputSuppressionGuard
{
public:
    OutputSuppressionGuard(NVRConsoleWidget* console, bool value);
    ~OutputSuppressionGuard();
    OutputSuppressionGuard(const OutputSuppressionGuard&) = delete;
    OutputSuppressionGuard& operator=(const OutputSuppressionGuard&) = delete;

private:
    QPointer<NVRConsoleWidget> m_console;
    bool m_saved = false;
    bool m_changed = false;
};
