/*
 * Restores, applies and saves the window's settings and decides whether the window may close. Two
 * separate stores are in use: applicationSettings holds the layout, the recent files and the debug
 * flag, while userSettings holds the preferences for consoles, editors, bars and autosave, and a
 * key written to one is not found in the other. loadSettings and saveSettings are a pair that has
 * to agree on keys and layout version. closeEvent settles the modified pages before it writes the
 * settings, so a cancelled close stores nothing.
 */
#include "ui/MainWindow.h"

#include "app/NVRApplicationCore.h"
#include "app/NVR_TranslationManager.h"
#include "ui/MainWindowOptional.h"
#include "ui/NVRCodeEditor.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDockWidget>
#include <QFont>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace {

// QSettings cannot be copied, so the return relies on C++17 building the object directly in the
// caller's variable. This constructor uses the platform's native store, such as the registry on
// Windows.
QSettings applicationSettings()
{
    return QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Application"));
}

// To be raised when docks or toolbars change so much that an old state no longer fits. A stored
// number that differs, or the 0 read when none is stored, makes loadSettings pass over the saved
// state.
constexpr int kLayoutVersion = 2;

} // namespace

// Has to run after the docks and toolbars have been created and given object names, because
// restoreState finds them by name. m_layoutRestored tells afterwards whether a saved arrangement
// is in place.
void MainWindow::loadSettings()
{
    QSettings settings = applicationSettings();
    const int version = settings.value(QStringLiteral("MainWindow/layoutVersion"), 0).toInt();
    NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】loadSettings() called"));
    NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】Saved version: %1 , Current version: %2").arg(version).arg(kLayoutVersion));
    const QByteArray geometry = settings.value(QStringLiteral("MainWindow/geometry")).toByteArray();
    NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】Geometry data size: %1").arg(geometry.size()));
    // Restored whatever the layout version, since the geometry describes the window's own size and
    // place and not the docks inside it.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    if (version == kLayoutVersion) {
        const QByteArray state = settings.value(QStringLiteral("MainWindow/state")).toByteArray();
        NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】State data size: %1").arg(state.size()));
        if (state.isEmpty()) {
            NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】✗ No state data found, using default layout"));
            m_layoutRestored = false;
        } else {
            NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】Restoring layout..."));
            // The 0 is Qt's own version argument, separate from kLayoutVersion. It has to equal
            // the one given to saveState, or restoreState returns false and changes nothing.
            m_layoutRestored = restoreState(state, 0);
            NVRApplicationCore::debugLog(m_layoutRestored
                         ? QStringLiteral("【LAYOUT】✓ Layout restored successfully (version 2 )")
                         : QStringLiteral("【LAYOUT】✗ restoreState() failed! Using default layout"));
        }
    } else {
        m_layoutRestored = false;
        NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】✗ Version mismatch, using new default layout"));
        settings.setValue(QStringLiteral("MainWindow/layoutVersion"), kLayoutVersion);
    }
    NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】m_layoutRestored = %1").arg(m_layoutRestored));
    if (m_layoutRestored) {
        NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】Layout restored - using saved visibility settings"));
    } else {
        NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】First run - setting default visibility"));
        // Done only when no state was restored; after a restore it would reopen docks that the
        // user had closed.
        for (QDockWidget* dock : {m_historyDock, m_commandWindowDock})
            if (dock)
                dock->show();
    }
    m_recentFiles = settings.value(QStringLiteral("MainWindow/recentFiles")).toStringList();
    // Inside the group the key reads as Advanced/debugMode. The group has to be ended again, or
    // further keys on this object would land under it.
    settings.beginGroup(QStringLiteral("Advanced"));
    const bool debugMode = settings.value(QStringLiteral("debugMode"), false).toBool();
    settings.endGroup();
    if (NVRApplicationCore* core = NVRApplicationCore::existingInstance())
        core->setDebugOutputEnabled(debugMode);
}

// May be called repeatedly, as onSettings does after its dialog: each value is read anew, with a
// default for a missing key, and set on the widgets that exist at that moment. A page opened later
// is not reached by this pass.
void MainWindow::applySettings()
{
    QSettings settings = MainWindow::userSettings();
    const QString prompt = settings.value(QStringLiteral("Console/Prompt"), QStringLiteral(">> ")).toString();
    const int maxLines = settings.value(QStringLiteral("Console/MaxLines"), 1000).toInt();
    const bool autoScroll = settings.value(QStringLiteral("Console/AutoScroll"), true).toBool();
    QFont consoleFont(settings.value(QStringLiteral("Console/Font"), QStringLiteral("Consolas")).toString(),
                      settings.value(QStringLiteral("Console/FontSize"), 10).toInt());
    // The hint asks Qt for another fixed-width font if the named one is not installed, so that
    // columns of output still line up.
    consoleFont.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    QList<NVRConsoleWidget*> consoles;
    if (m_mainConsole)
        consoles << m_mainConsole;
    for (const CommandWindowInfo& info : std::as_const(m_commandWindows))
        if (info.console)
            consoles << info.console;
    for (NVRConsoleWidget* console : consoles) {
        console->setPrompt(prompt);
        console->setMaxLines(maxLines);
        console->setAutoScroll(autoScroll);
        console->setFont(consoleFont);
    }

    const bool showToolbar = settings.value(QStringLiteral("UI/ShowToolbar"), true).toBool();
    for (QToolBar* bar : {m_fileToolBar, m_editToolBar, m_runToolBar, m_viewToolBar})
        if (bar)
            bar->setVisible(showToolbar);
    if (m_statusBar)
        m_statusBar->setVisible(settings.value(QStringLiteral("UI/ShowStatusBar"), true).toBool());
    if (m_workspaceDock)
        m_workspaceDock->setVisible(settings.value(QStringLiteral("UI/ShowWorkspace"), true).toBool());

    QFont editorFont(settings.value(QStringLiteral("Editor/Font"), QStringLiteral("Consolas")).toString(),
                     settings.value(QStringLiteral("Editor/FontSize"), 10).toInt());
    editorFont.setStyleHint(QFont::Monospace);
    const bool lineNumbers = settings.value(QStringLiteral("Editor/ShowLineNumbers"), true).toBool();
    const bool currentLine = settings.value(QStringLiteral("Editor/HighlightCurrentLine"), true).toBool();
    const bool wrap = settings.value(QStringLiteral("Editor/WordWrap"), false).toBool();
    const int tabWidth = settings.value(QStringLiteral("Editor/TabWidth"), 4).toInt();
    // The loop condition also covers a missing tab widget. Tabs that hold something other than a
    // code editor fail the cast and are passed over.
    for (int i = 0; m_tabWidget && i < m_tabWidget->count(); ++i) {
        auto* editor = qobject_cast<NVRCodeEditor*>(m_tabWidget->widget(i));
        if (!editor)
            continue;
        editor->setFont(editorFont);
        editor->setShowLineNumbers(lineNumbers);
        editor->setHighlightCurrentLine(currentLine);
        // The two modes belong together: the line wrap mode turns wrapping at the widget's edge on
        // or off, and the word wrap mode says where a line may break, here between words.
        editor->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        editor->setWordWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        // The distance is in pixels, so it is derived from the width of a space: 4 columns at 7.5
        // pixels each give 30. It depends on the font and has to be worked out again whenever that
        // changes.
        editor->setTabStopDistance(tabWidth * QFontMetricsF(editorFont).horizontalAdvance(QLatin1Char(' ')));
    }

    const bool autoSave = settings.value(QStringLiteral("General/AutoSave"), false).toBool();
    const int interval = settings.value(QStringLiteral("General/AutoSaveInterval"), 5).toInt();
    // Created and connected once, so that repeated calls do not lead to several saves per timeout.
    if (!m_autoSaveTimer) {
        m_autoSaveTimer = new QTimer(this);
        connect(m_autoSaveTimer, &QTimer::timeout, this, &MainWindow::autoSaveEditors);
    }
    // Minutes become milliseconds: 5 gives 300000. Starting a running timer restarts it, so each
    // call begins a full new interval. An interval of 0 or less counts as switched off.
    if (autoSave && interval > 0)
        m_autoSaveTimer->start(interval * 60000);
    else
        m_autoSaveTimer->stop();
    updateWindowTitle();
}

// Only documents that have a file of their own are written, to that file;
// pages without one are left for the user to save.
void MainWindow::autoSaveEditors()
{
    for (int i = 0; m_tabWidget && i < m_tabWidget->count(); ++i) {
        auto* editor = qobject_cast<NVRCodeEditor*>(m_tabWidget->widget(i));
        // Skipping unmodified pages keeps a timeout from rewriting files whose text has not
        // changed.
        if (!editor || !editor->document()->isModified() || editor->isReadOnly())
            continue;
        const QString path = editor->property("filePath").toString();
        if (path.isEmpty())
            continue;
        // A failure goes to the log alone; a message box here could interrupt the user's typing at
        // each timeout.
        if (!editor->saveToFile(path))
            NVRApplicationCore::debugLog(QStringLiteral("【AUTOSAVE】%1: %2").arg(path, editor->lastSaveError()));
    }
}

// Counterpart of loadSettings. The layout version is written together with the state, so that the
// next start accepts the state as current.
void MainWindow::saveSettings()
{
    QSettings settings = applicationSettings();
    const QByteArray geometry = saveGeometry();
    const QByteArray state = saveState(0);
    settings.setValue(QStringLiteral("MainWindow/layoutVersion"), kLayoutVersion);
    settings.setValue(QStringLiteral("MainWindow/geometry"), geometry);
    settings.setValue(QStringLiteral("MainWindow/state"), state);
    NVRApplicationCore::debugLog(QStringLiteral("【SETTINGS】正在保存窗口布局设置..."));
    NVRApplicationCore::debugLog(QStringLiteral("【SETTINGS】几何数据大小: %1 字节").arg(geometry.size()));
    NVRApplicationCore::debugLog(QStringLiteral("【SETTINGS】状态数据大小: %1 字节").arg(state.size()));
    NVRApplicationCore::debugLog(QStringLiteral("【SETTINGS】布局版本: %1").arg(kLayoutVersion));
    NVRApplicationCore::debugLog(QStringLiteral("【SETTINGS】保存路径: %1").arg(settings.fileName()));
    settings.setValue(QStringLiteral("MainWindow/recentFiles"), m_recentFiles);
    // Writes pending changes out now instead of leaving that to the event loop or the destructor.
    settings.sync();
    NVRApplicationCore::debugLog(QStringLiteral("【SETTINGS】设置已同步"));
    if (m_commandHistory)
        m_commandHistory->saveHistory();
}

// Lets more than one step of a shutdown ask for a save while just the first one writes.
void MainWindow::saveSettingsOnce()
{
    if (m_settingsSaved)
        return;
    m_settingsSaved = true;
    saveSettings();
}

// Asks once for all modified editor pages: Save (each to its own file, or
// through a save dialog), Discard, or Cancel. False keeps the window open.
bool MainWindow::confirmCloseModifiedEditors()
{
    // Collected before the question is asked, because the number of pages is part of its text.
    QList<NVRCodeEditor*> modified;
    for (int i = 0; m_tabWidget && i < m_tabWidget->count(); ++i) {
        auto* editor = qobject_cast<NVRCodeEditor*>(m_tabWidget->widget(i));
        if (editor && !editor->isReadOnly() && editor->document()->isModified())
            modified << editor;
    }
    if (modified.isEmpty())
        return true;
    const auto answer = QMessageBox::question(
        this, tr("Unsaved Changes"),
        tr("%n editor page(s) have unsaved changes. Save them before closing?", nullptr,
           int(modified.size())),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    // Discard leaves the pages modified in memory and merely allows the close to go on.
    if (answer == QMessageBox::Discard)
        return true;
    // Stops at the first page that is not saved. With three pages and a failure at the second, the
    // first is already written, the third is untouched and the window stays open.
    for (NVRCodeEditor* editor : modified) {
        // Brings the page to the front, so the user can see which one a save dialog is about.
        m_tabWidget->setCurrentWidget(editor);
        const QString path = editor->property("filePath").toString();
        const bool saved = path.isEmpty() ? saveEditorAs(editor) : saveEditorTo(editor, path, false);
        if (!saved)
            return false;
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    NVRApplicationCore::debugLog(QStringLiteral("【CLOSE】closeEvent 被调用"));
    if (!confirmCloseModifiedEditors()) {
        event->ignore();
        return;
    }
    // Cleared so that this close stores the present layout even if an earlier call has saved
    // already. Afterwards the flag stays set, and further calls of saveSettingsOnce do nothing.
    m_settingsSaved = false;
    saveSettingsOnce();
    NVRApplicationCore::debugLog(QStringLiteral("【CLOSE】saveSettings 调用完成"));
    event->accept();
}

void MainWindow::onSettings()
{
#ifdef NUVREL_HAS_SETTINGS_DIALOG
    auto* dialog = new NVRSettingsDialog(this);
    const int result = dialog->exec();
    // Deleted by hand, since the window as parent would otherwise keep each opened dialog until
    // its own end.
    delete dialog;
    // Any result but Accepted leaves the widgets as they are.
    if (result != QDialog::Accepted)
        return;
    applySettings();
    static bool remembered = false;
    static int lastTheme = 0;
    static int lastLanguage = 0;
    QSettings settings = MainWindow::userSettings();
    const int theme = settings.value(QStringLiteral("UI/Theme"), 0).toInt();
    const int language = settings.value(QStringLiteral("UI/Language"), 0).toInt();
    if (!remembered) {
        remembered = true;
        lastTheme = theme;
        lastLanguage = language;
        return;
    }
    const bool changed = theme != lastTheme || language != lastLanguage;
    lastTheme = theme;
    lastLanguage = language;
    if (changed)
        inform(QStringLiteral("设置已保存"), QStringLiteral("某些设置更改需要重启应用程序才能生效。"));
#else
    inform(tr("Settings"), tr("The settings dialog is not available in this build."));
#endif
}

// Acts on what the translation manager reports: if langCode is its current language, the
// preference is saved and the interface is told to update; if not, the user gets a warning and no
// preference is stored.
void MainWindow::onChangeLanguage(QString langCode)
{
    NVR_TranslationManager* translations = NVR_TranslationManager::instance();
    NVRApplicationCore::debugLog(QStringLiteral("=== LANGUAGE SWITCH DEBUG START ==="));
    NVRApplicationCore::debugLog(QStringLiteral("Attempting to change language to: %1").arg(langCode));
    NVRApplicationCore::debugLog(QStringLiteral("Current language before switch: %1").arg(translations->currentLanguageName()));
    if (translations->isCurrentLanguage(langCode)) {
        translations->saveLanguagePreference();
        NVRApplicationCore::debugLog(QStringLiteral("Language change successful, current language: %1")
                     .arg(translations->currentLanguageName()));
        inform(tr("Language Changed"),
               tr("The language has been changed. Some parts of the interface will update "
                  "immediately, but a restart may be required for all changes to take effect."));
        updateWindowTitle();
        // Emitted on the manager's behalf, which Qt allows because signals are public. It comes
        // after the title has been renewed, and the slots connected to it refresh their own texts.
        Q_EMIT translations->translationUpdateRequired();
        NVRApplicationCore::debugLog(QStringLiteral("=== LANGUAGE SWITCH DEBUG SUCCESS ==="));
        return;
    }
    qWarning().noquote() << "Language change failed for:" << langCode;
    NVRApplicationCore::debugLog(QStringLiteral("Current language remains: %1").arg(translations->currentLanguageName()));
    NVRApplicationCore::debugLog(QStringLiteral("=== LANGUAGE SWITCH DEBUG FAILED ==="));
    warn(tr("Language Change Failed"),
         tr("Failed to change the language to %1.\n\nPossible reasons:\n• Translation file (.qm) is "
            "missing\n• Translation file is corrupted\n• Insufficient permissions\n\nIn development "
            "mode, .qm files need to be compiled from .ts files.\nThe interface will continue using "
            "English.")
             .arg(langCode));
}

// The preferences are kept in an INI file in the user's scope on every platform, apart from the
// native store used for the layout. As with applicationSettings, the object has to be returned
// unnamed because it cannot be copied.
QSettings MainWindow::userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
                     QStringLiteral("Settings"));
}
