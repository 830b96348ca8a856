#pragma once
#include "commands/ConsoleOutput.h"
#include "commands/OutputSuppressionGuard.h"

#include <QColor>
#include <QMap>
#include <QSet>
#include <QVariant>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QHBoxLayout;
class QTextCursor;
class QLabel;
class QVBoxLayout;
class ConsoleLineEdit;
class ConsoleOutputEdit;
class NVRMatrixDouble;
class NVRWorkspaceViewer;
class NVRCommandHistoryWidget;
class NVRExpressionEvaluator;
class NvrValue;
class WorkspaceStore;
struct EvaluationResult;

// The command window: MATLAB-language lines typed into the input line are
// routed to commands, the evaluators or Python; every command prints through
// the output operations below.
class NVRConsoleWidget : public QWidget, public ConsoleOutput
{
    Q_OBJECT
public:
    explicit NVRConsoleWidget(QWidget* parent = nullptr);
    ~NVRConsoleWidget() override;

    void setWorkspace(NVRWorkspaceViewer* workspace);
    NVRWorkspaceViewer* workspace() const;
    // The variable store behind the panel; null until a workspace is set.
    WorkspaceStore* store() const override;
    void setHistoryWidget(NVRCommandHistoryWidget* history);
    NVRCommandHistoryWidget* historyWidget() const;
    void setPrompt(const QString& prompt);
    QString prompt() const { return m_prompt; }
    void setMaxLines(int maxLines);
    int maxLines() const { return m_maxLines; }
    void setAutoScroll(bool enabled);
    bool autoScroll() const { return m_autoScroll; }

    // Output operations. None of them looks at suppressOutput: callers do.
    void appendOutput(const QString& text) override;
    void appendError(const QString& text) override;
    void appendColoredText(const QString& text, const QColor& color, int fontWeight = 400) override;
    void clearOutput() override;

    // Runs a whole script text through the grammar evaluator.
    void executeScriptLines(const QString& script);
    // Puts the line into the input and submits it, as typing and Return do.
    void submitLine(const QString& line);
    // The first router of one statement (also used for generated lines).
    void executeCommand(const QString& line);

    QString formatNumber(double value) const;
    QString formatMatrixInline(const NVRMatrixDouble& matrix) const;
    QString formatValue(const NvrValue& typed, const QVariant& value, int type) const;

    void showHelp();
    void showWelcomeMessage();

    int lineCount() const { return m_lineCount; }
    bool isEvaluating() const { return m_evaluating; }
    QString outputText() const;
    ConsoleOutputEdit* outputEdit() const { return m_output; }
    ConsoleLineEdit* inputLine() const { return m_input; }
    NVRExpressionEvaluator* evaluator() const override;
    bool outputSuppressed() const override { return suppressOutput; }
    void setOutputSuppressed(bool suppressed) override { suppressOutput = suppressed; }

    // Splits a line at commas outside quotes and brackets.
    static QStringList splitTopLevelCommas(const QString& line);

    // True while a line ending in ";" runs; result printers stay silent.
    bool suppressOutput = false;

Q_SIGNALS:
    void commandEntered(QString command);
    void outputAppended(QString text);
    // A Python route asks the owner (main window) to run code.
    void pythonCodeRequested(QString code);
    // An evaluation started or ended (the input is disabled meanwhile).
    void busyChanged(bool busy);

public Q_SLOTS:
    void onCommandEntered();
    void onOutputTextChanged();
    void onInterruptRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class CommandRun { NotCreated, Succeeded, Failed };

    void setupUI();
    QTextCursor paragraphCursor();
    void onSelectAllShortcut();
    void setEvaluating(bool on);
    void runLine(const QString& text);
    void executeMatlabCommand(const QString& line);
    void routeInvalidLine(const QString& line, const QString& parseError);
    bool isRegisteredCommand(const QString& name);
    CommandRun runCommand(const QString& name, const QString& line);
    void recordUse(const QString& name, int route);
    bool isIndexingLine(const QString& line) const;

    void executeAssignment(const QString& line);
    bool assignFunctionCall(const QString& name, const QString& rightSide, const QString& function,
                            const QStringList& arguments);
    void executeMultiOutputAssignment(const QString& line);
    void executeFunctionCall(const QString& line);
    void executeMatrixLiteral(const QString& line);
    bool executeMatrixAssignment(const QString& literal, const QString& name);
    void evaluateArithmetic(const QString& line);
    bool executeSciPyFunction(const QString& functionName, const QStringList& arguments,
                              const QString& outputName);
    bool copyAnsInto(const QString& name, quint64 ansSerialBefore);
    quint64 ansSerial() const;
    void printStoredAns(bool withHeader);

    void handleExpressionResult(const EvaluationResult& result);
    void printResultWarning(const EvaluationResult& result);
    void printResultLine(const QString& text);
    void storeResult(const QString& name, int type, const QVariant& value, const QString& display,
                     const NVRMatrixDouble* matrix, bool sizeEmpty);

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
    bool m_bannerOpen = false;
    QPointer<NVRWorkspaceViewer> m_workspace;
    QPointer<NVRCommandHistoryWidget> m_historyWidget;
    // Text evaluator, line classifier and translator, owned.
    struct Engines;
    std::unique_ptr<Engines> m_engines;
    QMap<QString, bool> m_commandCache;
    // Command lines that already failed during the current typed line.
    QSet<QString> m_failedCommands;
    int m_commandDepth = 0;
};
