#pragma once
#include "commands/OutputSuppressionGuard.h"
#include "commands/session/ConsoleDisplay.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QHBoxLayout;
class QTextCursor;
class QLabel;
class QVBoxLayout;
class ConsoleLineEdit;
class ConsoleOutputEdit;
class ConsoleTranscript;
class ConsoleSession;
class NVRMatrixDouble;
class NVRWorkspaceViewer;
class NVRCommandHistoryWidget;
class NVRExpressionEvaluator;
class NvrValue;
class WorkspaceStore;

// The command window: shows the output, takes typed lines and hands them to
// its console session, which routes them to commands, the evaluators or
// Python. Every command prints through the output operations below.
class NVRConsoleWidget : public QWidget, public ConsoleDisplay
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

    // Output operations. None of them looks at outputSuppressed(): callers do.
    void appendOutput(const QString& text) override;
    void appendError(const QString& text) override;
    void appendColoredText(const QString& text, const QColor& color, int fontWeight = 400) override;
    void clearOutput() override;
    // Printed text joins the open line of the output as it comes.
    void appendPrinted(const QString& text) override;
    void endPrintedLine() override;
    // Characters that fit on a line of the output while the window is shown.
    int displayWidth() const override;
    // Only the lines the window keeps (maxLines) are inserted.
    void printValue(const NVRMatrixDouble& matrix) override;

    // Runs a script statement by statement as typed lines; `source` (a file
    // name) is named in the error line.
    void executeScriptLines(const QString& script, const QString& source = QString());
    // Puts the line into the input and submits it, as typing and Return do.
    void submitLine(const QString& line);
    // The first router of one statement (also used for generated lines).
    void executeCommand(const QString& line);

    QString formatNumber(double value) const;
    QString formatMatrixInline(const NVRMatrixDouble& matrix) const;
    QString formatValue(const NvrValue& typed, const QVariant& value, int type) const;

    void showHelp() override;
    void showWelcomeMessage();

    int lineCount() const override { return m_lineCount; }
    bool endsWithBlankLine() const override { return m_blankLast; }
    bool isEvaluating() const { return m_evaluating; }
    QString outputText() const;
    ConsoleOutputEdit* outputEdit() const;
    ConsoleLineEdit* inputLine() const { return m_input; }
    NVRExpressionEvaluator* evaluator() const override;
    ConsoleSession* session() const { return m_session.get(); }

    // True while a line ending in ";" runs; result printers stay silent.
    bool outputSuppressed() const override;
    void setOutputSuppressed(bool suppressed) override;

    // ConsoleDisplay: the history panel and the main window's Python slot.
    void statementStarted(const QString& statement) override;
    bool recordsStatements() const override { return !m_historyWidget.isNull() && !m_historyRowOpen; }
    void statementFailed() override;
    bool requestPython(const QString& code) override;

Q_SIGNALS:
    // Kept for owners that follow typed lines by signal; not emitted: each
    // window's ConsoleSession runs its own lines.
    void commandEntered(QString command);
    void outputAppended(QString text);
    // A Python route asks the owner (main window) to run code.
    void pythonCodeRequested(QString code);
    // An evaluation began to let events through, or such an evaluation
    // ended (the input is disabled meanwhile). A line that lets none
    // through runs without either.
    void busyChanged(bool busy);

public Q_SLOTS:
    void onCommandEntered();
    void onOutputTextChanged();
    void onInterruptRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void runEnteredLine(const QString& text);
    void runInOneHistoryRow(const QString& row, const std::function<void()>& run);
    void setupUI();
    void appendParagraph(const QString& text, const QTextCharFormat& format);
    const QTextCharFormat& coloredFormat(const QColor& color, int fontWeight);
    void appendLine(const QString& text);
    void onSelectAllShortcut();
    QStringList completionNames() const;
    void retranslatePlaceholder();
    void setEvaluating(bool on);
    void showBusy();

    QVBoxLayout* m_mainLayout = nullptr;
    QWidget* m_outputContainer = nullptr;
    QWidget* m_inputBar = nullptr;
    ConsoleOutputEdit* m_output = nullptr;
    ConsoleTranscript* m_transcript = nullptr;
    QLabel* m_promptLabel = nullptr;
    ConsoleLineEdit* m_input = nullptr;
    QHBoxLayout* m_inputLayout = nullptr;
    QString m_prompt = QStringLiteral(">> ");
    int m_lineCount = 0;
    int m_maxLines = 1000;
    bool m_autoScroll = true;
    bool m_evaluating = false;
    // The running line has let events through: the input is disabled.
    bool m_busyShown = false;
    // The last paragraph is printed text that the next print goes on from.
    bool m_printedOpen = false;
    // The last paragraph is empty (a blank line, or the banner's open line).
    bool m_blankLast = false;
    // A typed line or a script run holds one history row; its statements add none.
    bool m_historyRowOpen = false;
    struct ColoredFormat {
        QColor color;
        int weight;
        QTextCharFormat format;
    };
    std::vector<ColoredFormat> m_formats;
    static constexpr std::size_t kKeptFormats = 8;
    QPointer<NVRWorkspaceViewer> m_workspace;
    QPointer<NVRCommandHistoryWidget> m_historyWidget;
    std::unique_ptr<ConsoleSession> m_session;
};
