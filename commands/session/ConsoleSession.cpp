#include "commands/session/ConsoleSession.h"
#include "commands/session/ScriptRunner.h"

#include "base/CommandUsageStats.h"
#include "base/DebugLog.h"
#include "builtins/strings/BuiltinConsole.h"
#include "commands/CommandFunctionCall.h"
#include "commands/CommandRegistry.h"
#include "commands/OutputSuppressionGuard.h"
#include "commands/plots/PlotSeries.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/PlainRefusal.h"
#include "core/SyntaxReader.h"
#include "commands/session/ResultPrinter.h"
#include "commands/session/SessionBlockRoute.h"
#include "commands/session/StatementPaths.h"
#include "core/BlasThreads.h"
#include "core/BlockRunner.h"
#include "core/SyntaxNames.h"
#include "core/ExceptionText.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"
#include "core/VectorRegisters.h"
#include "core/WorkspaceStore.h"
#include "core/BuiltinTable.h"
#include "commands/ArgumentSplitter.h"
#include "language/LineShape.h"
#include "python/MatlabToPythonTranslator.h"

#include <QCoreApplication>

#include <optional>
#include <utility>

// The evaluator objects each session owns.
struct ConsoleSession::Engines
{
    NVRExpressionEvaluator evaluator{nullptr};
    MatlabToPythonTranslator translator;
};

namespace {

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

// The session is the statement printer while it runs a line.
class PrinterScope
{
public:
    explicit PrinterScope(BuiltinConsole::Printer printer)
        : m_outer(BuiltinConsole::exchangeStatementPrinter(std::move(printer)))
    {
    }
    ~PrinterScope() { BuiltinConsole::exchangeStatementPrinter(std::move(m_outer)); }
    PrinterScope(const PrinterScope&) = delete;
    PrinterScope& operator=(const PrinterScope&) = delete;

private:
    BuiltinConsole::Printer m_outer;
};

} // namespace

ConsoleSession::ConsoleSession(ConsoleDisplay* display)
    : m_display(display)
    , m_engines(std::make_unique<Engines>())
    , m_printer(std::make_unique<ResultPrinter>(this))
    , m_paths(std::make_unique<StatementPaths>(*this))
{
    // fprintf and disp print where the statement was typed, exactly their
    // text: a line feed ends a paragraph, text without one stays open.
    BuiltinConsole::attachPrinter(&m_engines->evaluator, [this](const QString& text) { printText(text); });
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
    startOwnLine();
    m_display->appendOutput(text);
}

void ConsoleSession::appendColoredText(const QString& text, const QColor& color, int fontWeight)
{
    startOwnLine();
    m_display->appendColoredText(text, color, fontWeight);
}

void ConsoleSession::appendError(const QString& text)
{
    ++m_errorCount;
    if (!m_catching.isEmpty()) {
        // The last text of a failing statement names the cause best; an
        // error caught shows nothing, so printed text goes on.
        m_catching.last().message = text;
        m_catching.last().caught = true;
        return;
    }
    startOwnLine();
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
    if (m_failedLine == 0)
        m_failedStatement.clear();
    *message = c.message;
    return c.caught;
}

void ConsoleSession::noteFailedLine(int line, const QString& statement)
{
    if (m_failedLine != 0)
        return;
    m_failedLine = line;
    m_failedStatement = statement;
}

void ConsoleSession::clearOutput()
{
    endOpenLine();
    m_separatorDue = false;
    m_afterPrinted = false;
    m_display->clearOutput();
}

void ConsoleSession::printValue(const NVRMatrixDouble& matrix)
{
    startOwnLine();
    m_display->printValue(matrix);
}

// Printed text goes on where the last print stopped; no blank line ever
// follows it, so the separator is due only before the first print of a
// statement that follows other output.
void ConsoleSession::printText(const QString& text)
{
    if (text.isEmpty())
        return;
    writeSeparator();
    m_display->appendPrinted(text);
    m_afterPrinted = true;
    m_lineOpen = !text.endsWith(QLatin1Char('\n'));
}

void ConsoleSession::endOpenLine()
{
    if (!m_lineOpen)
        return;
    m_lineOpen = false;
    m_display->endPrintedLine();
}

// Results, messages and errors stand on lines of their own.
void ConsoleSession::startOwnLine()
{
    endOpenLine();
    writeSeparator();
    m_afterPrinted = false;
}

void ConsoleSession::beginRun()
{
    m_afterPrinted = false;
}

// The prompt starts a new line after the run; what the run printed last is
// kept, so the window adds no blank line after printed text.
void ConsoleSession::endRun()
{
    endOpenLine();
    m_separatorDue = false;
}

bool ConsoleSession::separatesNextStatement() const
{
    return m_display->lineCount() > 0 && !m_afterPrinted && !m_display->endsWithBlankLine();
}

void ConsoleSession::writeSeparator()
{
    if (!m_separatorDue)
        return;
    m_separatorDue = false;
    m_display->appendOutput(QString());
}

int ConsoleSession::displayWidth() const
{
    return m_display->displayWidth();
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

MatlabToPythonTranslator* ConsoleSession::translator() const
{
    return &m_engines->translator;
}

ResultPrinter& ConsoleSession::printer() const
{
    return *m_printer;
}

// --- routing -------------------------------------------------------------------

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
    beginRun();
    if (refuseWhileRunning(text))
        return;
    // A block typed over several lines runs whole once its last 'end' is in.
    QString line = text;
    if (!m_openBlock.isEmpty() || TypedBlockParser::awaitsEnd(text)) {
        m_openBlock += m_openBlock.isEmpty() ? text : QLatin1Char('\n') + text;
        if (TypedBlockParser::awaitsEnd(m_openBlock))
            return;
        line = std::exchange(m_openBlock, QString());
    }
    RunScope running(m_running);
    runLineOfRun(line);
    endRun();
}

void ConsoleSession::runLineOfRun(const QString& text)
{
    BlasThreads::fitToLoad();
    // Evaluators made for one call during the line print here too.
    const PrinterScope printing([this](const QString& t) { printText(t); });
    QList<TypedBlock> blocks;
    QString error;
    if (!TypedBlockParser::parse(text, &blocks, &error)) {
        m_display->statementStarted(text.trimmed());
        appendError(error);
        return;
    }
    SessionBlockRoute route(*this);
    BlockRunner runner(route);
    m_returned = false;
    m_failedLine = 0;
    m_failedStatement.clear();
    for (const TypedBlock& block : blocks) {
        if (NVRExpressionEvaluator::isInterruptRequested())
            break;
        if (block.kind == TypedBlock::Kind::Statement) {
            const int errorsBefore = m_errorCount;
            executeTypedStatement(block.statement);
            // An error ends the statement list it occurs in.
            if (m_errorCount != errorsBefore) {
                noteFailedLine(block.statement.line, block.statement.text);
                break;
            }
            continue;
        }
        m_separatorDue = separatesNextStatement();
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

// The arguments of `name(a, b)` as typed, from the reader; none when the
// line is no call.
QList<QString> ConsoleSession::typedArguments(const QString& line)
{
    const SyntaxReading call = SyntaxReader::readCallWords(line);
    QList<QString> out;
    if (!call.ok())
        return out;
    for (const int w : call.tree.children(call.tree.root()))
        out << call.tree.text(w).toString();
    return out;
}

ConsoleSession::CommandRun ConsoleSession::runCommand(const QString& name, const QString& line, bool call)
{
    const QString key = name + QLatin1Char('\n') + line;
    if (m_failedCommands.contains(key))
        return CommandRun::Failed;
    std::unique_ptr<ICommand> command = CommandRegistry::instance().createCommand(name);
    if (!command)
        return CommandRun::NotCreated;
    bool succeeded = false;
    // The words of a statement of the reader's tree come from its node.
    std::optional<ArgumentSplitter::StatementScope> words;
    if (runsTypedNode(line) && m_node->node >= 0)
        words.emplace(*m_node->tree, m_node->node, line);
    if (!(call && CommandFunctionCall::runTyped(*command, name, typedArguments(line), line, m_engines->evaluator, this,
                                                &succeeded)))
        succeeded = command->execute(line, this);
    if (succeeded)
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
    const PrinterScope printing([this](const QString& t) { printText(t); });
    beginRun();
    executeStatement(line);
    endRun();
}

void ConsoleSession::executeStatement(const QString& line)
{
    QString trimmed = line.trimmed();
    if (trimmed.endsWith(QLatin1Char(';')))
        trimmed = trimmed.chopped(1).trimmed();
    // Statements of a line are set apart, except after printed text; one
    // that writes nothing leaves no blank line.
    m_separatorDue = separatesNextStatement();
    // The history keeps the statement as typed, its ";" included.
    if (!trimmed.isEmpty() && m_display->recordsStatements())
        m_display->statementStarted(line.trimmed());
    runStatement(line);
}

// As executeStatement of the text with its ";" when `suppressed`, without
// putting the ";" on and taking it off again.
void ConsoleSession::executeTypedStatement(const TypedStatement& statement)
{
    const QString& text = statement.text;
    const bool suppressed = statement.suppressed;
    const QString trimmed = text.trimmed();
    QStringView body(trimmed);
    if (!suppressed && body.endsWith(QLatin1Char(';')))
        body = body.chopped(1).trimmed();
    m_separatorDue = separatesNextStatement();
    if (!body.isEmpty() && m_display->recordsStatements())
        m_display->statementStarted(suppressed ? (text + QLatin1Char(';')).trimmed() : trimmed);
    runFromNode(statement, suppressed ? trimmed : text);
}

bool ConsoleSession::runStatement(const TypedStatement& statement)
{
    return runFromNode(statement, statement.text);
}

bool ConsoleSession::runFromNode(const TypedStatement& statement, const QString& line)
{
    // The statement runs one command level down.
    const TypedStatement* outer = std::exchange(m_node, &statement);
    const int outerDepth = std::exchange(m_nodeDepth, m_commandDepth + 1);
    const bool ok = runStatement(line, statement.suppressed);
    m_node = outer;
    m_nodeDepth = outerDepth;
    return ok;
}

bool ConsoleSession::runStatement(const QString& line, bool suppressed)
{
    // Whatever ran before (an event, a library's wide kernel) may have left
    // the wide registers in use, which slows every scalar loop below.
    VectorRegisters::clearUpperHalves();
    const int errorsBefore = m_errorCount;
    QString trimmed = line.trimmed();
    bool suppress = suppressed;
    if (!suppressed && trimmed.endsWith(QLatin1Char(';'))) {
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
        // The shape is read once and decides every route below.
        // A statement of the reader's tree is routed from its node.
        const LineShape::Reading shape = runsTypedNode(trimmed) && m_node->node >= 0
                                             ? LineShape::of(*m_node->tree, m_node->node)
                                             : LineShape::read(trimmed);
        const QString call = builtinCallOf(shape);
        if (!call.isEmpty())
            runExpression(call, LineShape::read(call));
        else if (!showBareVariable(trimmed) && !showElapsedTime(trimmed) && !runCommandShaped(trimmed, shape))
            runExpression(trimmed, shape);
    } catch (const std::exception& e) {
        appendError(ExceptionText::failureText(QCoreApplication::translate("ConsoleSession", "Command execution error: %1"), e));
    } catch (...) {
        appendError(QCoreApplication::translate("ConsoleSession", "Unknown error occurred during command execution"));
    }
    return m_errorCount == errorsBefore;
}

// A bare variable name prints under its own name and leaves "ans" alone.
bool ConsoleSession::showBareVariable(const QString& trimmed)
{
    if (!m_store || !SyntaxNames::isName(trimmed) || !m_store->hasVariable(trimmed))
        return false;
    m_printer->showVariable(trimmed);
    return true;
}

// A bare tic or toc asks for no output: tic starts the stopwatch silently,
// toc prints the time since tic in words (even after ";"); neither writes
// "ans". t = toc stores the number.
bool ConsoleSession::showElapsedTime(const QString& trimmed)
{
    QStringView word(trimmed);
    if (word.endsWith(QLatin1String("()")))
        word.chop(2);
    if (word != QLatin1String("tic") && word != QLatin1String("toc"))
        return false;
    const QString name = word.toString();
    if (m_store && m_store->hasVariable(name))
        return false;
    const EvaluationResult r = m_engines->evaluator.evaluate(name);
    double seconds = 0.0;
    if (r.status != Success || !r.toDouble(&seconds)) {
        appendError(r.errorMessage);
        return true;
    }
    if (name == QLatin1String("toc"))
        appendOutput(tr("Elapsed time is %1 seconds.").arg(QString::number(seconds, 'f', 6)));
    return true;
}

bool ConsoleSession::isBuiltinName(const QString& name)
{
    const BuiltinTable& table = BuiltinTable::instance();
    const BuiltinTable::Entry* entry = table.find(name);
    return (entry && (entry->isSet() || entry->signal)) || table.findFallback(name);
}

bool ConsoleSession::drawsWhenBare(const QString& name)
{
    const QString lower = name.toLower();
    return PlotSeries::isDrawingCommand(lower) && isBuiltinName(lower)
           && CommandRegistry::instance().hasCommand(lower);
}

// disp and fprintf in command syntax print their words as texts
// (`disp hello` is disp('hello')), in the stream of the other printed text.
bool ConsoleSession::printsItsWords(const QString& name)
{
    return name == QLatin1String("disp") || name == QLatin1String("fprintf");
}

// The call of the command's words as quoted texts; a quoted word stays as it is.
QString ConsoleSession::textCall(const LineShape::Reading& shape)
{
    QStringList texts;
    for (const QString& word : shape.words) {
        if (word.size() >= 2 && word.startsWith(QLatin1Char('\'')) && word.endsWith(QLatin1Char('\'')))
            texts << word;
        else
            texts << QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    return shape.name + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Command syntax of a built-in's name whose words are all values is that
// call (`eye 3`, `diag [1 2] 1`): one answer however the line is typed. A
// drawing command draws instead (`hist [1 2 2 3]`).
QString ConsoleSession::builtinCallOf(const LineShape::Reading& shape) const
{
    if (shape.kind != LineShape::Kind::Command || !isBuiltinName(shape.name) || drawsWhenBare(shape.name)
        || (m_store && m_store->hasVariable(shape.name)))
        return QString();
    if (printsItsWords(shape.name))
        return textCall(shape);
    const QString call = LineShape::valueCall(shape);
    if (!call.isEmpty())
        return call;
    // Several plain numbers are the command's to read; where no command
    // reads them (`round 3.14 2`) they mean the call of the built-in. Words
    // that are no values make no call whatever the command says.
    const QString numbers = LineShape::argumentCall(shape);
    if (numbers.isEmpty())
        return QString();
    const std::unique_ptr<ICommand> command = CommandRegistry::instance().createCommand(shape.name);
    if (command && command->validateArgs(shape.words))
        return QString();
    return numbers;
}

// The shape of the statement decides: a registered command (not shadowed by
// a variable) runs for command syntax (`format long`, `eye 3`, a lone `clc`);
// a whole call runs the command only when no built-in has that name, since
// function syntax always reaches the built-in table. True when a command took
// the statement.
bool ConsoleSession::runCommandShaped(const QString& trimmed, const LineShape::Reading& shape)
{
    switch (shape.kind) {
    case LineShape::Kind::Command:
    case LineShape::Kind::Word:
        break;
    case LineShape::Kind::Call:
        // A built-in that is also a drawing command draws when called with
        // no output; assigned or inside an expression it computes.
        if (isBuiltinName(shape.name) && !drawsWhenBare(shape.name))
            return false;
        break;
    default:
        return false;
    }
    if ((m_store && m_store->hasVariable(shape.name)) || !isRegisteredCommand(shape.name))
        return false;
    recordUse(shape.name, UsageRoute::Command);
    const CommandRun run = runCommand(shape.name, trimmed, shape.kind == LineShape::Kind::Call);
    reportFailedRun(run);
    return run != CommandRun::NotCreated;
}

// Every statement that is no command reaches the text evaluator whole; its
// result is stored and printed, or its one error shown.
void ConsoleSession::runExpression(const QString& line, const LineShape::Reading& shape)
{
    if (runSessionWord(line))
        return;
    recordUse(shape.name, UsageRoute::TextEvaluator);
    // The line is put into the log's text only when a log is kept.
    if (DebugLog::isActive())
        DebugLog::write(QStringLiteral("[CONSOLE] text evaluator: %1").arg(line));
    EvaluationResult r;
    {
        // A statement that is one bare call of a built-in keeps no value of it.
        const bool bareCall = shape.kind == LineShape::Kind::Call && isBuiltinName(shape.name)
                              && !(m_store && m_store->hasVariable(shape.name));
        std::optional<OutputCount::Request> none;
        if (bareCall)
            none.emplace(0);
        r = runsTypedNode(line) ? m_engines->evaluator.evaluateStatement(*m_node) : m_engines->evaluator.evaluate(line);
    }
    if (r.status == Success) {
        // The evaluator stored an assignment in this session's store already.
        m_printer->handleExpressionResult(r, ResultPrinter::Stored::ByEvaluator);
        return;
    }
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        appendError(r.errorMessage);
        return;
    }
    // A whole call the built-in declined goes to a command of that name that
    // is another function altogether (the symbolic diff('x^2', x), say); a
    // command computing the built-in's own function would only repeat it.
    if (shape.kind == LineShape::Kind::Call && !(m_store && m_store->hasVariable(shape.name))
        && isRegisteredCommand(shape.name) && !CommandFunctionCall::serves(shape.name)) {
        const CommandRun run = runCommand(shape.name, line);
        reportFailedRun(run);
        if (run != CommandRun::NotCreated)
            return;
    }
    if (m_paths->runOnPython(line, r))
        return;
    const bool known = (m_store && m_store->hasVariable(shape.name)) || isBuiltinName(shape.name)
                       || isRegisteredCommand(shape.name);
    appendError(PlainRefusal::wording(line, shape, r.errorMessage, known));
}

// Whether `line` is the text of the reader's statement running now, as
// typed (not a call a command's words were turned into), at its own depth.
bool ConsoleSession::runsTypedNode(const QString& line) const
{
    return m_node && m_node->tree && m_nodeDepth == m_commandDepth && line == m_node->text.trimmed();
}

// The few words the session answers itself when no command has them, in
// any letter case.
bool ConsoleSession::runSessionWord(const QString& line)
{
    const QStringView trimmed = QStringView(line).trimmed();
    // Most lines hold an ASCII character that is no letter (a blank, `=`, a
    // digit), which no word has: they are told apart without a lower-case
    // copy. Only a line with other letters than ASCII ones is lowered.
    bool ascii = true;
    for (const QChar c : trimmed) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            ascii = false;
        else if ((u | 0x20) < u'a' || (u | 0x20) > u'z')
            return false;
    }
    const QString lower = ascii ? QString() : trimmed.toString().toLower();
    const auto is = [&](const char* word) {
        return ascii ? trimmed.compare(QLatin1String(word), Qt::CaseInsensitive) == 0 : lower == QLatin1String(word);
    };
    if (is("help")) {
        startOwnLine();
        m_display->showHelp();
        return true;
    }
    // clear is also a built-in's name, and names keep their letter case:
    // CLEAR is no word of the session.
    if (trimmed == QLatin1String("clear") || is("cls")) {
        clearOutput();
        return true;
    }
    if (is("version")) {
        appendOutput(tr("Nuvrel v1.0.0 - 桌面数值计算环境"));
        appendOutput(tr("© Nuvrel 开发者"));
        return true;
    }
    if (is("exit") || is("quit")) {
        appendOutput(tr("Exiting..."));
        QCoreApplication::quit();
        return true;
    }
    return false;
}

void ConsoleSession::runScript(const QString& script, const QString& source)
{
    const QString trimmed = script.trimmed();
    if (trimmed.isEmpty() || refuseWhileRunning(trimmed))
        return;
    RunScope running(m_running);
    beginRun();
    if (!source.isEmpty()) {
        ScriptRunner::run(*this, script, source);
        endRun();
        return;
    }
    appendOutput(QCoreApplication::translate("ConsoleSession", "====执行历史命令=========="));
    appendOutput(QStringLiteral(">> ") + script);
    appendOutput(QString());
    ScriptRunner::run(*this, script, QString());
    appendOutput(QCoreApplication::translate("ConsoleSession", "====历史脚本执行完成 =========="));
    appendOutput(QString());
    endRun();
}
