#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QDockWidget;
class QMainWindow;
class NVRCodeEditor;
class NVRCodeEditorDebug;
class NVRDebugger;
class NVRDebugManager;
class NVRDebugPanel;

// The Python script debugger in the main window: the debugger, its panel in
// a dock on the right and the manager that joins them to the editor pages.
// Python pages with a file get the debugger, so breakpoints can be set in
// their margin; a session runs the file of the page in front, the paused
// line is shown in its editor (opening the file when no page holds it).
class DebugControl : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<NVRCodeEditor*()> currentEditor;
        std::function<QList<NVRCodeEditor*>()> editors;
        // Opens a file as a page (or finds its page); null when it cannot.
        std::function<NVRCodeEditorDebug*(const QString& path)> openFile;
        std::function<bool(NVRCodeEditor* editor)> saveToOwnFile;
        std::function<void(const QString& text)> report;
    };

    DebugControl(QMainWindow* window, Hooks hooks);

    QDockWidget* dock() const { return m_dock; }
    NVRDebugger* debugger() const { return m_debugger; }
    NVRDebugManager* manager() const { return m_manager; }
    NVRDebugPanel* panel() const { return m_panel; }

    // Debug menu entries. Start continues a paused session.
    void start();
    void stop();
    void stepOver();
    void stepInto();
    void stepOut();
    void continueRun();
    void toggleBreakpoint();
    void togglePanel();

    // Gives every Python page with a file the debugger.
    void registerEditors();
    void retranslate();

private:
    NVRCodeEditorDebug* pythonPageInFront(bool reportWhy);
    void registerEditor(NVRCodeEditorDebug* editor);
    void onOpenRequested(const QString& path, int line);

    QMainWindow* m_window;
    Hooks m_hooks;
    QDockWidget* m_dock = nullptr;
    NVRDebugger* m_debugger = nullptr;
    NVRDebugPanel* m_panel = nullptr;
    NVRDebugManager* m_manager = nullptr;
};
