/*
 * Keeps track of one debugging session and ties it to the open editors. Editors are registered
 * under their absolute path, and a pause looks up that path to highlight the line, or asks for the
 * file to be opened. Sessions start through startDebugging() or when the debugger reports Running,
 * and they all end in stopDebugging(), whose flag keeps repeated stop reports from ending a
 * session twice. Hooks should be set before editors are registered, because registration uses them
 * at once.
 */
#include "debug/NVRDebugManager.h"
#include "base/LogCategories.h"

#include "debug/NVRDebugPanel.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QCoreApplication>

NVRDebugManager::NVRDebugManager(QWidget* parentWidget, NVRDebugger* debugger, NVRDebugPanel* panel,
                                 QWidget* debugDock, const QString& baseFolder, QObject* parent)
    : QObject(parent),
      m_parentWidget(parentWidget),
      m_debugger(debugger),
      m_panel(panel),
      m_debugDock(debugDock),
      m_baseFolder(baseFolder.isEmpty() ? QDir::currentPath() : baseFolder)
{
    wire();
}

void NVRDebugManager::wire()
{
    // Qt calls directly connected slots in the order of connection. The manager connects before
    // the panel does in setDebugger(), so it handles a pause or a state change first.
    if (m_debugger) {
        connect(m_debugger, &NVRDebugger::stateChanged, this, &NVRDebugManager::onDebugStateChanged);
        connect(m_debugger, &NVRDebugger::executionPaused, this, &NVRDebugManager::onExecutionPaused);
        connect(m_debugger, &NVRDebugger::debuggingStopped, this, &NVRDebugManager::onDebuggingStopped);
    }
    if (m_panel) {
        m_panel->setDebugger(m_debugger);
        connect(m_panel, &NVRDebugPanel::debugActionRequested, this,
                &NVRDebugManager::onDebugPanelActionRequested);
        connect(m_panel, &NVRDebugPanel::variableChangeRequested, this,
                &NVRDebugManager::onVariableChangeRequested);
        connect(m_panel, &NVRDebugPanel::breakpointToggleRequested, this,
                &NVRDebugManager::onBreakpointToggleRequested);
    }
}

// Produces the key form used by m_editors. Relative paths are resolved against the process's
// current folder, not m_baseFolder, and symbolic links are not followed, so a file reached through
// a link has a separate key.
QString NVRDebugManager::absolute(const QString& filePath)
{
    return QFileInfo(filePath).absoluteFilePath();
}

// Python reports code without a file under a name in angle brackets, such as "<string>" for
// exec(). This has to be tested on the raw name: absolute() would turn it into a path like
// "/work/<string>".
bool NVRDebugManager::isDynamicCode(const QString& filePath)
{
    return filePath == QLatin1String("<string>") || filePath == QLatin1String("<stdin>")
           || filePath == QLatin1String("<console>")
           || (filePath.startsWith(QLatin1Char('<')) && filePath.endsWith(QLatin1Char('>')));
}

void NVRDebugManager::registerEditor(const QString& filePath, QPlainTextEdit* editor)
{
    if (!editor)
        return;
    const QString path = absolute(filePath);
    // Registering a path again replaces its earlier editor. The breakpoints are synchronised last,
    // when the editor already has its debugger and connections.
    m_editors.insert(path, editor);
    editor->setProperty("filePath", path);
    if (m_hooks.setDebugger)
        m_hooks.setDebugger(editor, m_debugger);
    if (m_hooks.connectEditor)
        m_hooks.connectEditor(editor, this);
    if (m_debugger && m_hooks.syncBreakpoints)
        m_hooks.syncBreakpoints(editor);
}

void NVRDebugManager::setActiveFile(const QString& filePath)
{
    const QString path = absolute(filePath);
    // Tests the key, not the editor: an unknown file leaves the active one unchanged, while a file
    // whose editor has been destroyed still becomes active, with a null editor.
    if (!m_editors.contains(path))
        return;
    m_activeEditor = m_editors.value(path);
    m_activeFile = path;
    if (m_activeEditor)
        m_activeEditor->setProperty("filePath", path);
    emit activeFileChanged(path);
}

QPlainTextEdit* NVRDebugManager::findEditor(const QString& filePath) const
{
    // Null both for an unknown path and for an editor destroyed since registration, because the
    // map holds guarded pointers.
    return m_editors.value(absolute(filePath));
}

void NVRDebugManager::showDock()
{
    if (!m_debugDock)
        return;
    m_debugDock->show();
    m_debugDock->raise();
    if (m_panel)
        m_panel->showPanel();
}

// An empty path means the active file. The checks run before anything changes, so a refused start
// leaves the dock and the session fields as they were.
void NVRDebugManager::startDebugging(const QString& filePath)
{
    if (m_debugging) {
        QMessageBox::information(m_parentWidget, tr("Debug"), tr("Debugging is already in progress"));
        return;
    }
    QString script = filePath.isEmpty() ? m_activeFile : filePath;
    if (script.isEmpty()) {
        QMessageBox::warning(m_parentWidget, tr("Debug"), tr("Please open a Python file first"));
        return;
    }
    // With the base folder "/work", "a.py" becomes "/work/a.py". The existence test below needs
    // the full path, or it would look in the current folder.
    if (QFileInfo(script).isRelative())
        script = QDir(m_baseFolder).absoluteFilePath(script);
    if (!QFileInfo::exists(script)) {
        QMessageBox::warning(m_parentWidget, QCoreApplication::translate("NVRDebugManager", "Debug"), QCoreApplication::translate("NVRDebugManager", "File does not exist: %1").arg(script));
        return;
    }
    showDock();
    if (m_debugger)
        m_debugger->startDebugging(script, {});
    m_debugging = true;
    m_currentDebugFile = script;
    if (m_panel)
        m_panel->updateBreakpointList();
    emit debuggingStarted();
}

void NVRDebugManager::stopDebugging()
{
    // The second half of the guard: a nested call from the debugger's stop report returns here, so
    // debuggingStopped goes out once per session.
    if (!m_debugging)
        return;
    // Cleared first: the debugger's stop reports back into this manager.
    m_debugging = false;
    if (m_debugger)
        m_debugger->stopDebugging();
    m_currentDebugFile.clear();
    m_currentDebugLine = -1;
    for (const QPointer<QPlainTextEdit>& editor : std::as_const(m_editors)) {
        if (!editor)
            continue;   // closed since it was registered
        if (m_hooks.clearCurrentLine)
            m_hooks.clearCurrentLine(editor);
        if (m_hooks.clearExceptionMarkers)
            m_hooks.clearExceptionMarkers(editor);
    }
    emit debuggingStopped();
}

void NVRDebugManager::moveToLine(QPlainTextEdit* editor, int lineNumber)
{
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // Whole lines, not screen rows: a wrapped line still counts once.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, qMax(0, lineNumber - 1));
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
    editor->setFocus();
}

// Tries the cheapest place first: a registered editor, then a file on disk that someone else must
// open, then a message and the panel. Code without a file gets only a message, and the active file
// stays the same.
void NVRDebugManager::showDebugLocation(const QString& filePath, int lineNumber)
{
    if (isDynamicCode(filePath)) {
        qCDebug(lcDebugger) << "Debugger: dynamic code at" << filePath << "line" << lineNumber;
        emit debugMessage(QCoreApplication::translate("NVRDebugManager", "Debugging dynamic code - line %1 [%2]").arg(lineNumber).arg(filePath));
        return;
    }
    const QString path = absolute(filePath);
    if (QPlainTextEdit* editor = findEditor(path)) {
        if (m_hooks.highlightLine)
            m_hooks.highlightLine(editor, lineNumber);
        setActiveFile(path);
        moveToLine(editor, lineNumber);
        return;
    }
    if (QFileInfo(path).isFile()) {
        // The line goes along with the request, because no editor exists yet in which to move the
        // cursor.
        emit requestOpenFile(path, lineNumber);
        return;
    }
    qCWarning(lcDebugger) << "Debugger: file does not exist" << path;
    emit debugMessage(QCoreApplication::translate("NVRDebugManager", "Debugged file does not exist: %1 (line %2)").arg(filePath).arg(lineNumber));
    if (m_panel)
        m_panel->showSource(filePath, lineNumber);
}

void NVRDebugManager::onDebugStateChanged(NVRDebugger::DebugState newState, NVRDebugger::DebugState)
{
    // Forwarded before the session fields change, so a directly connected listener hearing of
    // Stopped can still read the file and line of the session that is ending.
    emit debugStateChanged(newState);
    if (newState == NVRDebugger::NotStarted || newState == NVRDebugger::Stopped) {
        stopDebugging();
    } else if (newState == NVRDebugger::Running && !m_debugging) {
        // Takes over a run that startDebugging() has not recorded. The current file stays as it
        // was until the first pause reports one.
        m_debugging = true;
        emit debuggingStarted();
    }
}

void NVRDebugManager::onExecutionPaused(const QString&, int lineNumber, const QString& filePath)
{
    // Stored before the location is shown, so listeners to activeFileChanged or requestOpenFile
    // can already ask for the current file and line.
    m_currentDebugFile = filePath;
    m_currentDebugLine = lineNumber;
    showDebugLocation(filePath, lineNumber);
    showDock();
}

void NVRDebugManager::onDebuggingStopped()
{
    stopDebugging();
}

void NVRDebugManager::onDebugActionRequested(const QString& action, int lineNumber)
{
    if (action == QLatin1String("runToCursor")) {
        if (m_activeEditor && m_debugger) {
            // Run to cursor is a breakpoint followed by a continue. In the opposite order the
            // script could pass the line before the breakpoint exists.
            m_debugger->addBreakpoint(m_activeFile, lineNumber);
            m_debugger->continueExecution();
        }
    } else if (action == QLatin1String("setNextStatement")) {
        QMessageBox::information(m_parentWidget, tr("Debug"),
                                 tr("Set next statement feature is not implemented yet"));
    }
}

void NVRDebugManager::onDebugPanelActionRequested(const QString& action)
{
    // The panel leaves starting to the manager because only the manager knows the active file. Its
    // other control buttons call the debugger directly.
    if (action == QLatin1String("start"))
        startDebugging(m_activeFile);
}

void NVRDebugManager::onVariableChangeRequested(const QString& name, const QString& value)
{
    // The state is checked again here because the script may have moved on while the user was
    // typing the value.
    if (m_debugger && m_debugger->getState() == NVRDebugger::Paused)
        m_debugger->setVariableValue(name, value);
}

void NVRDebugManager::onBreakpointToggleRequested(const QString& filePath, int lineNumber)
{
    // The panel sends this signal for "Go to Source", so the answer is to show the line; no
    // breakpoint changes.
    showDebugLocation(filePath, lineNumber);
}

// The editors keep their breakpoints with the debugger themselves.
void NVRDebugManager::onBreakpointToggled(const QString&, int) {}
void NVRDebugManager::onConditionalBreakpointRequested(const QString&, int) {}
void NVRDebugManager::onActiveEditorChanged() {}
