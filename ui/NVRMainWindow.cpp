/*
 * Keeps text documents in tabs and moves their contents between the editors and the disk. A page
 * carries its state with it: the path in a dynamic "filePath" property, the unsaved state in its
 * document's modified flag. Opening and saving set both, and save, closeTab and closeEvent decide
 * from them. Saving always ends in writePage, which clears the flag only after a successful write;
 * saveAs stores the new path after that. Saving acts on the current tab, so code that wants
 * another tab saved must select it first.
 */
#include "ui/NVRMainWindow.h"

#include "base/AtomicFileWriter.h"

#include "base/NVRSettingsManager.h"
#include "ui/EditorFileText.h"
#include "commands/utility/VersionCommand.h"

#include <Eigen/Core>

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Shared by the open and save dialogs; Qt separates the filters by ";;".
const char* const kFilter = "MATLAB Files (*.m);;Python Files (*.py);;All Files (*)";

} // namespace

NVRMainWindow::NVRMainWindow(QWidget* parent) : QMainWindow(parent)
{
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setTabsClosable(true);
    m_tabWidget->setMovable(true);
    // The tab widget only reports a click on a close button; the page stays until closeTab removes
    // it.
    connect(m_tabWidget, &QTabWidget::tabCloseRequested, this, [this](int i) { closeTab(i); });
    setCentralWidget(m_tabWidget);
    // Created without a parent because addTab takes it over. Being read-only exempts this page
    // from the questions about unsaved changes.
    auto* welcome = new QTextEdit;
    welcome->setReadOnly(true);
    welcome->setHtml(welcomeHtml());
    m_tabWidget->addTab(welcome, tr("Welcome"));
    createMenus();
    createStatusBar();
    // There may be no settings manager, and an empty value means that no geometry has been stored.
    if (NVRSettingsManager* settings = NVRSettingsManager::current()) {
        const QByteArray geometry = settings->windowGeometry();
        if (!geometry.isEmpty())
            restoreGeometry(geometry);
    }
    setWindowTitle(tr("Nuvrel - Numerical Studio"));
    resize(1200, 800);
}

NVRMainWindow::~NVRMainWindow()
{
    // Also covers a window destroyed without a close event. The widget is still complete enough
    // here for saveGeometry.
    storeGeometry();
}

void NVRMainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"), QKeySequence::New, this, [this] { newFile(); });
    file->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, &NVRMainWindow::promptOpen);
    file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, [this] { save(); });
    file->addAction(QStringLiteral("Save &As..."), QKeySequence::SaveAs, this,
                    &NVRMainWindow::promptSaveAs);
    file->addSeparator();
    // Exit uses close() and so passes through closeEvent, with its question, instead of ending the
    // program directly.
    file->addAction(QStringLiteral("E&xit"), QKeySequence::Quit, this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"), this, &NVRMainWindow::about);
}

void NVRMainWindow::createStatusBar()
{
    m_statusLabel = new QLabel(QStringLiteral("Ready"));
    // Ordinary widgets sit on the left and can be hidden by temporary messages; permanent ones
    // stay visible on the right.
    statusBar()->addWidget(m_statusLabel);
    statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Python: Ready")));
    m_progressBar = new QProgressBar;
    m_progressBar->hide();
    statusBar()->addPermanentWidget(m_progressBar);
}

QString NVRMainWindow::filePath(QWidget* page)
{
    // A null page and a page without the property both give an empty string, which save() reads as
    // "no file yet".
    return page ? page->property("filePath").toString() : QString();
}

QTextEdit* NVRMainWindow::newFile()
{
    auto* editor = new QTextEdit;
    // Pasted text loses its formatting, which matches writePage, where only plain text is written.
    editor->setAcceptRichText(false);
    editor->setPlainText(QStringLiteral(
        "# New Python script\n\nimport numpy as np\nimport matplotlib.pyplot as plt\n\n"));
    // The template doesn't count as an edit, so an untouched new tab closes without a question.
    editor->document()->setModified(false);
    // The title is only a label. With no "filePath" set, the first save asks for a name.
    m_tabWidget->addTab(editor, QStringLiteral("Untitled.py"));
    m_tabWidget->setCurrentWidget(editor);
    m_statusLabel->setText(QStringLiteral("New file created"));
    return editor;
}

void NVRMainWindow::promptOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open File"), QString(),
                                                      QString::fromLatin1(kFilter));
    if (!path.isEmpty())
        openFile(path);
}

QTextEdit* NVRMainWindow::openFile(const QString& path)
{
    QString text;
    QString error;
    // Reading comes before the editor is made, so a failure leaves the tabs as they were and
    // returns null.
    if (!EditorFileText::read(path, &text, &error)) {
        QMessageBox::warning(this, QStringLiteral("Error"), error);
        return nullptr;
    }
    auto* editor = new QTextEdit;
    editor->setAcceptRichText(false);
    editor->setPlainText(text);
    editor->document()->setModified(false);
    // From here on Save writes to this path without asking.
    editor->setProperty("filePath", path);
    m_tabWidget->addTab(editor, QFileInfo(path).fileName());
    m_tabWidget->setCurrentWidget(editor);
    m_statusLabel->setText(QStringLiteral("Opened: %1").arg(path));
    return editor;
}

bool NVRMainWindow::writePage(QTextEdit* page, const QString& path)
{
    // Files are written as UTF-8, whichever encoding the text was read from.
    const QByteArray bytes = page->toPlainText().toUtf8();
    if (!AtomicFileWriter::writeFile(path, bytes)) {
        QMessageBox::warning(this, QStringLiteral("Error"), QStringLiteral("Cannot save file: %1").arg(path));
        return false;
    }
    // Reached only after a successful write. On failure the flag stays set, and closing the tab
    // still asks about the changes.
    page->document()->setModified(false);
    m_statusLabel->setText(QStringLiteral("Saved: %1").arg(path));
    return true;
}

bool NVRMainWindow::save()
{
    // The cast gives null when there is no tab or when the page is not a text editor.
    auto* page = qobject_cast<QTextEdit*>(m_tabWidget->currentWidget());
    if (!page)
        return false;
    const QString path = filePath(page);
    if (path.isEmpty()) {
        promptSaveAs();
        // promptSaveAs returns nothing, so the result is read from the page. A cancelled dialog or
        // a failed write leaves the path empty; success sets the path and clears the modified
        // flag.
        return !filePath(page).isEmpty() && !page->document()->isModified();
    }
    return writePage(page, path);
}

void NVRMainWindow::promptSaveAs()
{
    if (!m_tabWidget->currentWidget())
        return;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save File As"), QString(),
                                                      QString::fromLatin1(kFilter));
    if (!path.isEmpty())
        saveAs(path);
}

bool NVRMainWindow::saveAs(const QString& path)
{
    auto* page = qobject_cast<QTextEdit*>(m_tabWidget->currentWidget());
    if (!page || !writePage(page, path))
        return false;
    // Set after the write, so a failed Save As keeps the page tied to its former file.
    page->setProperty("filePath", path);
    m_tabWidget->setTabText(m_tabWidget->indexOf(page), QFileInfo(path).fileName());
    return true;
}

bool NVRMainWindow::closeTab(int index)
{
    auto* page = qobject_cast<QTextEdit*>(m_tabWidget->widget(index));
    if (page && !page->isReadOnly() && page->document()->isModified()) {
        // save() works on the current tab, so the tab being closed must become current first; it
        // also shows the user which text is meant.
        m_tabWidget->setCurrentIndex(index);
        const auto answer = QMessageBox::question(
            this, tr("Unsaved Changes"),
            tr("\"%1\" has unsaved changes. Save them before closing?").arg(m_tabWidget->tabText(index)),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        // Choosing Save and then cancelling the file dialog makes save() return false, and the tab
        // stays open. Discard falls through to the removal.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !save()))
            return false;
    }
    // removeTab takes the page out without deleting it, so the pointer is fetched first.
    // deleteLater puts the deletion off until control is back in the event loop, after the tab
    // bar's signal has been handled.
    QWidget* widget = m_tabWidget->widget(index);
    m_tabWidget->removeTab(index);
    if (widget)
        widget->deleteLater();
    return true;
}

void NVRMainWindow::about()
{
    QMessageBox::about(this, tr("About Nuvrel"), aboutText());
}

// The versions actually linked (Qt, Eigen) and resolved (Python).
QString NVRMainWindow::aboutText()
{
    // Eigen's version comes from header macros fixed when the program is built: world 3, major 4
    // and minor 0 give "3.4.0".
    const QString eigen =
        QStringLiteral("%1.%2.%3").arg(EIGEN_WORLD_VERSION).arg(EIGEN_MAJOR_VERSION).arg(EIGEN_MINOR_VERSION);
    // One arg() call with three strings fills all the places at once, so a percent sign in an
    // inserted version is not taken for a placeholder.
    return tr("<h2>Nuvrel v1.0.0</h2><p>An advanced scientific computing platform built "
              "with:</p><ul><li>Qt %1 for native UI performance</li><li>%2 for "
              "scripting</li><li>Eigen %3 for high-performance linear algebra</li>"
              "<li>A process bridge that binds Python to the program</li></ul>")
        .arg(QString::fromLatin1(qVersion()), VersionCommand::pythonVersion(), eigen);
}

void NVRMainWindow::storeGeometry()
{
    if (NVRSettingsManager* settings = NVRSettingsManager::current()) {
        settings->saveWindowGeometry(saveGeometry());
        settings->sync();
    }
}

void NVRMainWindow::closeEvent(QCloseEvent* event)
{
    // Stored before the question, so the geometry is kept even if the user then decides to stay.
    storeGeometry();
    bool modified = false;
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        auto* page = qobject_cast<QTextEdit*>(m_tabWidget->widget(i));
        // A single modified page is enough to change the question. Unlike closeTab, this dialog
        // offers no saving: Yes closes with the changes lost, and No is the default.
        modified = modified || (page && !page->isReadOnly() && page->document()->isModified());
    }
    const QString text = modified ? tr("Some files have unsaved changes that will be lost.\n"
                                       "Are you sure you want to exit Nuvrel?")
                                  : tr("Are you sure you want to exit Nuvrel?");
    const auto answer = QMessageBox::question(this, tr("Exit Nuvrel"), text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

QString NVRMainWindow::welcomeHtml()
{
    // The text is HTML, so a literal angle bracket is written as an entity, and line breaks and
    // column spacing survive only inside the pre blocks.
    return tr(
        "<h1>欢迎使用 Nuvrel！</h1>"
        "<h2>快速开始：</h2><ul><li>Ctrl+N - 新建文件</li><li>Ctrl+O - 打开文件</li>"
        "<li>Ctrl+F5 - 运行当前文件</li><li>F9 - 运行选中代码</li></ul>"
        "<h2>常用 MATLAB 命令：</h2>"
        "<h3>📊 基本操作：</h3><pre>a = 5                  % 赋值标量\nx = [1,2,3]            % 创建向量\n"
        "A = [1,2;3,4]          % 创建矩阵\na + 3, x * 2           % 算术运算</pre>"
        "<h3>🔢 矩阵操作：</h3><pre>eye(3)                 % 单位矩阵\nzeros(2,3)             % 零矩阵\n"
        "ones(3,2)              % 全1矩阵\nrand(3)                % 随机矩阵\nA'                     % 转置\n"
        "inv(A)                 % 求逆\ndet(A)                 % 行列式</pre>"
        "<h3>⚡ 线性方程组：</h3><pre>A \\ b                  % 求解 A*x = b\n"
        "A / b                  % 求解 x*A = b</pre>"
        "<h3>📈 绘图：</h3><pre>plot(x, y)             % 线图\nscatter(x, y)          % 散点图\n"
        "bar(y)                 % 柱状图\nhist(y)                % 直方图\ntitle('标题')\nxlabel('x')\n"
        "ylabel('y')</pre>"
        "<h3>🧮 数学函数：</h3><pre>sin, cos, tan          % 三角函数\nexp, log, sqrt         % 指数和根\n"
        "sum, mean, std         % 统计函数\nmin, max               % 最小/最大值\n"
        "fft, ifft              % FFT变换</pre>"
        "<h3>🕸️ 稀疏矩阵：</h3><pre>S = sparse(A)          % 转换为稀疏矩阵\n"
        "S = speye(n)           % 稀疏单位矩阵\nS = sprand(m,n,d)      % 稀疏随机矩阵\n"
        "n = nnz(S)             % 非零元素个数\nA = full(S)            % 转换为完整矩阵</pre>"
        "<h3>❓ 帮助命令：</h3><pre>help                   % 显示所有命令\n"
        "help &lt;函数名&gt;           % 查看特定函数帮助\nclc                    % 清空控制台\n"
        "clear                  % 清除所有变量</pre>"
        "<h3>示例脚本：</h3><pre>% 创建并绘制正弦波\nx = linspace(0, 2*pi, 100);\ny = sin(x);\n"
        "plot(x, y);\ntitle('正弦波');\nxlabel('x');\nylabel('sin(x)');</pre>"
        "<p><i>在控制台输入 'help' 获取更多信息。</i></p>");
}
