#include "ui/NVRConsoleWidget.h"

#include "ui/ConsoleLineEdit.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRWorkspaceViewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

struct NVRConsoleWidget::Engines
{
};

NVRConsoleWidget::NVRConsoleWidget(QWidget* parent)
    : QWidget(parent)
    , m_engines(std::make_unique<Engines>())
{
    buildLayout();
    showWelcome();
}

NVRConsoleWidget::~NVRConsoleWidget() = default;

void NVRConsoleWidget::buildLayout()
{
    m_mainLayout = new QVBoxLayout(this);
    m_outputContainer = new QWidget(this);
    auto* outLayout = new QVBoxLayout(m_outputContainer);
    m_output = new ConsoleOutputEdit(m_outputContainer);
    m_output->document()->setMaximumBlockCount(m_maxLines);
    outLayout->addWidget(m_output);
    m_inputBar = new QWidget(this);
    m_inputLayout = new QHBoxLayout(m_inputBar);
    m_promptLabel = new QLabel(m_prompt, m_inputBar);
    m_input = new ConsoleLineEdit(m_inputBar);
    m_inputLayout->addWidget(m_promptLabel);
    m_inputLayout->addWidget(m_input);
    m_mainLayout->addWidget(m_outputContainer, 1);
    m_mainLayout->addWidget(m_inputBar);
    connect(m_input, &ConsoleLineEdit::commandSubmitted, this, &NVRConsoleWidget::onCommandEntered);
    connect(m_input, &ConsoleLineEdit::interruptRequested, this, &NVRConsoleWidget::onInterruptRequested);
    connect(m_output, &QPlainTextEdit::textChanged, this, &NVRConsoleWidget::onOutputTextChanged);
}

void NVRConsoleWidget::showWelcome() {}

void NVRConsoleWidget::setWorkspace(NVRWorkspaceViewer* workspace) { m_workspace = workspace; }
NVRWorkspaceViewer* NVRConsoleWidget::workspace() const { return m_workspace; }
WorkspaceStore* NVRConsoleWidget::store() const { return nullptr; }
void NVRConsoleWidget::setHistoryWidget(NVRCommandHistoryWidget* history) { m_historyWidget = history; }
NVRCommandHistoryWidget* NVRConsoleWidget::historyWidget() const { return m_historyWidget; }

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

void NVRConsoleWidget::setAutoScroll(bool enabled) { m_autoScroll = enabled; }

void NVRConsoleWidget::appendOutput(const QString& text)
{
    m_output->appendPlainText(text);
    ++m_lineCount;
    m_output->verticalScrollBar()->setValue(m_output->verticalScrollBar()->maximum());
    Q_EMIT outputAppended(text);
}

void NVRConsoleWidget::appendColoredText(const QString& text, const QColor& color, int fontWeight)
{
    QTextCursor cursor = m_output->textCursor();
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    format.setFontWeight(fontWeight);
    cursor.insertText(text + QLatin1Char('\n'), format);
    m_output->verticalScrollBar()->setValue(m_output->verticalScrollBar()->maximum());
}

void NVRConsoleWidget::appendError(const QString& text)
{
    appendColoredText(text, QColor(QStringLiteral("#cc0000")), 700);
}

void NVRConsoleWidget::printValue(const NVRMatrixDouble&) {}

void NVRConsoleWidget::clearOutput()
{
    m_output->clear();
    m_lineCount = 0;
    showWelcome();
}

void NVRConsoleWidget::executeScriptLines(const QString&) {}
void NVRConsoleWidget::submitLine(const QString&) {}
QString NVRConsoleWidget::formatNumber(double value) const { return QString::number(value, 'g', 5); }
QString NVRConsoleWidget::formatMatrixInline(const NVRMatrixDouble&) const { return {}; }
QString NVRConsoleWidget::outputText() const { return m_output->toPlainText(); }
NVRExpressionEvaluator* NVRConsoleWidget::evaluator() const { return nullptr; }
QString NVRConsoleWidget::helpText() { return {}; }
QString NVRConsoleWidget::welcomeText() { return {}; }
void NVRConsoleWidget::onCommandEntered() {}
void NVRConsoleWidget::onOutputTextChanged() {}
void NVRConsoleWidget::onInterruptRequested() {}
void NVRConsoleWidget::routeLine(const QString&) {}
void NVRConsoleWidget::executeCommand(const QString&) {}
bool NVRConsoleWidget::isRegisteredCommand(const QString&) { return false; }
void NVRConsoleWidget::handleExpressionResult(const EvaluationResult&) {}

OutputSuppressionGuard::OutputSuppressionGuard(NVRConsoleWidget* console, bool value)
    : m_console(console)
{
    if (!console)
        return;
    m_saved = console->suppressOutput;
    if (value != m_saved) {
        console->suppressOutput = value;
        m_changed = true;
    }
}

OutputSuppressionGuard::~OutputSuppressionGuard()
{
    if (m_console && m_changed)
        m_console->suppressOutput = m_saved;
}
