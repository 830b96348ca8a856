#pragma once
#include "debug/DebugEditorHooks.h"
#include "debug/NVRDebugger.h"

#include <QMap>
#include <QObject>
#include <QPointer>

class NVRDebugPanel;
class QPlainTextEdit;
class QWidget;

// Joins the debugger to the desktop: a register of open editors by file,
// sessions started and stopped for a file, the paused line shown in the right
// editor (or a request to open the file), and the panel's requests forwarded.
class NVRDebugManager : public QObject
{
    Q_OBJECT
public:
    // Nothing is owned: the caller keeps debugger, panel and dock alive (the
    // manager's guarded pointers notice when they go).
    NVRDebugManager(QWidget* parentWidget, NVRDebugger* debugger, NVRDebugPanel* panel,
                    QWidget* debugDock, const QString& baseFolder, QObject* parent = nullptr);

    void setEditorHooks(DebugEditorHooks hooks) { m_hooks = std::move(hooks); }

    void registerEditor(const QString& filePath, QPlainTextEdit* editor);
    void setActiveFile(const QString& filePath);
    QPlainTextEdit* findEditor(const QString& filePath) const;
    void startDebugging(const QString& filePath);
    void stopDebugging();
    void showDebugLocation(const QString& filePath, int lineNumber);

    NVRDebugPanel* panel() const { return m_panel; }
    bool isDebugging() const { return m_debugging; }
    QString activeFile() const { return m_activeFile; }
    QString currentDebugFile() const { return m_currentDebugFile; }
    int currentDebugLine() const { return m_currentDebugLine; }

signals:
    void debuggingStarted();
    void debuggingStopped();
    void debugStateChanged(NVRDebugger::DebugState state);
    void activeFileChanged(const QString& filePath);
    void debugMessage(const QString& message);
    void requestOpenFile(const QString& filePath, int lineNumber);

public slots:
    void onDebugStateChanged(NVRDebugger::DebugState newState, NVRDebugger::DebugState oldState);
    void onExecutionPaused(const QString& reason, int lineNumber, const QString& filePath);
    void onDebuggingStopped();
    void onBreakpointToggled(const QString& filePath, int lineNumber);
    void onConditionalBreakpointRequested(const QString& filePath, int lineNumber);
    void onDebugActionRequested(const QString& action, int lineNumber);
    void onDebugPanelActionRequested(const QString& action);
    void onVariableChangeRequested(const QString& name, const QString& value);
    void onBreakpointToggleRequested(const QString& filePath, int lineNumber);

private slots:
    void onActiveEditorChanged();

private:
    void wire();
    void showDock();
    void moveToLine(QPlainTextEdit* editor, int lineNumber);
    static QString absolute(const QString& filePath);
    static bool isDynamicCode(const QString& filePath);

    QPointer<QWidget> m_parentWidget;
    QPointer<NVRDebugger> m_debugger;
    QPointer<NVRDebugPanel> m_panel;
    QPointer<QWidget> m_debugDock;
    QMap<QString, QPointer<QPlainTextEdit>> m_editors;
    QPointer<QPlainTextEdit> m_activeEditor;
    QString m_activeFile;
    bool m_debugging = false;
    QString m_currentDebugFile;
    int m_currentDebugLine = -1;
    QString m_baseFolder;
    DebugEditorHooks m_hooks;
};
