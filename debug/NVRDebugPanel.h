/*
 * A widget that shows a debugger's progress and turns clicks into requests. Data comes in through
 * the public slots, whose arguments match what NVRDebugger emits for state, pauses, variables,
 * stack, breakpoints and output. User actions come in through the private slots. The panel keeps
 * its own record of the state, pause position and call stack, so these are copies of what the
 * debugger last reported and not the source of truth.
 */
#pragma once
#include "debug/DebugPanelUi.h"
#include "debug/NVRDebugger.h"

#include <QPointer>
#include <QWidget>

class QListWidgetItem;
class QTextEdit;
class QTreeWidgetItem;

// Watches and steers one debugging session: control buttons, a state line
// and tabs for variables with watches, the call stack, breakpoints,
// evaluation and output. Requests that need the desktop go out as signals.
class NVRDebugPanel : public QWidget
{
    Q_OBJECT
public:
    explicit NVRDebugPanel(QWidget* parent = nullptr);

    // The debugger is not owned; the debug manager hands it over.
    void setDebugger(NVRDebugger* debugger);
    // May return null: the pointer is a QPointer and clears itself when the debugger is destroyed,
    // so test it before use.
    NVRDebugger* debugger() const { return m_debugger; }

    void updateBreakpointList();
    void showPanel();
    // File first, then line, while onExecutionPaused takes the line before the file.
    void showSource(const QString& filePath, int line);

    const DebugPanelUi& ui() const { return m_ui; }
    QStringList watchExpressions() const { return m_watchExpressions; }
    QStringList evaluationHistory() const { return m_history; }

signals:
    void debugActionRequested(const QString& action);
    void breakpointToggleRequested(const QString& filePath, int lineNumber);
    void expressionEvaluationRequested(const QString& expression);
    void variableChangeRequested(const QString& name, const QString& value);

public slots:
    // New state first, as stateChanged emits it. Both arguments have the same type, so swapping
    // them would still compile.
    void onDebugStateChanged(NVRDebugger::DebugState newState, NVRDebugger::DebugState oldState);
    void onExecutionPaused(const QString& reason, int lineNumber, const QString& filePath);
    void onVariablesUpdated(const QList<NVRDebugger::Variable>& variables);
    void onStackTraceUpdated(const QList<NVRDebugger::StackFrame>& stackTrace);
    void onBreakpointAdded(const NVRDebugger::Breakpoint& breakpoint);
    void onBreakpointRemoved(int breakpointId);
    void onExpressionEvaluated(const QString& expression, const QString& result, const QString& type);
    void onOutputReceived(const QString& output, const QString& category = QStringLiteral("stdout"));
    void onErrorReceived(const QString& error);

private slots:
    void onStartDebugging();
    void onStopDebugging();
    void onContinueExecution();
    void onPauseExecution();
    void onStepOver();
    void onStepInto();
    void onStepOut();
    void onRestart();
    void onEvaluateExpression();
    void onVariableDoubleClicked(QTreeWidgetItem* item, int column);
    void onStackFrameSelectionChanged();
    void onBreakpointItemChanged(QListWidgetItem* item);
    void onBreakpointContextMenu(const QPoint& pos);
    void onWatchExpressionAdded();
    void onWatchExpressionRemoved();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupConnections();
    void applyStyle();
    void updateButtons();
    void updateStateLabel();
    void setStateText(const QString& text, const QString& colour);
    void addVariableItems(const NVRDebugger::Variable& variable, QTreeWidgetItem* parent);
    void removeCurrentBreakpoint();
    static void appendParagraph(QTextEdit* view, const QString& text);
    static void appendPrinted(QTextEdit* view, const QString& text);

    DebugPanelUi m_ui;
    QPointer<NVRDebugger> m_debugger;
    NVRDebugger::DebugState m_state = NVRDebugger::NotStarted;
    QString m_pausedFile;
    // Starts at -1, which is no line number; 0 can arrive with a pause from plain pdb.
    int m_pausedLine = -1;
    QList<NVRDebugger::StackFrame> m_callStack;
    QStringList m_watchExpressions;
    QStringList m_history;
};
