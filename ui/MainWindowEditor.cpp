/*
 * Makes the editor pages, fills them from files, saves and closes them, and sends their code to be
 * run. An opened file takes its language from its suffix unless the MATLAB command forces it, and
 * the page's "filePath" property tells later saves where to write. A page without that property
 * goes through the Save As dialog first. The run commands take text and language from the page in
 * front and meet in onCodeExecutionRequested, which chooses between the console and Python.
 */
#include "ui/MainWindow.h"

#include "app/NVRApplicationCore.h"
#include "python/NVRPythonExecutor.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUrl>

namespace {

// The open and save dialogs here start in this folder each time, not in the one used last.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Makes a page that is not yet shown and has no parent: the caller must hand it to addEditorPage,
// where the tab widget takes ownership. The settings are read on each call, so a page gets the
// values stored at the moment it is made.
NVRCodeEditorDebug* MainWindow::createEditorTab(const QString& language)
{
    auto* editor = new NVRCodeEditorDebug;
    editor->setLanguage(language);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
                       QStringLiteral("Settings"));
    QFont font(settings.value(QStringLiteral("Editor/Font"), QStringLiteral("Consolas")).toString(),
               settings.value(QStringLiteral("Editor/FontSize"), 10).toInt());
    // The hint lets Qt fall back to a fixed-pitch font where the configured family is not
    // installed.
    font.setStyleHint(QFont::Monospace);
    editor->setFont(font);
    editor->setShowLineNumbers(settings.value(QStringLiteral("Editor/ShowLineNumbers"), true).toBool());
    editor->setHighlightCurrentLine(
        settings.value(QStringLiteral("Editor/HighlightCurrentLine"), true).toBool());
    const bool wrap = settings.value(QStringLiteral("Editor/WordWrap"), false).toBool();
    // The two modes go together: the first decides whether lines wrap at the widget's edge, the
    // second where a line may break. With wrapping off, long lines scroll sideways.
    editor->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    editor->setWordWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    const int tabWidth = settings.value(QStringLiteral("Editor/TabWidth"), 4).toInt();
    // Qt wants the tab stop in pixels, while the setting counts columns. With a width of 4 and a
    // space 7.5 pixels wide the stop is at 30. The measure uses the same font that was given to
    // the editor above.
    editor->setTabStopDistance(tabWidth * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    connect(editor, &NVRCodeEditor::codeExecutionRequested, this, &MainWindow::onCodeExecutionRequested);
    connect(editor, &QPlainTextEdit::textChanged, this, &MainWindow::updatePythonStatus);
    connect(editor, &QPlainTextEdit::selectionChanged, this, &MainWindow::updatePythonStatus);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::updatePythonStatus);
    return editor;
}

// Only the part after the last dot counts, in lower case: "Model.PY" gives python, while
// "notes.tar.gz" is looked up as "gz" and gives text. A name without a suffix is text as well.
// onCodeExecutionRequested runs neither text nor cpp.
QString MainWindow::languageForFile(const QString& path)
{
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

void MainWindow::setLanguageForFile(NVRCodeEditor* editor, const QString& path)
{
    if (editor)
        editor->setLanguage(languageForFile(path));
}

// Null when there is no tab widget, no page, or a front page that is not a code editor, so callers
// must test the result.
NVRCodeEditor* MainWindow::currentEditor() const
{
    return m_tabWidget ? qobject_cast<NVRCodeEditor*>(m_tabWidget->currentWidget()) : nullptr;
}

void MainWindow::addEditorPage(NVRCodeEditor* editor, const QString& title)
{
    m_tabWidget->addTab(editor, title);
    m_tabWidget->setCurrentWidget(editor);
    // The editor area may have been closed (hidden); a new page shows it.
    if (m_editorSubWindow && (m_editorSubWindow->isHidden() || m_tabWidget->isHidden())) {
        // The sub-window may have left the MDI area when it was closed; it is added back only if
        // it is not listed there.
        if (!m_mdiArea->subWindowList().contains(m_editorSubWindow))
            m_mdiArea->addSubWindow(m_editorSubWindow);
        // A child that was hidden explicitly stays hidden when its parent is shown, so the tab
        // widget needs its own call.
        m_tabWidget->show();
        m_editorSubWindow->showMaximized();
    }
}

void MainWindow::onNewFile()
{
    NVRCodeEditorDebug* editor = createEditorTab(QStringLiteral("python"));
    editor->setPlainText(newFileTemplate());
    addEditorPage(editor, tr("Untitled.py"));
    updateStatusBar();
}

// The file is opened before a page is made, so a failure shows a warning, returns null and leaves
// no empty tab. Each call makes a new page, even for a path that is already open.
NVRCodeEditorDebug* MainWindow::openFileInTab(const QString& path, bool forceMatlab)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        warn(tr("Error"), (forceMatlab ? tr("Cannot open MATLAB script file: ") : tr("Cannot open file: ")) + path);
        return nullptr;
    }
    NVRCodeEditorDebug* editor = createEditorTab(QStringLiteral("text"));
    // The Text flag has turned CR LF line ends into single newlines, and the bytes are read as
    // UTF-8.
    editor->setPlainText(QString::fromUtf8(file.readAll()));
    if (forceMatlab)
        editor->setLanguage(QStringLiteral("matlab"));
    else
        setLanguageForFile(editor, path);
    addEditorPage(editor, QFileInfo(path).fileName());
    // onSaveFile and closeEditorTab read this property; with it set they write straight to the
    // path without asking.
    editor->setProperty("filePath", path);
    updateStatusBar();
    return editor;
}

void MainWindow::onOpenFile()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("打开文件"), documentsFolder(),
        QStringLiteral("MATLAB脚本 (*.m);;Python文件 (*.py);;文本文件 (*.txt);;所有文件 (*.*)"));
    if (!path.isEmpty())
        openFileInTab(path, false);
}

// Files ending in .m or .lm would get the matlab language anyway. The forced flag matters for a
// choice made under All Files, such as "script.txt", which would otherwise open as text.
void MainWindow::onOpenMatlabScript()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open MATLAB Script"), documentsFolder(),
                                                      tr("MATLAB Scripts (*.m *.lm);;All Files (*.*)"));
    if (!path.isEmpty())
        openFileInTab(path, true);
}

// "File saved" is shown only after the file has been committed; a failed
// write says so and leaves the page modified, with its old name and path.
bool MainWindow::saveEditorTo(NVRCodeEditor* editor, const QString& path, bool rename)
{
    if (!editor->saveToFile(path)) {
        warn(tr("Error"), tr("Cannot save file: ") + path + QStringLiteral("\n") + editor->lastSaveError());
        return false;
    }
    // Only Save As passes true. An editor that is in no tab has index -1 and just skips the tab
    // text. The language follows the new name: saving "a.py" as "a.m" makes the next run a matlab
    // run.
    if (rename) {
        const int index = m_tabWidget->indexOf(editor);
        if (index >= 0)
            m_tabWidget->setTabText(index, QFileInfo(path).fileName());
        editor->setProperty("filePath", path);
        setLanguageForFile(editor, path);
    }
    if (m_statusLabel)
        m_statusLabel->setText(tr("File saved"));
    return true;
}

// A dismissed dialog returns false just like a failed write, so closeEditorTab keeps the page open
// in both cases.
bool MainWindow::saveEditorAs(NVRCodeEditor* editor)
{
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("另存为"), documentsFolder(),
        QStringLiteral("MATLAB脚本 (*.m);;Python文件 (*.py);;文本文件 (*.txt);;C++文件 (*.cpp);;"
                       "头文件 (*.h);;所有文件 (*.*)"));
    if (path.isEmpty())
        return false;
    return saveEditorTo(editor, path, true);
}

void MainWindow::onSaveFile()
{
    NVRCodeEditor* editor = currentEditor();
    if (!editor)
        return;
    // A property that was never set reads as an empty string, so a page from onNewFile asks for a
    // name on its first save although its tab already says Untitled.py.
    const QString path = editor->property("filePath").toString();
    if (path.isEmpty())
        saveEditorAs(editor);
    else
        saveEditorTo(editor, path, false);
}

void MainWindow::onSaveAsFile()
{
    if (NVRCodeEditor* editor = currentEditor())
        saveEditorAs(editor);
}

// Returns false when the page stays open: the user cancelled, the save failed, or its dialog was
// dismissed. Read-only and unmodified pages close without a question, as do pages that are not
// code editors. Discard falls through to the removal.
bool MainWindow::closeEditorTab(int index)
{
    auto* editor = qobject_cast<NVRCodeEditor*>(m_tabWidget->widget(index));
    if (editor && !editor->isReadOnly() && editor->document()->isModified()) {
        const auto answer = QMessageBox::question(
            this, tr("Unsaved Changes"),
            tr("\"%1\" has unsaved changes. Save them before closing?").arg(m_tabWidget->tabText(index)),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Save) {
            const QString path = editor->property("filePath").toString();
            if (!(path.isEmpty() ? saveEditorAs(editor) : saveEditorTo(editor, path, false)))
                return false;
        }
    }
    // removeTab takes the page out but does not delete it. deleteLater waits for the event loop,
    // so a signal handler of the page that is still running can finish. The pointer is fetched
    // first because the index no longer refers to this page after the removal.
    QWidget* page = m_tabWidget->widget(index);
    m_tabWidget->removeTab(index);
    if (page)
        page->deleteLater();
    return true;
}

// Runs the text as it stands in the page, including unsaved edits; nothing is written to disk
// first.
void MainWindow::onRunFile()
{
    NVRApplicationCore::debugLog(QStringLiteral("【RUN_FILE】onRunFile called"));
    NVRCodeEditor* editor = currentEditor();
    if (!editor) {
        NVRApplicationCore::debugLog(QStringLiteral("【RUN_FILE】No active editor"));
        if (m_mainConsole)
            m_mainConsole->appendError(QStringLiteral("没有活动的编辑器"));
        return;
    }
    const QString code = editor->toPlainText();
    const QString mode = editor->language();
    NVRApplicationCore::debugLog(QStringLiteral("【RUN_FILE】Language mode: %1 Code length: %2").arg(mode).arg(code.size()));
    // Trimming serves only this test. The code is passed on untrimmed, so its indentation and line
    // numbers stay as in the editor.
    if (code.trimmed().isEmpty()) {
        NVRApplicationCore::debugLog(QStringLiteral("【RUN_FILE】Code is empty"));
        if (m_mainConsole)
            m_mainConsole->appendError(QStringLiteral("文件为空，无法执行"));
        return;
    }
    NVRApplicationCore::debugLog(QStringLiteral("【RUN_FILE】Calling onCodeExecutionRequested"));
    onCodeExecutionRequested(code, mode);
}

void MainWindow::onRunSelection()
{
    NVRCodeEditor* editor = currentEditor();
    if (!editor) {
        if (m_mainConsole)
            m_mainConsole->appendError(QStringLiteral("没有活动的编辑器"));
        return;
    }
    QString code = editor->textCursor().selectedText();
    if (code.trimmed().isEmpty()) {
        if (m_mainConsole)
            m_mainConsole->appendError(QStringLiteral("没有选中代码，无法执行"));
        return;
    }
    // selectedText() separates lines with the Unicode paragraph separator instead of a newline.
    // Without this step, two selected lines "a=1" and "b=2" would arrive as one line.
    code.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    onCodeExecutionRequested(code, editor->language());
}

// The meeting point of Run File, Run Selection and the editors' own request signal. The executor
// is tested before the mode, so matlab code is refused without it too, although that code goes
// through the console. An empty mode counts as python; others, such as "cpp" and "text", are
// reported as unsupported.
void MainWindow::onCodeExecutionRequested(QString code, QString mode)
{
    NVRApplicationCore::debugLog(QStringLiteral("【CODE_EXEC】onCodeExecutionRequested called, mode: %1").arg(mode));
    if (!m_pythonExecutor) {
        NVRApplicationCore::debugLog(QStringLiteral("【CODE_EXEC】Python executor not available"));
        if (m_mainConsole)
            m_mainConsole->appendError(QStringLiteral("Python执行器不可用"));
        return;
    }
    if (mode == QLatin1String("matlab")) {
        NVRApplicationCore::debugLog(QStringLiteral("【CODE_EXEC】MATLAB mode, executing through console"));
        if (m_mainConsole)
            m_mainConsole->executeScriptLines(code);
        return;
    }
    if (mode == QLatin1String("python") || mode.isEmpty()) {
        NVRApplicationCore::debugLog(QStringLiteral("【CODE_EXEC】Python mode, calling executePythonCode"));
        executePythonCode(code);
        return;
    }
    NVRApplicationCore::debugLog(QStringLiteral("【CODE_EXEC】Unsupported mode: %1").arg(mode));
    if (m_mainConsole)
        m_mainConsole->appendError(QStringLiteral("不支持的语言模式: %1").arg(mode));
}

void MainWindow::onTabChanged(int)
{
    updateWindowTitle();
    updatePythonStatus();
}

void MainWindow::updateWindowTitle()
{
    if (m_tearingDown)
        return;
    QString title = productTitle() + tr("(Beta版)");
    // baseName() stops at the first dot, so "run.v2.nqw" appears as "run". The name comes from
    // m_currentFile, not from the tab in front.
    if (!m_currentFile.isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(m_currentFile).baseName();
    setWindowTitle(title);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the drag was accepted on entry.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    Q_UNUSED(paths);
}
