/*
 * Joins the script debugger, its dock and the editor pages, and turns menu commands into calls on
 * them. A page must be registered with the manager before it takes part, which needs the language
 * "python" and a file path; starting a session and toggling a breakpoint both fetch their page
 * through pythonPageInFront, which also saves and registers it. The debugger's state decides what
 * a command may do, so step commands outside a pause have no effect. The main window is reached
 * through hooks, which are tested before each call because they may be unset.
 */
#include "ui/DebugControl.h"

#include "debug/NVRDebugManager.h"
#include "debug/NVRDebugPanel.h"
#include "debug/NVRDebugger.h"
#include "ui/NVRCodeEditorDebug.h"

#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Null for a null pointer as well as for an editor of another class, so callers need one test.
NVRCodeEditorDebug* asDebugEditor(QPlainTextEdit* editor) { return qobject_cast<NVRCodeEditorDebug*>(editor); }

// The manager handles pages as plain QPlainTextEdit pointers; these functions lead back to the
// debug editor's own methods. Given another kind of editor they do nothing, so the manager need
// not know the difference.
DebugEditorHooks editorHooks()
{
    DebugEditorHooks hooks;
    hooks.setDebugger = [](QPlainTextEdit* e, NVRDebugger* d) {
        if (auto* editor = asDebugEditor(e))
            editor->setDebugger(d);
    };
    hooks.syncBreakpoints = [](QPlainTextEdit* e) {
        if (auto* editor = asDebugEditor(e))
            editor->syncBreakpoints();
    };
    hooks.highlightLine = [](QPlainTextEdit* e, int line) {
        if (auto* editor = asDebugEditor(e))
            editor->highlightLine(line);
    };
    hooks.clearCurrentLine = [](QPlainTextEdit* e) {
        if (auto* editor = asDebugEditor(e))
            editor->clearCurrentLine();
    };
    hooks.clearExceptionMarkers = [](QPlainTextEdit* e) {
        if (auto* editor = asDebugEditor(e))
            editor->clearExceptionMarkers();
    };
    hooks.connectEditor = [](QPlainTextEdit* e, NVRDebugManager* manager) {
        auto* editor = asDebugEditor(e);
        if (!editor)
            return;
        // A page can be registered more than once; without UniqueConnection one click in the
        // margin would then reach the manager twice and toggle the breakpoint back.
        QObject::connect(editor, &NVRCodeEditorDebug::breakpointToggled, manager,
                         &NVRDebugManager::onBreakpointToggled, Qt::UniqueConnection);
        QObject::connect(editor, &NVRCodeEditorDebug::conditionalBreakpointRequested, manager,
                         &NVRDebugManager::onConditionalBreakpointRequested, Qt::UniqueConnection);
        QObject::connect(editor, &NVRCodeEditorDebug::debugActionRequested, manager,
                         &NVRDebugManager::onDebugActionRequested, Qt::UniqueConnection);
    };
    return hooks;
}

} // namespace

DebugControl::DebugControl(QMainWindow* window, Hooks hooks)
    : QObject(window), m_window(window), m_hooks(std::move(hooks))
{
    m_debugger = new NVRDebugger(this);
    m_dock = new QDockWidget(window);
    m_dock->setObjectName(QStringLiteral("DebugDock"));
    m_panel = new NVRDebugPanel;
    // The panel scrolls when its column is short instead of taking the
    // height from the command window below; it keeps the width its tool
    // bar's words need.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_panel);
    // With the horizontal bar switched off, anything wider than the view could not be reached, so
    // the minimum is the panel's width plus room for the vertical bar.
    scroll->setMinimumWidth(m_panel->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    m_dock->setWidget(scroll);
    window->addDockWidget(Qt::RightDockWidgetArea, m_dock);
    m_dock->hide();
    // Comes after the panel and the dock, which it is handed. The working folder is read once
    // here; a later change of folder does not alter this argument.
    m_manager = new NVRDebugManager(window, m_debugger, m_panel, m_dock, QDir::currentPath(), this);
    m_manager->setEditorHooks(editorHooks());
    connect(m_manager, &NVRDebugManager::requestOpenFile, this, &DebugControl::onOpenRequested);
    connect(m_manager, &NVRDebugManager::debugMessage, this, [this](const QString& text) {
        if (m_hooks.report)
            m_hooks.report(text);
    });
    retranslate();
}

void DebugControl::retranslate() { m_dock->setWindowTitle(tr("Debugger")); }

void DebugControl::registerEditor(NVRCodeEditorDebug* editor)
{
    // The path is a property set by the tab controller, empty for a page never saved. Such a page
    // is passed over, as there is no file to hold breakpoints against.
    const QString path = editor ? editor->property("filePath").toString() : QString();
    if (!editor || editor->language() != QLatin1String("python") || path.isEmpty())
        return;
    // Both tests are needed: the manager must know this page under its present path, which changes
    // with Save As, and the page must hold this debugger.
    if (m_manager->findEditor(path) == editor && editor->debugger() == m_debugger)
        return;
    m_manager->registerEditor(path, editor);
}

void DebugControl::registerEditors()
{
    if (!m_hooks.editors)
        return;
    for (NVRCodeEditor* editor : m_hooks.editors())
        registerEditor(qobject_cast<NVRCodeEditorDebug*>(editor));
}

// The Python page in front, saved to its file; null (with the reason told
// when asked) when there is none.
NVRCodeEditorDebug* DebugControl::pythonPageInFront(bool reportWhy)
{
    auto* editor = qobject_cast<NVRCodeEditorDebug*>(m_hooks.currentEditor ? m_hooks.currentEditor() : nullptr);
    const auto tell = [&](const QString& text) {
        if (reportWhy && m_hooks.report)
            m_hooks.report(text);
        // Returning null from here lets each refusal below be one statement, whether or not the
        // reason is told.
        return nullptr;
    };
    if (!editor)
        return tell(tr("Open a Python file in the editor to debug it."));
    if (editor->language() != QLatin1String("python"))
        return tell(tr("The debugger runs Python files; the page in front is no Python file."));
    const QString path = editor->property("filePath").toString();
    if (path.isEmpty())
        return tell(tr("Save the Python file before debugging it."));
    // The session runs the file, not the page's text, so edits must be on disk first. An
    // unmodified page skips the save; a modified one without a save hook counts as a failed save.
    if (editor->document()->isModified() && !(m_hooks.saveToOwnFile && m_hooks.saveToOwnFile(editor)))
        return tell(tr("The file could not be saved; debugging did not start."));
    registerEditor(editor);
    return editor;
}

void DebugControl::start()
{
    // A running session that is not paused falls through to the return, so a second Start neither
    // restarts it nor saves the page.
    if (NVRDebugger::isActive(m_debugger->getState())) {
        if (m_debugger->getState() == NVRDebugger::Paused)
            m_debugger->continueExecution();
        return;
    }
    NVRCodeEditorDebug* editor = pythonPageInFront(true);
    if (!editor)
        return;
    const QString path = QFileInfo(editor->property("filePath").toString()).absoluteFilePath();
    m_manager->setActiveFile(path);
    m_manager->startDebugging(path);
}

void DebugControl::stop()
{
    if (NVRDebugger::isActive(m_debugger->getState()))
        m_manager->stopDebugging();
}

void DebugControl::stepOver()
{
    if (m_debugger->getState() == NVRDebugger::Paused)
        m_debugger->stepOver();
}

void DebugControl::stepInto()
{
    if (m_debugger->getState() == NVRDebugger::Paused)
        m_debugger->stepInto();
}

void DebugControl::stepOut()
{
    if (m_debugger->getState() == NVRDebugger::Paused)
        m_debugger->stepOut();
}

void DebugControl::continueRun()
{
    // Unlike start, this never begins a session; it acts on a paused one or not at all.
    if (m_debugger->getState() == NVRDebugger::Paused)
        m_debugger->continueExecution();
}

void DebugControl::toggleBreakpoint()
{
    // Goes through the same checks as start, so a modified page is saved before its breakpoint
    // changes, and a page that cannot take one gets the reason.
    if (NVRCodeEditorDebug* editor = pythonPageInFront(true))
        editor->onToggleBreakpoint();
}

void DebugControl::togglePanel()
{
    m_dock->setVisible(!m_dock->isVisible());
    if (m_dock->isVisible())
        m_dock->raise();
}

void DebugControl::onOpenRequested(const QString& path, int line)
{
    NVRCodeEditorDebug* editor = m_hooks.openFile ? m_hooks.openFile(path) : nullptr;
    if (!editor)
        return;
    // A page opened just now may not be registered yet; that is done before the manager is asked
    // to show the line in it.
    registerEditor(editor);
    m_manager->showDebugLocation(path, line);
}
