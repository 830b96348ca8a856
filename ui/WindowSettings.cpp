/*
 * Moves settings between two QSettings stores and the main window. load and save handle the
 * application store with geometry, dock state and recent files, while apply reads the user store
 * and pushes its values into the consoles, bars, docks and editors. setParts has to come first,
 * because the function members of m_parts are called without a test for being set. An accepted
 * settings dialog runs apply and then compares theme and language with the values remembered
 * before.
 */
#include "ui/WindowSettings.h"
#include "base/LogCategories.h"
#include "ui/FixedFont.h"

#include "base/DebugLog.h"
#include "base/NVR_TranslationManager.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/EditorTabsController.h"
#include "ui/MainWindowOptional.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"

#include <QDebug>
#include <QDockWidget>
#include <QFont>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QCoreApplication>

namespace {

// QSettings can be neither copied nor moved, so the temporary must be returned directly; a named
// local returned here would not compile.
QSettings applicationSettings()
{
    return QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Application"));
}

void log(const QString& line)
{
    DebugLog::write(line);
}

} // namespace

// The window is also the QObject parent and deletes this object, so m_window is used without a
// guard.
WindowSettings::WindowSettings(QMainWindow* window) : QObject(window), m_window(window) {}

// IniFormat gives a file on Windows too, where the application store, using the native format,
// lives in the registry.
QSettings WindowSettings::userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
                     QStringLiteral("Settings"));
}

// Both tests are needed. On a start with an empty store restoreLayout writes the version by
// itself, so a matching version can be there before a state was ever saved.
bool WindowSettings::hasSavedLayout()
{
    QSettings app = applicationSettings();
    return app.contains(QStringLiteral("MainWindow/state")) &&
           app.value(QStringLiteral("MainWindow/layoutVersion"), 0).toInt() == kLayoutVersion;
}

void WindowSettings::load()
{
    QSettings settings = applicationSettings();
    const int version = settings.value(QStringLiteral("MainWindow/layoutVersion"), 0).toInt();
    log(QStringLiteral("[LAYOUT] loadSettings() called"));
    log(QStringLiteral("[LAYOUT] Saved version: %1 , Current version: %2").arg(version).arg(kLayoutVersion));
    const QByteArray geometry = settings.value(QStringLiteral("MainWindow/geometry")).toByteArray();
    log(QStringLiteral("[LAYOUT] Geometry data size: %1").arg(geometry.size()));
    // The geometry is restored whatever the layout version, and before the dock state, so that the
    // docks are laid out in a window of the final size.
    if (!geometry.isEmpty())
        m_window->restoreGeometry(geometry);
    restoreLayout(settings, version);
    m_recentFiles = settings.value(QStringLiteral("MainWindow/recentFiles")).toStringList();
    settings.beginGroup(QStringLiteral("Advanced"));
    const bool debugMode = settings.value(QStringLiteral("debugMode"), false).toBool();
    settings.endGroup();
    // Set last, so the layout lines logged above still go out under the switch as it was before
    // load.
    DebugLog::setEnabled(debugMode);
}

// A layout of another version is not restored; the default one stays.
void WindowSettings::restoreLayout(QSettings& settings, int version)
{
    // A store without a version was read as 0, which differs from 2, so a first start takes the
    // mismatch branch.
    if (version == kLayoutVersion) {
        const QByteArray state = settings.value(QStringLiteral("MainWindow/state")).toByteArray();
        log(QStringLiteral("[LAYOUT] State data size: %1").arg(state.size()));
        if (state.isEmpty()) {
            log(QStringLiteral("[LAYOUT] No state data found, using default layout"));
            m_layoutRestored = false;
        } else {
            log(QStringLiteral("[LAYOUT] Restoring layout..."));
            // The 0 is Qt's own version tag and must equal the one given to saveState in save,
            // otherwise restoreState returns false. A change of the dock layout is tracked by
            // kLayoutVersion instead.
            m_layoutRestored = m_window->restoreState(state, 0);
            log(m_layoutRestored ? QStringLiteral("[LAYOUT] Layout restored successfully (version 2 )")
                                 : QStringLiteral("[LAYOUT] restoreState() failed! Using default layout"));
        }
    } else {
        m_layoutRestored = false;
        log(QStringLiteral("[LAYOUT] Version mismatch, using new default layout"));
        settings.setValue(QStringLiteral("MainWindow/layoutVersion"), kLayoutVersion);
    }
    log(QStringLiteral("[LAYOUT] m_layoutRestored = %1").arg(m_layoutRestored));
    // The restored state already carries the visibility of the docks; showing them here would
    // reopen those the user had closed.
    if (m_layoutRestored) {
        log(QStringLiteral("[LAYOUT] Layout restored - using saved visibility settings"));
        return;
    }
    log(QStringLiteral("[LAYOUT] First run - setting default visibility"));
    for (QDockWidget* dock : m_parts.firstRunDocks())
        if (dock)
            dock->show();
}

// Reads the user store afresh and sets the values again, so it can be run repeatedly, as after
// each accepted settings dialog. A key that is missing takes the default given beside it.
void WindowSettings::apply()
{
    const QSettings settings = userSettings();
    applyConsoleSettings(settings);
    applyWindowSettings(settings);
    if (m_parts.editors) {
        m_parts.editors->applyEditorSettings(settings);
        m_parts.editors->setAutoSave(settings.value(QStringLiteral("General/AutoSave"), false).toBool(),
                                     settings.value(QStringLiteral("General/AutoSaveInterval"), 5).toInt());
    }
    m_parts.updateWindowTitle();
}

// Being static and fed with a settings object, this lets code without a WindowSettings instance
// get the same font as the consoles. Missing keys ask FixedFont for Consolas at size 10.
QFont WindowSettings::consoleFont(const QSettings& settings)
{
    return FixedFont::resolve(settings.value(QStringLiteral("Console/Font"), QStringLiteral("Consolas")).toString(),
                              settings.value(QStringLiteral("Console/FontSize"), 10).toInt());
}

void WindowSettings::applyConsoleSettings(const QSettings& settings)
{
    const QString prompt = settings.value(QStringLiteral("Console/Prompt"), QStringLiteral(">> ")).toString();
    const int maxLines = settings.value(QStringLiteral("Console/MaxLines"), 1000).toInt();
    const bool autoScroll = settings.value(QStringLiteral("Console/AutoScroll"), true).toBool();
    const QFont font = consoleFont(settings);
    // The entries are used without a null test, so the callback must return existing widgets.
    for (NVRConsoleWidget* console : m_parts.consoles()) {
        console->setPrompt(prompt);
        console->setMaxLines(maxLines);
        console->setAutoScroll(autoScroll);
        console->setFont(font);
        // Their style sheets keep them from inheriting the window's font.
        console->outputEdit()->setFont(font);
        console->inputLine()->setFont(font);
    }
}

void WindowSettings::applyWindowSettings(const QSettings& settings)
{
    const bool showToolbar = settings.value(QStringLiteral("UI/ShowToolbar"), true).toBool();
    // as_const keeps the loop from detaching the list, which a range-for over a non-const QList
    // may do.
    for (QToolBar* bar : std::as_const(m_parts.toolBars))
        if (bar)
            bar->setVisible(showToolbar);
    if (m_parts.statusBar)
        m_parts.statusBar->setVisible(settings.value(QStringLiteral("UI/ShowStatusBar"), true).toBool());
    // This sets the dock at each apply, so when apply follows load it replaces the visibility that
    // came with the restored layout.
    if (m_parts.workspaceDock)
        m_parts.workspaceDock->setVisible(settings.value(QStringLiteral("UI/ShowWorkspace"), true).toBool());
}

// Writes the state together with kLayoutVersion, the pair that load compares. m_recentFiles is
// filled by load, so a save without an earlier load stores an empty list.
void WindowSettings::save()
{
    QSettings settings = applicationSettings();
    const QByteArray geometry = m_window->saveGeometry();
    const QByteArray state = m_window->saveState(0);
    settings.setValue(QStringLiteral("MainWindow/layoutVersion"), kLayoutVersion);
    settings.setValue(QStringLiteral("MainWindow/geometry"), geometry);
    settings.setValue(QStringLiteral("MainWindow/state"), state);
    log(QStringLiteral("[SETTINGS] saving the window layout..."));
    log(QStringLiteral("[SETTINGS] geometry: %1 bytes").arg(geometry.size()));
    log(QStringLiteral("[SETTINGS] state: %1 bytes").arg(state.size()));
    log(QStringLiteral("[SETTINGS] layout version: %1").arg(kLayoutVersion));
    log(QStringLiteral("[SETTINGS] saved to: %1").arg(settings.fileName()));
    settings.setValue(QStringLiteral("MainWindow/recentFiles"), m_recentFiles);
    // Writes the values out now instead of leaving it to the event loop or the destructor, and
    // before the command history is saved.
    settings.sync();
    log(QStringLiteral("[SETTINGS] synced"));
    if (m_parts.history)
        m_parts.history->saveHistory();
}

void WindowSettings::saveOnce()
{
    if (m_saved)
        return;
    // Set before the work starts, so a call that arrives while save is still running returns at
    // once.
    m_saved = true;
    save();
}

void WindowSettings::runSettingsDialog()
{
    auto* dialog = new NVRSettingsDialog(m_window);
    const int result = dialog->exec();
    // The dialog can go before its result is used, because apply takes the new values from the
    // user store and not from the dialog.
    delete dialog;
    if (result != QDialog::Accepted)
        return;
    apply();
    checkRestartNeeded();
}

// Theme and language are compared with those of the last accepted dialog of
// this run; the first accepted dialog only remembers them.
void WindowSettings::checkRestartNeeded()
{
    // Function statics last for the whole run and are shared by all instances of the class.
    static bool remembered = false;
    static int lastTheme = 0;
    static int lastLanguage = 0;
    const QSettings settings = userSettings();
    const int theme = settings.value(QStringLiteral("UI/Theme"), 0).toInt();
    const int language = settings.value(QStringLiteral("UI/Language"), 0).toInt();
    // If the first accepted dialog leaves theme 1, that is stored without a message. A second one
    // with theme 0 differs from 1 and informs the user; a third, still with 0, stays silent.
    if (!remembered) {
        remembered = true;
        lastTheme = theme;
        lastLanguage = language;
        return;
    }
    const bool changed = theme != lastTheme || language != lastLanguage;
    // Updated whether or not something changed, so one change is reported once.
    lastTheme = theme;
    lastLanguage = language;
    if (changed)
        m_parts.inform(QCoreApplication::translate("WindowSettings", "设置已保存"), QCoreApplication::translate("WindowSettings", "某些设置更改需要重启应用程序才能生效。"));
}

// Success or failure is decided by isCurrentLanguage(langCode) alone. The success path stores the
// preference and informs the user; the other leaves the preference alone and warns, with the code
// the caller passed put into the text.
void WindowSettings::changeLanguage(const QString& langCode)
{
    NVR_TranslationManager* translations = NVR_TranslationManager::instance();
    log(QStringLiteral("=== LANGUAGE SWITCH DEBUG START ==="));
    log(QStringLiteral("Attempting to change language to: %1").arg(langCode));
    log(QStringLiteral("Current language before switch: %1").arg(translations->currentLanguageName()));
    if (translations->isCurrentLanguage(langCode)) {
        translations->saveLanguagePreference();
        log(QStringLiteral("Language change successful, current language: %1")
                .arg(translations->currentLanguageName()));
        m_parts.inform(tr("Language Changed"),
                       tr("The language has been changed. Some parts of the interface will update "
                          "immediately, but a restart may be required for all changes to take effect."));
        m_parts.updateWindowTitle();
        // Emitted after inform has returned and the title has been updated, so listeners
        // retranslate last.
        Q_EMIT translations->translationUpdateRequired();
        log(QStringLiteral("=== LANGUAGE SWITCH DEBUG SUCCESS ==="));
        return;
    }
    // Failure also goes to the Qt logging category, apart from the debug log; noquote prints the
    // code without quotation marks.
    qCWarning(lcUi).noquote() << "Language change failed for:" << langCode;
    log(QStringLiteral("Current language remains: %1").arg(translations->currentLanguageName()));
    log(QStringLiteral("=== LANGUAGE SWITCH DEBUG FAILED ==="));
    m_parts.warn(tr("Language Change Failed"),
                 tr("Failed to change the language to %1.\n\nPossible reasons:\n• Translation file (.qm) is "
                    "missing\n• Translation file is corrupted\n• Insufficient permissions\n\nIn development "
                    "mode, .qm files need to be compiled from .ts files.\nThe interface will continue using "
                    "English.")
                     .arg(langCode));
}
