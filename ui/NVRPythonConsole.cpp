/*
 * Takes Python statements from an input line, runs them in an executor and shows input, output and
 * errors as coloured text in one document. A submitted line is echoed with the current counter and
 * handed over with handlers tied to a request number; the end of that run starts the next queued
 * line or frees the console. m_busy decides whether a new line runs at once or waits, and
 * m_runningRequest names the run being waited for, 0 for none. Without an executor a command is
 * echoed and answered with an error text.
 */
#include "ui/NVRPythonConsole.h"

#include "python/NVRPythonExecutor.h"
#include "ui/PythonLineEdit.h"
#include "ui/PythonOutputEdit.h"
#include "ui/UiServices.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
const QColor kBlue(QStringLiteral("#0066cc"));
const QColor kText(QStringLiteral("#2e3436"));
const QColor kRed(QStringLiteral("#cc0000"));
}

NVRPythonConsole::NVRPythonConsole(QWidget* parent)
    : QWidget(parent)
{
    setupUI();
}

NVRPythonConsole::~NVRPythonConsole() = default;

void NVRPythonConsole::setupUI()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("NVRPythonConsole {    background-color: #f0f5ff;    border: 1px solid #b3d9ff;}"));

    m_outputContainer = new QWidget(this);
    auto* outLayout = new QVBoxLayout(m_outputContainer);
    outLayout->setSpacing(0);
    outLayout->setContentsMargins(5, 5, 5, 5);
    m_output = new PythonOutputEdit(m_outputContainer);
    outLayout->addWidget(m_output);

    m_inputBar = new QWidget(this);
    m_inputLayout = new QHBoxLayout(m_inputBar);
    m_inputLayout->setSpacing(5);
    m_inputLayout->setContentsMargins(5, 2, 5, 2);
    m_promptLabel = new QLabel(m_currentPrompt, m_inputBar);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    font.setWeight(QFont::Bold);
    m_promptLabel->setFont(font);
    m_promptLabel->setStyleSheet(QStringLiteral("QLabel { color: #0066cc; }"));
    m_promptLabel->setMinimumWidth(50);
    m_input = new PythonLineEdit(m_inputBar);
    m_inputLayout->addWidget(m_promptLabel, 0);
    m_inputLayout->addWidget(m_input, 0);

    m_mainLayout->addWidget(m_outputContainer, 1);
    m_mainLayout->addWidget(m_inputBar, 0);

    // Direct connections run the slot inside the emit, so onCommandEntered() reads the input's
    // text and buffer while the submit signal is still being sent.
    connect(m_input, &PythonLineEdit::commandSubmitted, this, &NVRPythonConsole::onCommandEntered,
            Qt::DirectConnection);
    connect(m_input, &PythonLineEdit::interruptRequested, this, &NVRPythonConsole::onInterruptRequested,
            Qt::DirectConnection);
    connect(m_input, &PythonLineEdit::multiLineChanged, this, &NVRPythonConsole::onMultiLineChanged,
            Qt::DirectConnection);
    connect(m_output, &QPlainTextEdit::textChanged, this, &NVRPythonConsole::onOutputTextChanged,
            Qt::DirectConnection);

    m_input->setFocus();
    appendText(tr("Python Console (Nuvrel)\n"), kBlue, 700);
    appendText(tr("Type Python commands directly. Press Ctrl+C to interrupt.\n"), QColor(0x66, 0x66, 0x66),
               400);
    updatePrompt();
}

// Starts afresh with the new executor: waiting lines are dropped and the console is free at once.
// A run begun earlier may still end later; its number is at least 1 and so never equals the 0 set
// here, which keeps onExecutionFinished() from taking it for the current run.
void NVRPythonConsole::setPythonExecutor(NVRPythonExecutor* executor)
{
    if (m_executor)
        disconnect(m_executor, nullptr, this, nullptr);
    m_executor = executor;
    m_queue.clear();
    m_runningRequest = 0;
    setBusy(false);
    if (executor)
        connect(executor, &NVRPythonExecutor::executionStarted, this, &NVRPythonConsole::onExecutionStarted);
}

QString NVRPythonConsole::promptText() const
{
    return m_promptLabel->text();
}

QString NVRPythonConsole::outputText() const
{
    return m_output->toPlainText();
}

// Blank input only redraws the prompt and emits nothing. Any other text is announced by
// pythonCommandEntered, even when it is just queued or there is no executor. A queued line is not
// echoed here but when its turn comes, so that the output of the running code stays above it.
void NVRPythonConsole::onCommandEntered()
{
    const QString text = m_input->isMultiLineMode() ? m_input->multiLineBuffer() : m_input->text();
    if (text.trimmed().isEmpty()) {
        updatePrompt();
        return;
    }
    if (m_executor && m_busy) {
        // Typed ahead, as into a terminal: it runs when the running code ends.
        m_queue << text;
    } else {
        echo(text);
        if (!m_executor) {
            appendText(tr("Python executor not available\n"), kRed, 700);
            updatePrompt();
        } else {
            runCode(text);
        }
    }
    Q_EMIT pythonCommandEntered(text);
}

void NVRPythonConsole::echo(const QString& text)
{
    appendText(QStringLiteral("In [%1]: ").arg(m_executionCounter), kBlue, 700);
    appendText(text + QLatin1Char('\n'), kText, 400);
}

// Emits only on a real change: while queued lines follow one another the flag stays true, and
// listeners get one true at the start and one false at the end.
void NVRPythonConsole::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged(busy);
}

// Each run has handlers of its own, so output of other users of the executor
// never lands here, and the console is busy for every run it starts.
void NVRPythonConsole::runCode(const QString& code)
{
    UiServices::debugLog(QStringLiteral("NVRPythonConsole: Executing Python code: %1").arg(code));
    const quint64 request = ++m_nextRequest;
    PythonRequestHandlers handlers;
    handlers.context = this;
    handlers.hasContext = true;
    handlers.output = [this](const QString& line) { onPythonOutput(line); };
    handlers.error = [this](const QString& line) { onPythonError(line); };
    handlers.finished = [this, request](int) { onExecutionFinished(request); };
    // Number and busy flag are set before the submission, so that a handler called during it
    // already finds this run as the current one.
    m_runningRequest = request;
    setBusy(true);
    // A result of 0 means that nothing was started, so the console is freed here. The second test
    // leaves the state alone if the run has already ended or another has taken its place during
    // the call.
    if (m_executor->submitConsoleCode(code, handlers) == 0 && m_runningRequest == request) {
        m_runningRequest = 0;
        setBusy(false);
        updatePrompt();
    }
}

// The signal tells of any run of the executor; it marks the console busy only while a run of its
// own is pending.
void NVRPythonConsole::onExecutionStarted()
{
    if (m_runningRequest != 0)
        setBusy(true);
}

// The counter goes up for a late end too, before the number is checked. If In [1] ends while a
// line waits, the counter becomes 2, the line is echoed as In [2] and runs, and busy stays true
// throughout.
void NVRPythonConsole::onExecutionFinished(quint64 request)
{
    ++m_executionCounter;
    if (request != m_runningRequest)
        return;
    m_runningRequest = 0;
    m_currentPrompt = QStringLiteral(">>> ");
    if (!m_queue.isEmpty() && m_executor) {
        const QString next = m_queue.takeFirst();
        echo(next);
        runCode(next);
        return;
    }
    setBusy(false);
    updatePrompt();
}

void NVRPythonConsole::onOutputTextChanged()
{
}

// The interrupted code reports KeyboardInterrupt itself when it ends; what
// was typed ahead is dropped, as a terminal drops it on Ctrl+C.
void NVRPythonConsole::onInterruptRequested()
{
    if (!m_executor || !m_busy)
        return;
    m_queue.clear();
    // With an idle executor there is no code to interrupt, so the console frees itself instead of
    // waiting for an end.
    if (!m_executor->isBusy()) {
        m_runningRequest = 0;
        setBusy(false);
        updatePrompt();
        return;
    }
    m_executor->requestInterrupt();
}

void NVRPythonConsole::onMultiLineChanged(bool)
{
    updatePrompt();
}

void NVRPythonConsole::updatePrompt()
{
    if (m_promptLabel)
        m_promptLabel->setText(m_input && m_input->isMultiLineMode() ? QStringLiteral("... ") : m_currentPrompt);
}

// Each received line is shown as a line of its own.
static QString asLine(const QString& text)
{
    // A closing carriage return counts as a line end, because appendText() turns it into a line
    // feed; adding another would leave an empty line.
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        return text;
    return text + QLatin1Char('\n');
}

void NVRPythonConsole::onPythonOutput(const QString& output)
{
    // Output made only of spaces or line ends is not shown.
    if (!output.trimmed().isEmpty())
        appendText(asLine(output), kText, 400);
}

void NVRPythonConsole::onPythonError(const QString& error)
{
    if (!error.trimmed().isEmpty())
        appendText(asLine(error), kRed, 700);
}

// Writes through a cursor of its own at the end of the document, so the place or selection the
// user has in the view does not decide where text lands.
void NVRPythonConsole::appendText(const QString& text, const QColor& color, int weight)
{
    if (!m_output)
        return;
    QTextCursor cursor(m_output->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    format.setFontWeight(weight);
    // A carriage return would only start a new paragraph; drop it before the
    // line feed so CR LF lines do not show an empty line after them.
    QString clean = text;
    clean.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    clean.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    cursor.insertText(clean, format);
    // The count is of calls, not of lines. Call 1001 selects 1001 - 1000 = 1 step down from the
    // top, removes it and sets the count back to 1000, so each later call removes one step again.
    if (++m_textCount > m_maxTexts) {
        QTextCursor top(m_output->document());
        top.movePosition(QTextCursor::Start);
        top.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, m_textCount - m_maxTexts);
        top.removeSelectedText();
        m_textCount = m_maxTexts;
    }
    if (m_autoScroll)
        m_output->verticalScrollBar()->setValue(m_output->verticalScrollBar()->maximum());
    // Listeners get the text as it was passed in, with its carriage returns.
    Q_EMIT outputAppended(text);
}

// Null before an executor is set and again once it is destroyed, since m_executor is a QPointer.
NVRPythonExecutor* NVRPythonConsole::pythonExecutor() const
{
    return m_executor;
}
