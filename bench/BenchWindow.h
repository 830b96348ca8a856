#pragma once

// The command window the typed-line benches type into: offscreen, wired to
// its workspace panel and history like the main window wires them, so a
// timed line pays for what a typed line pays for in the program.
#include <QString>
#include <QStringList>

#include <memory>

class QApplication;
class NVRCommandHistoryWidget;
class NVRConsoleWidget;
class NVRWorkspaceViewer;

class BenchWindow
{
public:
    // `setup` is typed once the window is wired, before anything is timed.
    explicit BenchWindow(const QStringList& setup = {});
    ~BenchWindow();

    NVRConsoleWidget* console() const { return m_console.get(); }

    // Types `line` as Return does and returns when it has run: its seconds.
    double type(const QString& line);
    // The same with Ctrl+C pressed `keyAtMs` after the line starts. The key
    // goes through the event queue, so a line that lets no event through
    // holds it back just as it would hold back the user's.
    double typeWithKeyAt(const QString& line, int keyAtMs);
    void pressControlC();

    // The process the benches run in: huge pages (it may start itself
    // again), offscreen, `logRules` for Qt's categories, and the
    // application's hooks installed as the program installs them.
    static std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QString& logRules);

private:
    std::unique_ptr<NVRWorkspaceViewer> m_workspace;
    std::unique_ptr<NVRCommandHistoryWidget> m_history;
    std::unique_ptr<NVRConsoleWidget> m_console;
};
