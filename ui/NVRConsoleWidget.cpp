#include "ui/NVRConsoleWidget.h"

#include "base/DebugLog.h"

#include "commands/session/ConsoleSession.h"
#include "commands/session/ResultPrinter.h"
#include "commands/CommandRegistry.h"
#include "core/BuiltinTable.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ValueFormatter.h"
#include "core/WorkspaceStore.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/ConsoleTranscript.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/PythonCodeHost.h"
#include "ui/UiServices.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <algorithm>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace {

const QColor kErrorColor(0xcc, 0x00, 0x00);

// An empty paragraph, or one whose text ends in a line feed, leaves an
// empty line at the end of the output.
bool endsBlank(const QString& text)
{
    return text.isEmpty() || text.endsWith(QLatin1Char('\n'));
}

// Marks the window evaluating while a line or script runs (the input is
// disabled once the run lets events through).
class EvaluatingScope
{
public:
    explicit EvaluatingScope(std::function<void(bool)> set) : m_set(std::move(set)) { m_set(true); }
    ~EvaluatingScope() { m_set(false); }
    EvaluatingScope(const EvaluatingScope&) = delete;
    EvaluatingScope& operator=(const EvaluatingScope&) = delete;

private:
    std::function<void(bool)> m_set;
};

} // namespace

NVRConsoleWidget::NVRConsoleWidget(QWidget* parent)
    : QWidget(parent)
    , m_session(std::make_unique<ConsoleSession>(this))
{
    setupUI();
    showWelcomeMessage();
}

NVRConsoleWidget::~NVRConsoleWidget()
{
    if (m_busyShown)
        qApp->removeEventFilter(this);
}

void NVRConsoleWidget::setupUI()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);

    m_outputContainer = new QWidget(this);
    auto* outLayout = new QVBoxLayout(m_outputContainer);
    outLayout->setContentsMargins(4, 4, 4, 4);
    outLayout->setSpacing(0);
    m_output = new ConsoleOutputEdit(m_outputContainer);
    m_output->document()->setMaximumBlockCount(m_maxLines);
    // Output is never edited back: keeping every insertion for undo only
    // costs time and memory.
    m_output->document()->setUndoRedoEnabled(false);
    m_transcript = new ConsoleTranscript(m_output);
    m_output->setStyleSheet(QStringLiteral(
        "QPlainTextEdit {    background-color: #ffffff;    color: #000000;    border: 1px solid #e0e0e0;"
        "    selection-background-color: #3399ff;    selection-color: #ffffff;    padding: 8px;}"));
    outLayout->addWidget(m_output);

    m_inputBar = new QWidget(this);
    m_inputBar->setFixedHeight(60);
    m_inputBar->setStyleSheet(QStringLiteral(
        "QWidget {    background-color: #f8f9fa;    border-top: 2px solid #e0e0e0;}"));
    m_inputLayout = new QHBoxLayout(m_inputBar);
    m_inputLayout->setContentsMargins(8, 8, 8, 8);
    m_inputLayout->setSpacing(8);
    m_promptLabel = new QLabel(m_prompt, m_inputBar);
    m_promptLabel->setStyleSheet(QStringLiteral("QLabel {    color: #0066cc;    background-color: transparent;}"));
    m_promptLabel->setFixedWidth(40);
    m_input = new ConsoleLineEdit(m_inputBar);
    m_input->setStyleSheet(QStringLiteral(
        "QLineEdit {    background-color: #ffffff;    color: #000000;    border: 2px solid #cccccc;"
        "    padding: 10px 12px;    border-radius: 6px;}QLineEdit:focus {    border: 2px solid #3399ff;"
        "    background-color: #ffffff;    outline: none;}QLineEdit:hover {    border: 2px solid #99ccff;}"));
    retranslatePlaceholder();
    m_inputLayout->addWidget(m_promptLabel, 0);
    m_inputLayout->addWidget(m_input, 1);
    m_mainLayout->addWidget(m_outputContainer, 1);
    m_mainLayout->addWidget(m_inputBar, 0);

    connect(m_input, &ConsoleLineEdit::commandSubmitted, this, &NVRConsoleWidget::onCommandEntered);
    connect(m_input, &ConsoleLineEdit::interruptRequested, this, &NVRConsoleWidget::onInterruptRequested);
    m_input->setCompletionNames([this] { return completionNames(); });
    connect(m_input, &ConsoleLineEdit::completionsListed, this,
            [this](const QStringList& names) { appendOutput(names.join(QStringLiteral("  "))); });
    connect(m_output, &QPlainTextEdit::textChanged, this, &NVRConsoleWidget::onOutputTextChanged);
    // Every event a running line lets through (a loop listening for Ctrl+C,
    // a wait on Python, a dialog) passes here first.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &NVRConsoleWidget::showBusy);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &NVRConsoleWidget::showBusy);
    }

    if (NVRSettingsManager* settings = UiServices::settingsManager()) {
        m_input->setSettingsManager(settings);
        const QStringList saved = UiServices::recallList(settings);
        if (!saved.isEmpty())
            m_input->setHistory(saved);
    }

    auto* selectAll = new QShortcut(QKeySequence::SelectAll, this);
    selectAll->setContext(Qt::WidgetWithChildrenShortcut);
    connect(selectAll, &QShortcut::activated, this, &NVRConsoleWidget::onSelectAllShortcut);
    m_input->setFocus();
}

// What Tab completes: the workspace's variables, the built-ins and the
// commands.
void NVRConsoleWidget::retranslatePlaceholder()
{
    m_input->setPlaceholderText(
        tr("Enter command or expression (e.g.: a=5, plot([1,2,3]), help) - Use ↑↓ to navigate history"));
}

void NVRConsoleWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_input)
        retranslatePlaceholder();
    QWidget::changeEvent(event);
}

QStringList NVRConsoleWidget::completionNames() const
{
    QStringList names;
    if (WorkspaceStore* ws = store())
        names << ws->getVariableNames();
    names << BuiltinTable::names() << CommandRegistry::instance().listedNames();
    return names;
}

void NVRConsoleWidget::onSelectAllShortcut()
{
    if (m_output->hasFocus()) {
        m_output->selectAll();
        UiServices::debugLog(QStringLiteral("Shortcut: select all output text"));
    } else if (m_input->hasFocus()) {
        m_input->selectAll();
        UiServices::debugLog(QStringLiteral("Shortcut: select all input text"));
    } else {
        m_output->selectAll();
    }
}

// --- setters ---------------------------------------------------------------

void NVRConsoleWidget::setWorkspace(NVRWorkspaceViewer* workspace)
{
    if (m_workspace)
        disconnect(m_workspace, nullptr, this, nullptr);
    m_workspace = workspace;
    m_session->setWorkspace(workspace ? workspace->store() : nullptr);
    if (!workspace)
        return;
    connect(workspace, &NVRWorkspaceViewer::storeChanged, this,
            [this](WorkspaceStore* s) { m_session->setWorkspace(s); });
    connect(workspace, &QObject::destroyed, this, [this] { m_session->setWorkspace(nullptr); });
}

NVRWorkspaceViewer* NVRConsoleWidget::workspace() const
{
    return m_workspace;
}

WorkspaceStore* NVRConsoleWidget::store() const
{
    return m_session->store();
}

void NVRConsoleWidget::setHistoryWidget(NVRCommandHistoryWidget* history)
{
    m_historyWidget = history;
}

NVRCommandHistoryWidget* NVRConsoleWidget::historyWidget() const
{
    return m_historyWidget;
}

NVRExpressionEvaluator* NVRConsoleWidget::evaluator() const
{
    return m_session->evaluator();
}

bool NVRConsoleWidget::outputSuppressed() const
{
    return m_session->outputSuppressed();
}

void NVRConsoleWidget::setOutputSuppressed(bool suppressed)
{
    m_session->setOutputSuppressed(suppressed);
}

void NVRConsoleWidget::setPrompt(const QString& prompt)
{
    m_prompt = prompt;
    if (m_promptLabel)
        m_promptLabel->setText(prompt);
}

void NVRConsoleWidget::setMaxLines(int maxLines)
{
    m_maxLines = maxLines;
    if (m_output)
        m_output->document()->setMaximumBlockCount(maxLines);
}

void NVRConsoleWidget::setAutoScroll(bool enabled)
{
    m_autoScroll = enabled;
}

// --- output ----------------------------------------------------------------

// Every output operation adds exactly one paragraph with its own format,
// except printed text, which goes on in its open line; the empty line the
// banner leaves open is used by the first one. The transcript writes them
// when the event loop next turns or the output is read.
void NVRConsoleWidget::appendParagraph(const QString& text, const QTextCharFormat& format)
{
    m_printedOpen = false;
    m_blankLast = endsBlank(text);
    m_transcript->append(text, format);
}

void NVRConsoleWidget::appendOutput(const QString& text)
{
    m_printedOpen = false;
    appendLine(text);
}

// A line feed ends the printed line; the text after the last one stays
// open, and an empty part between two feeds is an empty line.
void NVRConsoleWidget::appendPrinted(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            m_printedOpen = false;
        const QString& part = parts.at(i);
        if (part.isEmpty() && (i + 1 == parts.size() || m_printedOpen))
            continue;
        if (m_printedOpen) {
            m_transcript->continueLast(part);
            m_blankLast = m_blankLast && part.isEmpty();
        } else {
            appendLine(part);
            m_printedOpen = true;
        }
    }
}

void NVRConsoleWidget::endPrintedLine()
{
    m_printedOpen = false;
}

void NVRConsoleWidget::appendLine(const QString& text)
{
    // Past the limit the top lines go once this paragraph is in; the
    // count drops at once.
    int trimLines = 0;
    if (++m_lineCount > m_maxLines) {
        trimLines = m_lineCount - m_maxLines + 50;
        m_lineCount = m_maxLines - 50;
    }
    m_blankLast = endsBlank(text);
    m_transcript->append(text, QTextCharFormat(), trimLines);
    Q_EMIT outputAppended(text);
}

void NVRConsoleWidget::appendColoredText(const QString& text, const QColor& color, int fontWeight)
{
    appendParagraph(text, coloredFormat(color, fontWeight));
}

// The window writes in a handful of colours (the typed line, results,
// errors): each one's format is made once and shared by its paragraphs.
const QTextCharFormat& NVRConsoleWidget::coloredFormat(const QColor& color, int fontWeight)
{
    for (const ColoredFormat& known : m_formats) {
        if (known.color == color && known.weight == fontWeight)
            return known.format;
    }
    if (m_formats.size() >= kKeptFormats)
        m_formats.erase(m_formats.begin());
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    format.setFontWeight(fontWeight);
    m_formats.push_back({color, fontWeight, format});
    return m_formats.back().format;
}

void NVRConsoleWidget::appendError(const QString& text)
{
    appendColoredText(text, kErrorColor, 700);
    if (m_historyWidget)
        m_historyWidget->updateLastCommandStatus(CommandError);
}

void NVRConsoleWidget::clearOutput()
{
    m_transcript->drop();
    m_printedOpen = false;
    m_output->clear();
    m_transcript->setParagraphOpen(false);
    m_lineCount = 0;
    showWelcomeMessage();
}

void NVRConsoleWidget::printValue(const NVRMatrixDouble& matrix)
{
    // A value of 100,000 elements makes tens of thousands of lines; those
    // the line limit would drop at once are not inserted at all.
    const QStringList lines = ValueFormatter::matrixLines(matrix, displayWidth());
    for (qsizetype i = std::max<qsizetype>(0, lines.size() - m_maxLines); i < lines.size(); ++i)
        appendOutput(lines.at(i));
}

int NVRConsoleWidget::displayWidth() const
{
    if (!m_output || !m_output->isVisible())
        return ConsoleDisplay::displayWidth();
    const int charWidth = m_output->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int columns = charWidth > 0 ? (m_output->viewport()->width() - 8) / charWidth : 0;
    // A window squeezed narrower than a few fields keeps the usual width.
    return columns >= 40 ? columns : ConsoleDisplay::displayWidth();
}

QString NVRConsoleWidget::outputText() const
{
    m_transcript->flush();
    return m_output->toPlainText();
}

ConsoleOutputEdit* NVRConsoleWidget::outputEdit() const
{
    m_transcript->flush();
    return m_output;
}

void NVRConsoleWidget::onOutputTextChanged()
{
    // A limit lowered below the count trims at the next change.
    if (m_lineCount <= m_maxLines)
        return;
    const int lines = m_lineCount - m_maxLines + 50;
    // Removing text changes the document again; the counter is already
    // below the limit by then.
    m_lineCount = m_maxLines - 50;
    m_transcript->trimTop(lines);
}

// --- typed lines -----------------------------------------------------------

// The line does not pass through the input's text: laying it out there
// costs more than running a short line, and the input ends up empty anyway.
void NVRConsoleWidget::submitLine(const QString& line)
{
    runEnteredLine(line.trimmed());
}

void NVRConsoleWidget::onCommandEntered()
{
    runEnteredLine(m_input->text().trimmed());
}

void NVRConsoleWidget::runEnteredLine(const QString& text)
{
    if (text.isEmpty() || m_evaluating)
        return;
    appendColoredText(m_prompt + text, QColor(0, 0, 0), 400);
    m_input->addHistoryEntry(text);
    {
        EvaluatingScope running([this](bool on) { setEvaluating(on); });
        runInOneHistoryRow(text, [this, &text] { m_session->runTypedLine(text); });
    }
    // Results are followed by a blank line; printed text is not.
    if (!m_session->endsInPrintedText())
        appendOutput(QString());
    if (!m_input->text().isEmpty())
        m_input->clear();
    // The input mostly has the focus still: setting it again walks the
    // window's widgets for nothing.
    QWidget* top = window();
    if (top->focusWidget() != m_input || (top->isActiveWindow() && !m_input->hasFocus()))
        m_input->setFocus(Qt::OtherFocusReason);
}

void NVRConsoleWidget::executeCommand(const QString& line)
{
    m_session->executeCommand(line);
}

void NVRConsoleWidget::executeScriptLines(const QString& script, const QString& source)
{
    if (script.trimmed().isEmpty())
        return;
    if (m_evaluating) {
        appendError(tr("A command is still running; press Ctrl+C to interrupt it first."));
        return;
    }
    EvaluatingScope running([this](bool on) { setEvaluating(on); });
    // A page runs under its name, as if typed; a replayed line as itself.
    const QString row = source.isEmpty() ? script.trimmed() : QFileInfo(source).completeBaseName();
    runInOneHistoryRow(row, [this, &script, &source] { m_session->runScript(script, source); });
}

void NVRConsoleWidget::runInOneHistoryRow(const QString& row, const std::function<void()>& run)
{
    const bool outer = !m_historyRowOpen;
    if (outer && m_historyWidget)
        m_historyWidget->addCommand(row, CommandCompleted);
    m_historyRowOpen = true;
    run();
    if (outer) {
        m_historyRowOpen = false;
        // The panel shows what the line left before the next line is typed.
        if (m_workspace)
            m_workspace->applyPendingRows();
    }
}


QString NVRConsoleWidget::formatNumber(double value) const
{
    return ResultPrinter::formatNumber(value);
}

QString NVRConsoleWidget::formatMatrixInline(const NVRMatrixDouble& matrix) const
{
    return ResultPrinter::formatMatrixInline(matrix);
}

QString NVRConsoleWidget::formatValue(const NvrValue& typed, const QVariant& value, int type) const
{
    return ResultPrinter::formatValue(typed, value, type);
}

void NVRConsoleWidget::statementStarted(const QString& statement)
{
    if (!m_historyWidget || m_historyRowOpen)
        return;
    DebugLog::write(QStringLiteral("[CONSOLE] executeCommand adds to history: %1").arg(statement));
    m_historyWidget->addCommand(statement, CommandCompleted);
}

void NVRConsoleWidget::statementFailed()
{
    if (m_historyWidget)
        m_historyWidget->updateLastCommandStatus(CommandError);
}

// The main window runs the code later on the event loop, for this window:
// through the per-window signal when a main window listens to it, else
// through the top-level window when it is a PythonCodeHost.
bool NVRConsoleWidget::requestPython(const QString& code)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&NVRConsoleWidget::pythonCodeRequested))) {
        QTimer::singleShot(0, this, [this, code] { Q_EMIT pythonCodeRequested(code); });
        return true;
    }
    QWidget* top = window();
    auto* host = dynamic_cast<PythonCodeHost*>(top);
    if (!host) {
        appendError(QCoreApplication::translate("NVRConsoleWidget", "无法调用Python执行方法"));
        return false;
    }
    QTimer::singleShot(0, top, [host, code] { host->executePythonCode(code); });
    return true;
}

// --- interrupt ---------------------------------------------------------------

void NVRConsoleWidget::onInterruptRequested()
{
    if (m_evaluating)
        NVRExpressionEvaluator::requestInterrupt();
    appendColoredText(QStringLiteral("^C"), QColor(QStringLiteral("#ff6600")), 700);
    appendColoredText(QCoreApplication::translate("NVRConsoleWidget", "命令已中断"), QColor(QStringLiteral("#666666")), 400);
    m_input->clear();
    m_input->setFocus(Qt::OtherFocusReason);
}

// While a line runs the input is disabled; Ctrl+C anywhere in the window
// still reaches the running evaluation.
bool NVRConsoleWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (m_evaluating && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && (widget == this || isAncestorOf(widget) || widget == window())) {
                onInterruptRequested();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A line that ends before any event is let through was never seen running
// and never heard a key: the input is left as it is, and nobody is told.
void NVRConsoleWidget::setEvaluating(bool on)
{
    if (on == m_evaluating)
        return;
    m_evaluating = on;
    if (on || !m_busyShown)
        return;
    m_busyShown = false;
    m_input->setEnabled(true);
    qApp->removeEventFilter(this);
    Q_EMIT busyChanged(false);
}

// The first time a running line lets events through, the window shows it
// busy before any of them is delivered: the input is disabled and Ctrl+C
// anywhere in the window reaches the evaluation.
void NVRConsoleWidget::showBusy()
{
    if (!m_evaluating || m_busyShown)
        return;
    m_busyShown = true;
    // The disabled input would hand the focus to whatever comes next (an
    // editor); the output keeps it in this window, where Ctrl+C is heard.
    const bool hadFocus = m_input->hasFocus() || (window() && window()->focusWidget() == m_input);
    m_input->setEnabled(false);
    if (hadFocus)
        m_output->setFocus(Qt::OtherFocusReason);
    qApp->installEventFilter(this);
    Q_EMIT busyChanged(true);
}

// --- help and banner ---------------------------------------------------------

void NVRConsoleWidget::showHelp()
{
    appendColoredText(tr("Nuvrel 命令窗口帮助"), QColor(QStringLiteral("#0066cc")), 700);
    static const char* const lines[] = {
        "",
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "💡 基本语法:"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 变量赋值: a = 5, x = [1,2,3]"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 函数调用: y = sin(x), z = eig(A)"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 多返回值: [U,S,V] = svd(A)"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 矩阵创建: A = [1,2;3,4], B = zeros(3,3)"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 算术运算: c = a + b, D = A * B"),
        "",
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "🔧 支持的函数类别:"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 线性代数: eig, svd, qr, lu, det, inv, pinv, rank"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 统计分析: mean, std, var, median, min, max, sum"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 信号处理: fft, ifft, conv, filter, butter, welch"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 优化求解: minimize, fsolve, curvefit, linprog"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 数值积分: quad, trapz, ode45, dblquad"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   • 插值拟合: interp1, interp2, spline, griddata"),
        "",
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "📋 示例:"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   A = [1,2;3,4]              % 创建2x2矩阵"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   [U,S,V] = svd(A)           % 奇异值分解"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   b = A * [1;2]              % 矩阵乘法"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   x = linspace(0,2*pi,100)   % 创建向量"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   y = sin(x)                 % 函数计算"),
        "",
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "⚡ 内置命令:"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   help, ?     - 显示此帮助"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   clear, cls  - 清空控制台"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   version     - 版本信息"),
        QT_TRANSLATE_NOOP("NVRConsoleWidget", "   exit, quit  - 退出程序"),
        "",
    };
    for (const char* line : lines)
        appendOutput(tr(line));
}

void NVRConsoleWidget::showWelcomeMessage()
{
    QTextCursor cursor(m_output->document());
    cursor.movePosition(QTextCursor::End);
    auto insert = [&cursor](const QString& text, const QColor& color, int weight, bool italic) {
        QTextCharFormat format;
        format.setForeground(QBrush(color));
        format.setFontWeight(weight);
        format.setFontItalic(italic);
        cursor.insertText(text, format);
    };
    const QColor black(QStringLiteral("#000000"));
    insert(tr("Nuvrel Console v1.0.0\n"), QColor(QStringLiteral("#0066cc")), 700, false);
    insert(tr("欢迎使用 Nuvrel 数值计算环境\n"), QColor(QStringLiteral("#666666")), 400, true);
    insert(QStringLiteral("\n"), black, 400, false);
    const QString quickStart[] = {
        tr("💡 Quick Start:\n"),
        tr("   • Variable assignment: a = 5, x = [1,2,3]\n"),
        tr("   • Arithmetic operations: a + 3, x * 2\n"),
        tr("   • Plotting commands: plot([1,2,3,4], [1,4,2,3])\n"),
        tr("   • Matrix operations: eye(3), zeros(2,3)\n"),
        tr("   • Solve equation: A=rand(3), b=rand(3,1), A\\b \n"),
        tr("   • View help: help\n"),
    };
    for (const QString& line : quickStart)
        insert(line, black, 400, false);
    insert(QStringLiteral("\n"), black, 400, false);
    m_transcript->setParagraphOpen(true);
    m_blankLast = true;
    m_output->verticalScrollBar()->setValue(m_output->verticalScrollBar()->maximum());
}
