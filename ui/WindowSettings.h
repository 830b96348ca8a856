#pragma once
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QStringList>

#include <functional>

class QDockWidget;
class QMainWindow;
class QStatusBar;
class QToolBar;
class EditorTabsController;
class NVRCommandHistoryWidget;
class NVRConsoleWidget;

// Settings of the main window: the saved geometry and dock layout, recent
// files and debug output ("Application" store), the user's console, window
// and editor options ("Settings" store, written by the settings dialog), and
// the switch of the interface language.
class WindowSettings : public QObject
{
    Q_OBJECT
public:
    // The parts of the window that settings are applied to. Lists are asked
    // for each time, since command windows come and go.
    struct Parts
    {
        std::function<QList<NVRConsoleWidget*>()> consoles;
        // Docks shown when no saved layout was restored.
        std::function<QList<QDockWidget*>()> firstRunDocks;
        QList<QToolBar*> toolBars;
        QStatusBar* statusBar = nullptr;
        QDockWidget* workspaceDock = nullptr;
        EditorTabsController* editors = nullptr;
        NVRCommandHistoryWidget* history = nullptr;
        std::function<void()> updateWindowTitle;
        std::function<void(const QString& title, const QString& text)> warn;
        std::function<void(const QString& title, const QString& text)> inform;
    };

    static constexpr int kLayoutVersion = 2;

    explicit WindowSettings(QMainWindow* window);
    void setParts(Parts parts) { m_parts = std::move(parts); }

    // The per-user settings file of the user's preferences.
    static QSettings userSettings();
    // The command windows' fixed-pitch font the settings name.
    static QFont consoleFont(const QSettings& settings);
    // Whether a saved layout of the current version exists.
    static bool hasSavedLayout();

    void load();
    void apply();
    void save();
    // Saves once per run, however many of close, quit and destruction come.
    void saveOnce();
    // The next saveOnce saves again (a close that was accepted).
    void allowSaveAgain() { m_saved = false; }

    void runSettingsDialog();
    void changeLanguage(const QString& langCode);

    bool layoutRestored() const { return m_layoutRestored; }

private:
    void restoreLayout(QSettings& settings, int version);
    void applyConsoleSettings(const QSettings& settings);
    void applyWindowSettings(const QSettings& settings);
    void checkRestartNeeded();

    QMainWindow* m_window;
    Parts m_parts;
    bool m_layoutRestored = false;
    bool m_saved = false;
    QStringList m_recentFiles;
};
