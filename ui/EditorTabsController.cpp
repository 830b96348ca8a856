/*
 * Runs the editor's tab pages: creating them, loading and saving their files, closing them and
 * sending their code to be run. A page's state travels with it as the properties "filePath" (empty
 * until it has a file) and "tabTitle" (the name without the mark for unsaved edits), and the other
 * methods read those instead of the tab text. Saving funnels into saveTo, except for the timed
 * save, and running funnels into runCode. createEditorArea must come before pages are added if
 * they are to be shown in the document area. Warnings, the console and Python are reached through
 * hooks.
 */
#include "ui/EditorTabsController.h"

#include "ui/FilterExtension.h"
#include "ui/FixedFont.h"

#include "base/DebugLog.h"
#include "ui/EditorFileText.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSettings>
#include <QDir>
#include <QDockWidget>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>

namespace {

// File dialogs start in the working folder (`cd` moves it).
QString documentsFolder()
{
    return QDir::currentPath();
}

QString filePathOf(const NVRCodeEditor* editor)
{
    return editor->property("filePath").toString();
}

bool hasUnsavedEdits(const NVRCodeEditor* editor)
{
    // A read-only page never counts, so the welcome page is not offered for saving. Null gives
    // false, which lets callers pass the result of a cast unchecked.
    return editor && !editor->isReadOnly() && editor->document()->isModified();
}

// The raised tab of the dock that holds the widget, if it is in one.
void bringForward(QWidget* widget)
{
    // Starts at the widget itself, so a dock passed in is found too; without a dock among the
    // parents nothing happens.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* dock = qobject_cast<QDockWidget*>(w)) {
            dock->show();
            dock->raise();
            return;
        }
    }
}

} // namespace

EditorTabsController::EditorTabsController(QWidget* window, QTabWidget* tabs, QMdiArea* mdiArea,
                                           Hooks hooks)
    : QObject(window), m_window(window), m_tabs(tabs), m_mdiArea(mdiArea), m_hooks(std::move(hooks))
{
}

// Puts the stored settings on one page, with a default for each missing key. It is used both for
// new pages and for those already open, so a setting added here reaches both.
void EditorTabsController::configure(NVRCodeEditor* editor, const QSettings& settings)
{
    const QFont font =
        FixedFont::resolve(settings.value(QStringLiteral("Editor/Font"), QStringLiteral("Consolas")).toString(),
                           settings.value(QStringLiteral("Editor/FontSize"), 10).toInt());
    editor->setFont(font);
    editor->setShowLineNumbers(settings.value(QStringLiteral("Editor/ShowLineNumbers"), true).toBool());
    editor->setHighlightCurrentLine(
        settings.value(QStringLiteral("Editor/HighlightCurrentLine"), true).toBool());
    const bool wrap = settings.value(QStringLiteral("Editor/WordWrap"), false).toBool();
    // The two modes go together: the first says whether lines wrap at the widget's edge, the
    // second where a line may be broken.
    editor->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    editor->setWordWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    const int tabWidth = settings.value(QStringLiteral("Editor/TabWidth"), 4).toInt();
    // Qt measures tab stops in pixels, so the width in characters is multiplied by a space in the
    // font just set: 4 characters of 8 pixels give 32. A changed font needs this computed again.
    editor->setTabStopDistance(tabWidth * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
}

QMdiSubWindow* EditorTabsController::createEditorArea(std::function<QString()> welcomeText)
{
    // Stored before retranslate runs at the end, which calls it to fill the welcome page.
    m_welcomeText = std::move(welcomeText);
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(true);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideRight);
    NVRCodeEditorDebug* welcome = createEditor(QStringLiteral("text"));
    welcome->setReadOnly(true);
    // The empty title is replaced by retranslate below, through setPageTitle.
    m_tabs->addTab(welcome, QString());
    m_welcomePage = welcome;
    m_editorSubWindow = m_mdiArea->addSubWindow(m_tabs, Qt::SubWindow);
    // Closing the sub-window then hides it and its tabs instead of destroying them, and addPage
    // can show them again.
    m_editorSubWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    m_editorSubWindow->resize(800, 600);
    m_editorSubWindow->showMaximized();
    retranslate();
    return m_editorSubWindow;
}

void EditorTabsController::retranslate()
{
    if (m_editorSubWindow)
        m_editorSubWindow->setWindowTitle(tr("Code Editor"));
    // The page keeps its title as a property, which a text change puts back
    // on the tab: the title is set there, after the text.
    if (auto* page = qobject_cast<QPlainTextEdit*>(m_welcomePage.data()); page && m_welcomeText)
        page->setPlainText(m_welcomeText());
    // A closed welcome page is out of the tabs but lives until the event loop deletes it, so its
    // place in the tabs is tested as well as the pointer.
    if (auto* page = qobject_cast<NVRCodeEditor*>(m_welcomePage.data()); page && m_tabs->indexOf(page) >= 0)
        setPageTitle(page, tr("Welcome"));
}

NVRCodeEditorDebug* EditorTabsController::createEditor(const QString& language)
{
    // The page has no parent yet; adding it to the tab widget gives it an owner, so a caller must
    // go on to do that.
    auto* editor = new NVRCodeEditorDebug;
    editor->setLanguage(language);
    configure(editor, QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
                                QStringLiteral("Settings")));
    // The name is looked up when code is run, not when the page is made, so a page renamed by Save
    // As runs under its new name.
    connect(editor, &NVRCodeEditor::codeExecutionRequested, this,
            [this, editor](const QString& code, const QString& mode) { runCode(code, mode, pageName(editor)); });
    connect(editor, &NVRCodeEditor::filesDropped, this, &EditorTabsController::openFiles);
    connect(editor, &QPlainTextEdit::textChanged, this, &EditorTabsController::editorStateChanged);
    connect(editor, &QPlainTextEdit::selectionChanged, this, &EditorTabsController::editorStateChanged);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this,
            &EditorTabsController::editorStateChanged);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, [this, editor] {
        // A cursor can also move in a page that is not in front, for instance while its text is
        // loaded; the label must not follow that one.
        if (editor == currentEditor())
            showPosition(editor);
    });
    // Fires when the modified state flips, not at each keystroke, which is enough to add or remove
    // the mark.
    connect(editor->document(), &QTextDocument::modificationChanged, this,
            [this, editor] { updateTabTitle(editor); });
    return editor;
}

void EditorTabsController::applyEditorSettings(const QSettings& settings)
{
    for (int i = 0; m_tabs && i < m_tabs->count(); ++i)
        if (auto* editor = qobject_cast<NVRCodeEditor*>(m_tabs->widget(i)))
            configure(editor, settings);
}

QString EditorTabsController::languageForFile(const QString& path)
{
    // Takes what follows the last dot, in lower case, so "Main.CPP" gives "cpp". A name without a
    // dot gives an empty suffix and ends as "text".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("py"))
        return QStringLiteral("python");
    if (suffix == QLatin1String("m") || suffix == QLatin1String("lm"))
        return QStringLiteral("matlab");
    static const QStringList cpp{"cpp", "cc", "cxx", "c++", "h", "hpp", "hxx", "c"};
    if (cpp.contains(suffix))
        return QStringLiteral("cpp");
    return QStringLiteral("text");
}

void EditorTabsController::setLanguageForFile(NVRCodeEditor* editor, const QString& path)
{
    if (editor)
        editor->setLanguage(languageForFile(path));
}

NVRCodeEditor* EditorTabsController::currentEditor() const
{
    // Null when there is no page and also when the page in front is not a code editor; callers
    // must test it.
    return m_tabs ? qobject_cast<NVRCodeEditor*>(m_tabs->currentWidget()) : nullptr;
}

void EditorTabsController::setPositionLabel(QLabel* label)
{
    m_positionLabel = label;
    // Changing pages moves no cursor, so the label would keep the old page's position without this
    // connection.
    if (m_tabs)
        connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
            if (NVRCodeEditor* editor = currentEditor())
                showPosition(editor);
        });
}

void EditorTabsController::showPosition(const NVRCodeEditor* editor) const
{
    if (!m_positionLabel)
        return;
    const QTextCursor cursor = editor->textCursor();
    m_positionLabel->setText(
        tr("Line: %1, Col: %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

// A page with unsaved edits shows " *" after its name.
void EditorTabsController::updateTabTitle(NVRCodeEditor* editor) const
{
    const int index = m_tabs ? m_tabs->indexOf(editor) : -1;
    // A page can change its modified state before it is added to the tabs; there is no tab to mark
    // then.
    if (index < 0)
        return;
    // Pages added straight to the tab widget take their name from the tab.
    if (!editor->property("tabTitle").isValid())
        editor->setProperty("tabTitle", m_tabs->tabText(index));
    // The tab text is built anew from the stored title each time, so marks cannot pile up: "a.m"
    // becomes "a.m *" and then "a.m" again.
    const QString title = editor->property("tabTitle").toString();
    m_tabs->setTabText(index, hasUnsavedEdits(editor) ? title + QStringLiteral(" *") : title);
}

// The page's name without the mark of unsaved edits: runs name it.
QString EditorTabsController::pageName(NVRCodeEditor* editor) const
{
    const QString title = editor->property("tabTitle").toString();
    const int index = m_tabs ? m_tabs->indexOf(editor) : -1;
    // The stored title wins. The tab text serves for a page that has none yet, and the result is
    // empty when the page is in no tab either.
    if (!title.isEmpty() || index < 0)
        return title;
    QString text = m_tabs->tabText(index);
    // Cuts the two characters that updateTabTitle appends, the space and the star.
    if (text.endsWith(QStringLiteral(" *")))
        text.chop(2);
    return text;
}

void EditorTabsController::setPageTitle(NVRCodeEditor* editor, const QString& title) const
{
    // The property comes first, as updateTabTitle takes the text for the tab from it.
    editor->setProperty("tabTitle", title);
    updateTabTitle(editor);
}

void EditorTabsController::addPage(NVRCodeEditor* editor, const QString& title)
{
    // Set before the tab exists, so updateTabTitle finds a title and does not adopt one from the
    // tab.
    editor->setProperty("tabTitle", title);
    m_tabs->addTab(editor, title);
    m_tabs->setCurrentWidget(editor);
    // The editor area may have been closed (hidden); a new page shows it.
    if (m_editorSubWindow && (m_editorSubWindow->isHidden() || m_tabs->isHidden())) {
        // The sub-window may have been taken out of the document area as well as hidden; it must
        // be back in before it can be shown there.
        if (!m_mdiArea->subWindowList().contains(m_editorSubWindow))
            m_mdiArea->addSubWindow(m_editorSubWindow);
        // The tab widget can be hidden by itself, and showing the sub-window would not bring back
        // a child hidden explicitly.
        m_tabs->show();
        m_editorSubWindow->showMaximized();
    }
    // A new page comes to the front, over any figure.
    if (m_editorSubWindow && m_mdiArea) {
        m_editorSubWindow->raise();
        m_mdiArea->setActiveSubWindow(m_editorSubWindow);
    }
}

// Makes a new page without looking for one that already shows the file; pageForFile does that
// look-up first. `forceMatlab` overrides the language the file name suggests.
NVRCodeEditorDebug* EditorTabsController::openFile(const QString& path, bool forceMatlab)
{
    const QString language = forceMatlab ? QStringLiteral("matlab") : languageForFile(path);
    QString text;
    QString error;
    // Read before a page is made, so a refused file leaves no empty tab. The limit follows the
    // language: a .txt file may have 16 MiB, a .py file 1 MiB.
    if (!EditorFileText::read(path, &text, &error, EditorFileText::maxBytesFor(language))) {
        m_hooks.warn(tr("Error"), error);
        return nullptr;
    }
    NVRCodeEditorDebug* editor = createEditor(QStringLiteral("text"));
    editor->setPlainText(text);
    if (forceMatlab)
        editor->setLanguage(QStringLiteral("matlab"));
    else
        setLanguageForFile(editor, path);
    addPage(editor, QFileInfo(path).fileName());
    // Must be set before fileOpened goes out: a receiver that looks at the path, as
    // DebugControl::registerEditor does, would otherwise take the page for one without a file.
    editor->setProperty("filePath", path);
    Q_EMIT fileOpened();
    return editor;
}

NVRCodeEditorDebug* EditorTabsController::pageForFile(const QString& path)
{
    // Both sides are made absolute, so with the working folder /work the names "a.m" and
    // "/work/a.m" find the same page.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < m_tabs->count(); ++i) {
        auto* editor = qobject_cast<NVRCodeEditorDebug*>(m_tabs->widget(i));
        if (editor && !filePathOf(editor).isEmpty() && QFileInfo(filePathOf(editor)).absoluteFilePath() == wanted) {
            m_tabs->setCurrentIndex(i);
            return editor;
        }
    }
    // No page holds the file, so it is opened; null comes back when it cannot be read, after the
    // user has been warned.
    return openFile(path, false);
}

void EditorTabsController::openFiles(const QStringList& paths)
{
    // A file named twice just brings its page forward the second time, and one that fails to open
    // does not stop the rest.
    for (const QString& path : paths)
        pageForFile(path);
}

void EditorTabsController::openWithDialog()
{
    const QString path = QFileDialog::getOpenFileName(
        m_window, tr("Open File"), documentsFolder(),
        tr("MATLAB Scripts (*.m);;Python Files (*.py);;Text Files (*.txt);;All Files (*.*)"));
    if (!path.isEmpty())
        openFile(path, false);
}

void EditorTabsController::openMatlabScriptWithDialog()
{
    const QString path = QFileDialog::getOpenFileName(m_window, tr("Open MATLAB Script"), documentsFolder(),
                                                      tr("MATLAB Scripts (*.m *.lm);;All Files (*.*)"));
    // The language is forced because "All Files" lets the user choose a script with any extension.
    if (!path.isEmpty())
        openFile(path, true);
}

// "File saved" is shown only after the file has been committed; a failed
// write says so and leaves the page modified, with its old name and path.
bool EditorTabsController::saveTo(NVRCodeEditor* editor, const QString& path, bool rename)
{
    if (!editor->saveToFile(path)) {
        m_hooks.warn(tr("Error"), tr("Cannot save file: ") + path + QStringLiteral("\n") + editor->lastSaveError());
        return false;
    }
    // Save As gives the page a new identity: title, path and, where the extension tells it,
    // language. A plain save leaves all three alone.
    if (rename) {
        setPageTitle(editor, QFileInfo(path).fileName());
        editor->setProperty("filePath", path);
        // A file without an extension says nothing of its language.
        if (!QFileInfo(path).suffix().isEmpty())
            setLanguageForFile(editor, path);
    }
    if (m_statusLabel)
        m_statusLabel->setText(tr("File saved"));
    return true;
}

// The dialog offers the page's own language first; a name given without an
// extension gets the chosen filter's.
bool EditorTabsController::saveAs(NVRCodeEditor* editor)
{
    // The order matters: the choices below pick Python and C++ by their positions 1 and 3.
    const QStringList filters{tr("MATLAB Scripts (*.m)"), tr("Python Files (*.py)"), tr("Text Files (*.txt)"),
                              tr("C++ Files (*.cpp)"),    tr("Header Files (*.h)"),  tr("All Files (*.*)")};
    QString chosen = filters.first();
    if (editor->language() == QLatin1String("python"))
        chosen = filters.at(1);
    else if (editor->language() == QLatin1String("cpp"))
        chosen = filters.at(3);
    const QString path = QFileDialog::getSaveFileName(m_window, tr("Save As"), documentsFolder(),
                                                      filters.join(QStringLiteral(";;")), &chosen);
    // A cancelled dialog counts as not saved, so closePage and confirmCloseModified keep the page
    // open.
    if (path.isEmpty())
        return false;
    return saveTo(editor, FilterExtension::added(path, chosen), true);
}

// A page without a file of its own asks for a name first.
bool EditorTabsController::saveToOwnFile(NVRCodeEditor* editor)
{
    const QString path = filePathOf(editor);
    return path.isEmpty() ? saveAs(editor) : saveTo(editor, path, false);
}

void EditorTabsController::saveCurrent()
{
    if (NVRCodeEditor* editor = currentEditor())
        saveToOwnFile(editor);
}

void EditorTabsController::saveCurrentAs()
{
    if (NVRCodeEditor* editor = currentEditor())
        saveAs(editor);
}

// True when the page is gone, false when the user cancelled or the save did not succeed. An index
// without a page passes the question by and changes nothing.
bool EditorTabsController::closePage(int index)
{
    auto* editor = qobject_cast<NVRCodeEditor*>(m_tabs->widget(index));
    if (hasUnsavedEdits(editor)) {
        const auto answer = QMessageBox::question(
            m_window, tr("Unsaved Changes"),
            tr("\"%1\" has unsaved changes. Save them before closing?").arg(m_tabs->tabText(index)),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Cancel)
            return false;
        // Choosing Save is no promise that the edits are written: the write can fail or the Save
        // As dialog be cancelled, and closing then would lose them.
        if (answer == QMessageBox::Save && !saveToOwnFile(editor))
            return false;
    }
    // Fetched before removeTab, after which the same index belongs to the next page.
    QWidget* page = m_tabs->widget(index);
    m_tabs->removeTab(index);
    if (page)
        page->deleteLater();
    return true;
}

// Asks once for all modified pages: Save (each to its own file, or through a
// save dialog), Discard, or Cancel.
bool EditorTabsController::confirmCloseModified()
{
    // Collected first and asked about afterwards, so the user gets one question however many pages
    // are modified. The pages themselves are not closed here; true just means that closing may go
    // on.
    QList<NVRCodeEditor*> modified;
    for (int i = 0; m_tabs && i < m_tabs->count(); ++i) {
        auto* editor = qobject_cast<NVRCodeEditor*>(m_tabs->widget(i));
        if (hasUnsavedEdits(editor))
            modified << editor;
    }
    if (modified.isEmpty())
        return true;
    // The question names the pages, so the user knows what is at stake.
    QStringList names;
    for (NVRCodeEditor* editor : std::as_const(modified))
        names << QStringLiteral("\"%1\"").arg(pageName(editor));
    const QString question =
        names.size() == 1 ? tr("%1 has unsaved changes. Save them before closing?").arg(names.first())
                          : tr("These pages have unsaved changes: %1. Save them before closing?")
                                .arg(names.join(QStringLiteral(", ")));
    const auto answer = QMessageBox::question(
        m_window, tr("Unsaved Changes"), question,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Discard)
        return true;
    // Stops at the first page that is not saved. Those before it stay saved, and the caller must
    // not close.
    for (NVRCodeEditor* editor : modified) {
        // Brought to the front so that a Save As dialog is seen over the page it asks about.
        m_tabs->setCurrentWidget(editor);
        if (!saveToOwnFile(editor))
            return false;
    }
    return true;
}

void EditorTabsController::setAutoSave(bool enabled, int minutes)
{
    // Made at the first call and reused after that, so changing the settings never leaves two
    // timers running.
    if (!m_autoSaveTimer) {
        m_autoSaveTimer = new QTimer(m_window);
        connect(m_autoSaveTimer, &QTimer::timeout, this, &EditorTabsController::autoSave);
    }
    // Starting a running timer begins its interval again; 5 minutes become 300000 milliseconds.
    // Zero or negative minutes switch the timed save off even when it is enabled.
    if (enabled && minutes > 0)
        m_autoSaveTimer->start(minutes * 60000);
    else
        m_autoSaveTimer->stop();
}

// Only documents that have a file of their own are written, to that file;
// pages without one are left for the user to save.
void EditorTabsController::autoSave()
{
    for (int i = 0; m_tabs && i < m_tabs->count(); ++i) {
        auto* editor = qobject_cast<NVRCodeEditor*>(m_tabs->widget(i));
        if (!hasUnsavedEdits(editor))
            continue;
        const QString path = filePathOf(editor);
        if (path.isEmpty())
            continue;
        // A failure goes to the log without a dialog, which would interrupt typing. The page stays
        // modified, so the next timeout tries again.
        if (!editor->saveToFile(path))
            DebugLog::write(QStringLiteral("[AUTOSAVE] %1: %2").arg(path, editor->lastSaveError()));
    }
}

void EditorTabsController::reportToMainConsole(const QString& error) const
{
    // There may be no main console; the message is then dropped.
    if (NVRConsoleWidget* console = m_hooks.mainConsole()) {
        bringForward(console);
        console->appendError(error);
    }
}

void EditorTabsController::runCurrentFile()
{
    DebugLog::write(QStringLiteral("[RUN_FILE] onRunFile called"));
    NVRCodeEditor* editor = currentEditor();
    if (!editor) {
        DebugLog::write(QStringLiteral("[RUN_FILE] No active editor"));
        reportToMainConsole(tr("No active editor"));
        return;
    }
    // Takes the text as it stands in the page, so unsaved edits run too and nothing is written to
    // the file.
    const QString code = editor->toPlainText();
    const QString mode = editor->language();
    DebugLog::write(QStringLiteral("[RUN_FILE] Language mode: %1 Code length: %2").arg(mode).arg(code.size()));
    if (code.trimmed().isEmpty()) {
        DebugLog::write(QStringLiteral("[RUN_FILE] Code is empty"));
        reportToMainConsole(tr("The file is empty; nothing to run"));
        return;
    }
    DebugLog::write(QStringLiteral("[RUN_FILE] Calling onCodeExecutionRequested"));
    runCode(code, mode, pageName(editor));
}

void EditorTabsController::runCurrentSelection()
{
    NVRCodeEditor* editor = currentEditor();
    if (!editor) {
        reportToMainConsole(tr("No active editor"));
        return;
    }
    QString code = editor->textCursor().selectedText();
    if (code.trimmed().isEmpty()) {
        reportToMainConsole(tr("No code selected; nothing to run"));
        return;
    }
    // Qt separates the lines of a selection with U+2029 instead of a newline; left in, the code
    // would not be split into lines.
    code.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Blank lines in front keep the selection's statements on their line
    // numbers in the file, so an error names the file's line.
    const QTextBlock first = editor->document()->findBlock(editor->textCursor().selectionStart());
    code.prepend(QString(first.blockNumber(), QLatin1Char('\n')));
    runCode(code, editor->language(), pageName(editor));
}

// MATLAB text runs as a script in the main command window, Python text
// through the window's Python route.
void EditorTabsController::runCode(const QString& code, const QString& mode, const QString& source)
{
    DebugLog::write(QStringLiteral("[CODE_EXEC] onCodeExecutionRequested called, mode: %1").arg(mode));
    // Tested ahead of the language, so without a Python executor MATLAB code is turned away as
    // well.
    if (!m_hooks.hasPythonExecutor()) {
        DebugLog::write(QStringLiteral("[CODE_EXEC] Python executor not available"));
        reportToMainConsole(tr("Python executor not available"));
        return;
    }
    if (mode == QLatin1String("matlab")) {
        DebugLog::write(QStringLiteral("[CODE_EXEC] MATLAB mode, executing through console"));
        if (NVRConsoleWidget* console = m_hooks.mainConsole()) {
            // The run's output is seen as it comes.
            bringForward(console);
            // A page without a name runs as "script", so the run still has something to be called
            // by.
            console->executeScriptLines(code, source.isEmpty() ? tr("script") : source);
        }
        return;
    }
    // An empty mode counts as Python.
    if (mode == QLatin1String("python") || mode.isEmpty()) {
        DebugLog::write(QStringLiteral("[CODE_EXEC] Python mode, calling executePythonCode"));
        m_hooks.runPython(code, source);
        return;
    }
    // What is left, such as "cpp" and "text", can be edited but not run; the user is told so in
    // the console.
    DebugLog::write(QStringLiteral("[CODE_EXEC] Unsupported mode: %1").arg(mode));
    reportToMainConsole(tr("Unsupported language mode: %1").arg(mode));
}
