#include "commands/session/ConsoleSession.h"
#include "commands/session/ScriptRunner.h"

#include "base/CommandUsageStats.h"
#include "base/DebugLog.h"
#include "builtins/strings/BuiltinConsole.h"
#include "commands/session/BlockRunner.h"
#include "commands/session/TypedBlock.h"
#include "commands/CommandRegistry.h"
#include "commands/OutputSuppressionGuard.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ResultPrinter.h"
#include "commands/session/StatementPaths.h"
#include "commands/session/TypedLineSplitter.h"
#include "core/EvaluatorScan.h"
#include "core/EvaluatorText.h"
#include "core/ExceptionText.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "language/MatlabSyntaxParser.h"
#include "python/MatlabToPythonTranslator.h"

#include <QRegularExpression>
#include <QCoreApplication>

// The evaluator objects each session owns.
struct ConsoleSession::Engines
{
    NVRExpressionEvaluator evaluator{nullptr};
    MatlabSyntaxParser syntaxParser;
    MatlabToPythonTranslator translator;
};

namespace {

// The command name of a statement: the text before its first '(' when that
// comes before any blank, else the text before the first blank. A statement
// that opens with a quoted text that closes has none: ' abc' is a string,
// while ' A and 'A (no closing quote) name the transpose command.
QString commandNameOf(const QString& text)
{
    if (text.startsWith(QLatin1Char('\'')) || text.startsWith(QLatin1Char('"'))) {
        if (EvaluatorScan::stringEnd(text, 0) >= 0)
            return QString();
    }
    const int p = text.indexOf(QLatin1Char('('));
    const int b = text.indexOf(QLatin1Char(' '));
    if (p >= 1 && (b < 0 || p < b))
        return text.left(p);
    if (b < 1)
        return text;
    return text.left(b);
}

// `name = value` assigns, also when name is a command (variables win).
bool assignsToName(const QString& text)
{
    return !EvaluatorText::splitAssignment(text).name.isEmpty();
}

bool hasCallSyntax(const QString& text)
{
    return text.indexOf(QLatin1Char('(')) >= 1 && text.contains(QLatin1Char(')'));
}

// name(args) with nothing after the closing parenthesis, or a command word.
bool isWholeCommandLine(const QString& rightSide, const QString& name)
{
    if (!rightSide.startsWith(name + QLatin1Char('(')))
        return true;
    const int close = EvaluatorScan::matchingClose(rightSide, name.size());
    if (close < 0)
        return true;
    return rightSide.mid(close + 1).trimmed().isEmpty();
}

bool isIndexingLine(const QString& line)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*\\s*\\([^)]*[:>\\[<0-9][^)]*\\)$"));
    return pattern.match(line.trimmed()).hasMatch();
}

class DepthScope
{
public:
    explicit DepthScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthScope() { --m_depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& m_depth;
};

// Warnings raised while a statement runs show in this session.
class WarnerScope
{
public:
    explicit WarnerScope(ResultPrinter& printer)
        : m_previous(BuiltinConsole::setWarner([&printer](const QString& text) { printer.showWarning(text); }))
    {
    }
    ~WarnerScope() { BuiltinConsole::setWarner(std::move(m_previous)); }
    WarnerScope(const WarnerScope&) = delete;
    WarnerScope& operator=(const WarnerScope&) = delete;

private:
    BuiltinConsole::Warner m_previous;
};

// One statement at a time across the program: while a session runs a line
// (its event-loop turns included) no other session starts one. The running
// session owns the interrupt flag and clears it when it starts and ends.
int g_runningSessions = 0;

class RunScope
{
public:
    explicit RunScope(bool& running) : m_running(running)
    {
        m_running = true;
        ++g_runningSessions;
        NVRExpressionEvaluator::clearInterrupt();
    }
    ~RunScope()
    {
        --g_runningSessions;
        m_running = false;
        NVRExpressionEvaluator::clearInterrupt();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    bool& m_running;
};

} // namespace

ConsoleSession::ConsoleSession(ConsoleDisplay* display)
    : m_display(display)
    , m_engines(std::make_unique<Engines>())
    , m_printer(std::make_unique<ResultPrinter>(this))
    , m_paths(std::make_unique<StatementPaths>(*this))
{
    // fprintf and disp print where the statement was typed; a final line
    // feed ends the paragraph.
    BuiltinConsole::attachPrinter(&m_engines->evaluator, [this](const QString& text) {
        appendOutput(text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text);
    });
}

ConsoleSession::~ConsoleSession()
{
    BuiltinConsole::detachPrinter(&m_engines->evaluator);
}

void ConsoleSession::setWorkspace(WorkspaceStore* store)
{
    m_store = store;
    m_engines->evaluator.setWorkspace(store);
}

// --- ConsoleOutput -------------------------------------------------------------

void ConsoleSession::appendOutput(const QString& text)
{
    m_display->appendOutput(text);
}

void ConsoleSession::appendColoredText(const QString& text, const QColor& color, int fontWeight)
{
    m_display->appendColoredText(text, color, fontWeight);
}

void ConsoleSession::appendError(const QString& text)
{
    ++m_errorCount;
    if (!m_catching.isEmpty()) {
        // The last text of a failing statement names the cause best.
        m_catching.last().message = text;
        m_catching.last().caught = true;
        return;
    }
    m_display->appendError(text);
}

void ConsoleSession::beginCatching()
{
    m_catching.append({m_errorCount, m_failedLine, QString(), false});
}

bool ConsoleSession::endCatching(QString* message)
{
    const Catching c = m_catching.takeLast();
    m_errorCount = c.errorsBefore;
    m_failedLine = c.failedLineBefore;
    *message = c.message;
    return c.caught;
}

void ConsoleSession::noteFailedLine(int line)
{
    if (m_failedLine == 0)
        m_failedLine = line;
}

void ConsoleSession::clearOutput()
{
    m_display->clearOutput();
}

void ConsoleSession::printValue(const NVRMatrixDouble& matrix)
{
    m_display->printValue(matrix);
}

WorkspaceStore* ConsoleSession::store() const
{
    return m_store;
}

NVRExpressionEvaluator* ConsoleSession::evaluator() const
{
    return &m_engines->evaluator;
}

bool ConsoleSession::outputSuppressed() const
{
    return m_suppressOutput;
}

void ConsoleSession::setOutputSuppressed(bool suppressed)
{
    m_suppressOutput = suppressed;
}

MatlabSyntaxParser& ConsoleSession::classifier() const
{
    return m_engines->syntaxParser;
}

MatlabToPythonTranslator* ConsoleSession::translator() const
{
    return &m_engines->translator;
}

ResultPrinter& ConsoleSession::printer() const
{
    return *m_printer;
}

// --- routing -------------------------------------------------------------------

QStringList ConsoleSession::splitTopLevelCommas(const QString& line)
{
    return TypedLineSplitter::split(line);
}

bool ConsoleSession::isAnyRunning()
{
    return g_runningSessions > 0;
}

bool ConsoleSession::refuseWhileRunning(const QString& text)
{
    if (!isAnyRunning())
        return false;
    m_display->statementStarted(text.trimmed());
    appendError(tr("Another statement is still running; wait for it to end or press Ctrl+C: %1").arg(text.trimmed()));
    return true;
}

void ConsoleSession::runTypedLine(const QString& text)
{
    if (refuseWhileRunning(text))
        return;
    RunScope running(m_running);
    runLineOfRun(text);
}

void ConsoleSession::runLineOfRun(const QString& text)
{
    QList<TypedBlock> blocks;
    QString error;
    if (!TypedBlockParser::parse(text, &blocks, &error)) {
        m_display->statementStarted(text.trimmed());
        appendError(error);
        return;
    }
    BlockRunner runner(*this);
    m_returned = false;
    m_failedLine = 0;
    for (const TypedBlock& block : blocks) {
        if (NVRExpressionEvaluator::isInterruptRequested())
            break;
        if (block.kind == TypedBlock::Kind::Statement) {
            const int errorsBefore = m_errorCount;
            executeStatement(block.statement.text + (block.statement.suppressed ? QStringLiteral(";") : QString()));
            if (m_errorCount != errorsBefore)
                noteFailedLine(block.statement.line);
            continue;
        }
        if (m_display->lineCount() > 0)
            appendOutput(QString());
        m_display->statementStarted(block.source);
        const BlockRunner::Flow flow = runner.run(block);
        m_returned = flow == BlockRunner::Flow::Return;
        if (flow != BlockRunner::Flow::Next)
            break;
    }
    m_interrupted = NVRExpressionEvaluator::isInterruptRequested();
}

bool ConsoleSession::isRegisteredCommand(const QString& name)
{
    auto it = m_commandCache.constFind(name);
    if (it != m_commandCache.constEnd())
        return it.value();
    const bool known = CommandRegistry::instance().hasCommand(name);
    m_commandCache.insert(name, known);
    return known;
}

void ConsoleSession::recordUse(const QString& name, UsageRoute route)
{
    CommandUsageStats::instance().record(name, route, true);
}

ConsoleSession::CommandRun ConsoleSession::runCommand(const QString& name, const QString& line)
{
    const QString key = name + QLatin1Char('\n') + line;
    if (m_failedCommands.contains(key))
        return CommandRun::Failed;
    std::unique_ptr<ICommand> command = CommandRegistry::instance().createCommand(name);
    if (!command)
        return CommandRun::NotCreated;
    if (command->execute(line, this))
        return CommandRun::Succeeded;
    m_failedCommands.insert(key);
    return CommandRun::Failed;
}

void ConsoleSession::reportFailedRun(CommandRun run)
{
    if (run == CommandRun::Failed) {
        ++m_errorCount;
        m_display->statementFailed();
    }
}

void ConsoleSession::executeCommand(const QString& line)
{
    // A line from outside (a history double-click, an editor run) holds the
    // program's one running statement like a typed line does; a generated
    // line of a running statement runs inside it.
    if (m_commandDepth > 0) {
        executeStatement(line);
        return;
    }
    if (refuseWhileRunning(line))
        return;
    RunScope running(m_running);
    executeStatement(line);
}

void ConsoleSession::executeStatement(const QString& line)
{
    QString trimmed = line.trimmed();
    if (trimmed.endsWith(QLatin1Char(';')))
        trimmed = trimmed.chopped(1).trimmed();
    if (m_display->lineCount() > 0)
        appendOutput(QString());
    // The history keeps the statement as typed, its ";" included.
    if (!trimmed.isEmpty())
        m_display->statementStarted(line.trimmed());
    runStatement(line);
}

bool ConsoleSession::runStatement(const QString& line)
{
    const int errorsBefore = m_errorCount;
    QString trimmed = line.trimmed();
    bool suppress = false;
    if (!trimmed.isEmpty() && trimmed.endsWith(QLatin1Char(';'))) {
        trimmed.chop(1);
        trimmed = trimmed.trimmed();
        suppress = true;
    }
    OutputSuppressionGuard guard(this, suppress);
    if (m_commandDepth == 0)
        m_failedCommands.clear();
    DepthScope depth(m_commandDepth);
    WarnerScope warnings(*m_printer);
    try {
        if (!showBareVariable(trimmed) && !runPlainCommand(trimmed))
            executeMatlabCommand(trimmed);
    } catch (const std::exception& e) {
        appendError(QCoreApplication::translate("ConsoleSession", "Command execution error: %1").arg(ExceptionText::of(e)));
    } catch (...) {
        appendError(QCoreApplication::translate("ConsoleSession", "Unknown error occurred during command execution"));
    }
    return m_errorCount == errorsBefore;
}

// A bare variable name prints under its own name and leaves "ans" alone.
bool ConsoleSession::showBareVariable(const QString& trimmed)
{
    if (!m_store || !EvaluatorScan::isIdentifier(trimmed) || !m_store->hasVariable(trimmed))
        return false;
    m_printer->showVariable(trimmed);
    return true;
}

// A statement that is a registered command as a whole (eye(3), disp hello),
// not an assignment. True when the command took it.
bool ConsoleSession::runPlainCommand(const QString& trimmed)
{
    const bool isAssignment = trimmed.contains(QLatin1Char('=')) && !trimmed.contains(QLatin1String("=="));
    if (isAssignment)
        return false;
    const QString name = commandNameOf(trimmed);
    if (!isRegisteredCommand(name) || !isWholeCommandLine(trimmed, name))
        return false;
    const CommandRun run = runCommand(name, trimmed);
    reportFailedRun(run);
    return run != CommandRun::NotCreated;
}

void ConsoleSession::executeMatlabCommand(const QString& line)
{
    DebugLog::write(QStringLiteral("【CONSOLE】executeMatlabCommand: %1").arg(line));
    try {
        static const QRegularExpression ops(QStringLiteral("[+\\-*/^]"));
        const bool hasOperator = line.contains(ops);
        const QString name = commandNameOf(line);
        if (isRegisteredCommand(name) && !hasOperator && !hasCallSyntax(line) && !assignsToName(line)) {
            recordUse(name, UsageRoute::Command);
            const CommandRun run = runCommand(name, line);
            reportFailedRun(run);
            if (run != CommandRun::NotCreated)
                return;
        }
    } catch (const std::exception& e) {
        appendError(QCoreApplication::translate("ConsoleSession", "MATLAB command execution error: %1").arg(ExceptionText::of(e)));
        return;
    } catch (...) {
        appendError(QCoreApplication::translate("ConsoleSession", "Unknown error occurred during MATLAB command execution"));
        return;
    }

    if (isIndexingLine(line)) {
        DebugLog::write(QStringLiteral("【CONSOLE】index pattern, text evaluator: %1").arg(line));
        const EvaluationResult r = m_engines->evaluator.evaluate(line);
        if (r.status == Success) {
            m_printer->handleExpressionResult(r);
            return;
        }
        DebugLog::write(QStringLiteral("【CONSOLE】index status: %1 %2").arg(r.status).arg(r.errorMessage));
    }
    dispatchClassified(line);
}

void ConsoleSession::dispatchClassified(const QString& line)
{
    ParseResult parsed;
    try {
        parsed = m_engines->syntaxParser.parse(line);
    } catch (const std::exception& e) {
        appendError(QCoreApplication::translate("ConsoleSession", "MATLAB syntax parsing error: %1").arg(ExceptionText::of(e)));
        return;
    } catch (...) {
        appendError(QCoreApplication::translate("ConsoleSession", "Unknown error occurred during MATLAB syntax parsing"));
        return;
    }
    if (!parsed.valid) {
        routeInvalidLine(line, parsed.errorMessage);
        return;
    }
    switch (parsed.kind) {
    case ParseResult::Assignment: m_paths->executeAssignment(line, parsed); break;
    case ParseResult::MultiAssignment: m_paths->executeMultiOutputAssignment(line); break;
    case ParseResult::FunctionCall: m_paths->executeFunctionCall(line); break;
    case ParseResult::MatrixLiteral: m_paths->executeMatrixLiteral(line); break;
    case ParseResult::Expression: m_paths->evaluateArithmetic(line); break;
    case ParseResult::Transpose: {
        // The operator's command never shadows the evaluator: the text
        // evaluator computes the transpose; the command is asked only when
        // the evaluator cannot.
        const EvaluationResult r = m_engines->evaluator.evaluate(line);
        if (r.status == Success) {
            m_printer->handleExpressionResult(r);
            break;
        }
        const QString commandLine = m_engines->syntaxParser.toCommandLine(parsed);
        const QString op = QStringLiteral("'");
        if (!commandLine.isEmpty() && CommandRegistry::instance().hasCommand(op)
            && runCommand(op, commandLine) == CommandRun::Succeeded)
            break;
        appendError(r.errorMessage.isEmpty() ? tr("Failed to execute transpose operation") : r.errorMessage);
        break;
    }
    default:
        appendError(tr("Unsupported expression type"));
    }
}

void ConsoleSession::routeInvalidLine(const QString& line, const QString& parseError)
{
    const QString lower = line.trimmed().toLower();
    if (lower == QLatin1String("help")) {
        m_display->showHelp();
        return;
    }
    if (lower == QLatin1String("clear") || lower == QLatin1String("cls")) {
        clearOutput();
        return;
    }
    if (lower == QLatin1String("version")) {
        appendOutput(tr("Nuvrel v1.0.0 - 桌面数值计算环境"));
        appendOutput(tr("© Nuvrel 开发者"));
        return;
    }
    if (lower == QLatin1String("exit") || lower == QLatin1String("quit")) {
        appendOutput(tr("Exiting..."));
        QCoreApplication::quit();
        return;
    }
    const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.size() > 1 && isRegisteredCommand(words.first()) && !assignsToName(line)) {
        recordUse(words.first(), UsageRoute::Command);
        const CommandRun run = runCommand(words.first(), line);
        reportFailedRun(run);
        if (run != CommandRun::NotCreated)
            return;
    }
    recordUse(words.value(0), UsageRoute::TextEvaluator);
    DebugLog::write(QStringLiteral("【CONSOLE】调用表达式求值器: %1").arg(line));
    const EvaluationResult r = m_engines->evaluator.evaluate(line);
    DebugLog::write(QStringLiteral("【CONSOLE】求值结果 - status: %1 %2").arg(r.status).arg(r.errorMessage));
    if (r.status == Success) {
        m_printer->handleExpressionResult(r);
        return;
    }
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        appendError(r.errorMessage);
        return;
    }
    const QString name = commandNameOf(line);
    if (isRegisteredCommand(name) && !hasCallSyntax(line) && !assignsToName(line)) {
        recordUse(name, UsageRoute::Command);
        if (runCommand(name, line) != CommandRun::NotCreated)
            return;
    }
    // An unknown name is no syntax error: the evaluator's text names it.
    if (r.errorMessage.startsWith(NVRExpressionEvaluator::undefinedMessage(QString()).section(QLatin1Char('\''), 0, 0))
        || EvaluatorScan::firstNonAsciiOutsideQuotes(line) >= 0) {
        appendError(r.errorMessage);
        return;
    }
    appendError(tr("Syntax error: %1").arg(parseError.isEmpty() ? line : parseError));
    appendOutput(tr("提示: 输入 'help' 查看语法帮助"));
}

void ConsoleSession::runScript(const QString& script, const QString& source)
{
    const QString trimmed = script.trimmed();
    if (trimmed.isEmpty() || refuseWhileRunning(trimmed))
        return;
    RunScope running(m_running);
    if (!source.isEmpty()) {
        ScriptRunner::run(*this, script, source);
        return;
    }
    appendOutput(QCoreApplication::translate("ConsoleSession", "====执行历史命令=========="));
    appendOutput(QStringLiteral(">> ") + script);
    appendOutput(QString());
    ScriptRunner::run(*this, script, QString());
    appendOutput(QCoreApplication::translate("ConsoleSession", "====历史脚本执行完成 =========="));
    appendOutput(QString());
}
