// The road of one typed line: echo, comma split, the two routers.
#include "ui/NVRConsoleWidget.h"

#include "app/CommandUsageStats.h"
#include "commands/CommandRegistry.h"
#include "core/EvaluatorScan.h"
#include "core/WorkspaceStore.h"
#include "language/QuoteTracker.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidgetEngines.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>

namespace {

// The command name of a statement: the text before its first '(' when that
// comes before any blank, else the text before the first blank.
QString commandNameOf(const QString& text)
{
    // Both positions are -1 when absent. "plot(x, y)" has '(' at 4 and a blank at 7, so the name
    // is "plot"; "hold on" gives "hold". For "(1+2)" the parenthesis sits at 0 and there is no
    // blank, so the whole text comes back, which normally matches no command.
    const int p = text.indexOf(QLatin1Char('('));
    const int b = text.indexOf(QLatin1Char(' '));
    if (p >= 1 && (b < 0 || p < b))
        return text.left(p);
    if (b < 1)
        return text;
    return text.left(b);
}

bool hasCallSyntax(const QString& text)
{
    // The parenthesis must follow at least one character, so a grouped expression such as "(a)" is
    // not taken for a call.
    return text.indexOf(QLatin1Char('(')) >= 1 && text.contains(QLatin1Char(')'));
}

// name(args) with nothing after the closing parenthesis, or a command word.
bool isWholeCommandLine(const QString& rightSide, const QString& name)
{
    // A name not followed directly by '(' is a command word with its arguments, as in "hold on",
    // and counts as whole.
    if (!rightSide.startsWith(name + QLatin1Char('(')))
        return true;
    // name.size() is the index of the '(' just matched. When no closing partner is found, the line
    // still counts as whole and goes to the command.
    const int close = EvaluatorScan::matchingClose(rightSide, name.size());
    if (close < 0)
        return true;
    // In "size(A)+1" the match is at 6 and "+1" remains, so the result is false and executeCommand
    // leaves the line to executeMatlabCommand instead of running the command on part of an
    // expression.
    return rightSide.mid(close + 1).trimmed().isEmpty();
}

// +1 for a word that opens a block, -1 for one that closes it.
int blockWordDelta(const QString& word)
{
    // The comparison is case-sensitive, and the lists are built once, on the first call.
    static const QStringList openers = {QStringLiteral("for"), QStringLiteral("parfor"),
                                        QStringLiteral("while"), QStringLiteral("if"),
                                        QStringLiteral("switch"), QStringLiteral("try"),
                                        QStringLiteral("function")};
    if (openers.contains(word))
        return 1;
    static const QStringList closers = {QStringLiteral("end"), QStringLiteral("endfor"),
                                        QStringLiteral("endwhile"), QStringLiteral("endif"),
                                        QStringLiteral("endswitch"), QStringLiteral("endtry"),
                                        QStringLiteral("endfunction")};
    if (closers.contains(word))
        return -1;
    return 0;
}

// Runs a function when the scope ends, whether by an early return or by an exception, so runLine
// and executeCommand can't leave their state half set. The function must not throw, since it runs
// inside a destructor, and the object must not be copied, since each copy would run it again.
class ScopeExit
{
public:
    explicit ScopeExit(std::function<void()> f) : m_f(std::move(f)) {}
    ~ScopeExit() { m_f(); }

private:
    std::function<void()> m_f;
};

} // namespace

// A comma inside a block (for ... end on one line) separates the block's own
// statements, so the line is cut only where every block is closed.
QStringList NVRConsoleWidget::splitTopLevelCommas(const QString& line)
{
    QStringList parts;
    QString current;
    QuoteTracker quotes;
    int depth = 0;
    int blocks = 0;
    bool statementStart = true;
    const int n = line.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        // Characters the tracker claims are copied as they are and never reach the bracket, word
        // or comma tests, so a comma in a quoted text cuts nothing.
        if (quotes.feed(c)) {
            current += c;
            statementStart = false;
            continue;
        }
        // Block words count only at the start of a statement, which keeps the "end" in "x(end)"
        // from closing a block. In "for i=1:3, disp(i), end, x = 1" the count is 1 after "for" and
        // 0 after "end", so only the last comma cuts and two parts result.
        if (statementStart && c.isLetter()) {
            int end = i;
            while (end < n && (line.at(end).isLetterOrNumber() || line.at(end) == QLatin1Char('_')))
                ++end;
            const QString word = line.mid(i, end - i);
            // Clamped at 0, because a stray "end" would otherwise make the count negative and no
            // later comma would meet the blocks == 0 test.
            blocks = std::max(0, blocks + blockWordDelta(word));
            current += word;
            // The word is consumed in one go, but the tracker must still see its letters in order,
            // as what comes before a quote can decide its meaning.
            for (const QChar w : word)
                quotes.feed(w);
            // The loop's ++i then lands on the first character after the word.
            i = end - 1;
            statementStart = false;
            continue;
        }
        // Blanks leave the flag alone, so a block word is still recognised after ", ".
        if (!c.isSpace())
            statementStart = false;
        // Commas within brackets, as in "[1,2]" or "zeros(2,3)", belong to the expression. An
        // unmatched closing bracket leaves the depth at 0.
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            depth = std::max(0, depth - 1);
        // A semicolon or newline starts a new statement for the block count but doesn't cut: "a=1;
        // b=2" stays one part.
        if (depth == 0 && (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\n')))
            statementStart = true;
        if (c == QLatin1Char(',') && depth == 0 && blocks == 0) {
            // Empty parts are dropped, so "a,,b" gives two parts and not three.
            if (!current.trimmed().isEmpty())
                parts << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        parts << current.trimmed();
    return parts;
}

void NVRConsoleWidget::submitLine(const QString& line)
{
    // Goes through the input field, so a submitted line takes the same checks, echo and history as
    // a typed one.
    m_input->setText(line);
    onCommandEntered();
}

void NVRConsoleWidget::onCommandEntered()
{
    const QString text = m_input->text().trimmed();
    // A blank line, or one entered while another is running, is not run, and the field keeps its
    // text.
    if (text.isEmpty() || m_evaluating)
        return;
    appendColoredText(m_prompt + text, QColor(QStringLiteral("#000000")), 400);
    m_input->addHistoryEntry(text);
    runLine(text);
    appendOutput(QString());
    m_input->clear();
    m_input->setFocus(Qt::OtherFocusReason);
}

void NVRConsoleWidget::runLine(const QString& text)
{
    // A stop request left from earlier would end the loop below before its first part.
    NVRExpressionEvaluator::clearInterrupt();
    setEvaluating(true);
    // Runs on each way out. Clearing the request again keeps a stop meant for this line from
    // reaching the next one.
    ScopeExit done([this] {
        setEvaluating(false);
        NVRExpressionEvaluator::clearInterrupt();
    });
    // The split is used only when it gives at least two parts. "[1,2]" gives one, so the original
    // text runs unchanged.
    const QStringList parts = text.contains(QLatin1Char(',')) ? splitTopLevelCommas(text) : QStringList();
    if (parts.size() < 2) {
        executeCommand(text);
        return;
    }
    for (const QString& part : parts) {
        // A stop request drops the remaining parts, not just the one that was running.
        if (NVRExpressionEvaluator::isInterruptRequested())
            break;
        executeCommand(part);
    }
}

bool NVRConsoleWidget::isRegisteredCommand(const QString& name)
{
    // Misses are cached as well as hits, so the registry is asked only for names that have no
    // entry yet.
    auto it = m_commandCache.constFind(name);
    if (it != m_commandCache.constEnd())
        return it.value();
    const bool known = CommandRegistry::instance().hasCommand(name);
    m_commandCache.insert(name, known);
    return known;
}

void NVRConsoleWidget::recordUse(const QString& name, int route)
{
    CommandUsageStats::instance().record(name, route, true);
}

// A command that already failed on this very text during the current line
// is not run again: its error has been reported once.
NVRConsoleWidget::CommandRun NVRConsoleWidget::runCommand(const QString& name, const QString& line)
{
    // The newline separates name and line in the key. The set is emptied by the outermost
    // executeCommand.
    const QString key = name + QLatin1Char('\n') + line;
    if (m_failedCommands.contains(key))
        return CommandRun::Failed;
    std::unique_ptr<ICommand> command = CommandRegistry::instance().createCommand(name);
    // NotCreated tells the caller to try its next route, while Succeeded and Failed both mean that
    // the line has been dealt with.
    if (!command)
        return CommandRun::NotCreated;
    // The command receives the complete line, its own name included, and is destroyed when this
    // function returns.
    if (command->execute(line, this))
        return CommandRun::Succeeded;
    m_failedCommands.insert(key);
    return CommandRun::Failed;
}

void NVRConsoleWidget::executeCommand(const QString& line)
{
    QString trimmed = line.trimmed();
    bool suppress = false;
    // "x = 5;" becomes "x = 5" with its output suppressed. The semicolon must go before routing,
    // since the patterns and the parser get the trimmed text.
    if (!trimmed.isEmpty() && trimmed.endsWith(QLatin1Char(';'))) {
        trimmed.chop(1);
        trimmed = trimmed.trimmed();
        suppress = true;
    }
    OutputSuppressionGuard guard(this, suppress);
    // A command may call executeCommand again through the console pointer it receives. Only the
    // outermost call empties the failure set, so nested calls still see what has failed; comma
    // parts run one after another, so each starts with an empty set.
    if (m_commandDepth++ == 0)
        m_failedCommands.clear();
    ScopeExit depth([this] { --m_commandDepth; });

    if (m_lineCount > 0)
        appendOutput(QString());
    if (m_historyWidget && !trimmed.isEmpty()) {
        qDebug() << "【CONSOLE】executeCommand 添加命令到历史记录:" << trimmed;
        // Entered with status 0 before the run; a Failed result changes it to 1 afterwards.
        m_historyWidget->addCommand(trimmed, 0);
    }
    try {
        // Any '=' without a "==" in the line counts as an assignment here. This only decides
        // whether the direct command route is open; the parser settles the real kind later.
        const bool isAssignment = trimmed.contains(QLatin1Char('=')) && !trimmed.contains(QLatin1String("=="));
        const QString rightSide =
            isAssignment ? trimmed.mid(trimmed.indexOf(QLatin1Char('=')) + 1).trimmed() : trimmed;
        const QString name = commandNameOf(rightSide);
        if (!isAssignment && isRegisteredCommand(name) && isWholeCommandLine(rightSide, name)) {
            const CommandRun run = runCommand(name, trimmed);
            if (run == CommandRun::Failed && m_historyWidget)
                m_historyWidget->updateLastCommandStatus(1);
            if (run != CommandRun::NotCreated)
                return;
        }
        executeMatlabCommand(trimmed);
    } catch (const std::exception& e) {
        // Exceptions end here as console text, so runLine can go on with the next part.
        appendError(QStringLiteral("Command execution error: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        appendError(QStringLiteral("Unknown error occurred during command execution"));
    }
}

bool NVRConsoleWidget::isIndexingLine(const QString& line) const
{
    // Matches a name with one pair of parentheses that ends the line and holds a digit, ':', '[',
    // '<' or '>'. "A(2,:)" matches; "f(x)" has none of these, and "A(1)+2" does not end at the
    // parenthesis.
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*\\s*\\([^)]*[:>\\[<0-9][^)]*\\)$"));
    return pattern.match(line.trimmed()).hasMatch();
}

void NVRConsoleWidget::executeMatlabCommand(const QString& line)
{
    qDebug() << "【CONSOLE】=== executeMatlabCommand 开始 ===";
    qDebug() << "【CONSOLE】输入命令:" << line;
    try {
        // An operator keeps arithmetic such as "a - b" from being run as a command that happens to
        // be called "a".
        static const QRegularExpression ops(QStringLiteral("[+\\-*/^]"));
        const bool hasOperator = line.contains(ops);
        const QString name = commandNameOf(line);
        if (isRegisteredCommand(name) && !hasOperator && !hasCallSyntax(line)) {
            recordUse(name, 0);
            const CommandRun run = runCommand(name, line);
            if (run == CommandRun::Failed && m_historyWidget)
                m_historyWidget->updateLastCommandStatus(1);
            if (run != CommandRun::NotCreated)
                return;
        }
    } catch (const std::exception& e) {
        appendError(QStringLiteral("MATLAB command execution error: %1").arg(QString::fromUtf8(e.what())));
        return;
    } catch (...) {
        appendError(QStringLiteral("Unknown error occurred during MATLAB command execution"));
        return;
    }

    // A call such as "zeros(3)" fits the pattern too, so a failed evaluation is only logged and
    // the line goes on to the parser.
    if (isIndexingLine(line)) {
        qDebug() << "Index pattern detected, routing to expression evaluator:" << line;
        const EvaluationResult r = m_engines->evaluator->evaluate(line);
        if (r.status == Success) {
            handleExpressionResult(r);
            return;
        }
        qDebug() << "【CONSOLE】index status:" << r.status << r.errorMessage;
    }

    ParseResult parsed;
    try {
        parsed = m_engines->syntaxParser->parse(line);
    } catch (const std::exception& e) {
        appendError(QStringLiteral("MATLAB syntax parsing error: %1").arg(QString::fromUtf8(e.what())));
        return;
    } catch (...) {
        appendError(QStringLiteral("Unknown error occurred during MATLAB syntax parsing"));
        return;
    }
    // An invalid parse is not yet an error: command words and fixed console words also end up
    // here.
    if (!parsed.valid) {
        routeInvalidLine(line, parsed.errorMessage);
        return;
    }
    // The handlers get the original text again; only the transpose case builds its command line
    // from the parse result.
    switch (parsed.kind) {
    case ParseResult::Assignment: executeAssignment(line); break;
    case ParseResult::MultiAssignment: executeMultiOutputAssignment(line); break;
    case ParseResult::FunctionCall: executeFunctionCall(line); break;
    case ParseResult::MatrixLiteral: executeMatrixLiteral(line); break;
    case ParseResult::Expression: evaluateArithmetic(line); break;
    case ParseResult::Transpose: {
        const QString commandLine = m_engines->syntaxParser->toCommandLine(parsed);
        const QString op = QStringLiteral("'");
        // An empty command line, a missing command and a failed run all lead to the same error
        // below.
        if (!commandLine.isEmpty() && CommandRegistry::instance().hasCommand(op)
            && runCommand(op, commandLine) == CommandRun::Succeeded)
            break;
        appendError(tr("Failed to execute transpose operation"));
        break;
    }
    default:
        appendError(tr("Unsupported expression type"));
    }
}

void NVRConsoleWidget::routeInvalidLine(const QString& line, const QString& parseError)
{
    // These words must be the whole line, in any letter case. A registered command of the same
    // name has normally taken the line in executeCommand, so these are the fallback.
    const QString lower = line.trimmed().toLower();
    if (lower == QLatin1String("help")) {
        showHelp();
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
    // Takes command lines that the earlier routes refuse. With a registered "foo", the line "foo
    // -k a=b" looks like an assignment to executeCommand and has an operator for
    // executeMatlabCommand, yet it runs here.
    const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.size() > 1 && isRegisteredCommand(words.first())) {
        recordUse(words.first(), 0);
        const CommandRun run = runCommand(words.first(), line);
        if (run == CommandRun::Failed && m_historyWidget)
            m_historyWidget->updateLastCommandStatus(1);
        if (run != CommandRun::NotCreated)
            return;
    }
    // value(0) gives an empty string when the line has no words, where first() would need at least
    // one.
    recordUse(words.value(0), 3);
    qDebug() << "【CONSOLE】调用表达式求值器:" << line;
    const EvaluationResult r = m_engines->evaluator->evaluate(line);
    qDebug() << "【CONSOLE】求值结果 - status:" << r.status << r.variableName;
    if (r.status == Success) {
        qDebug() << "【CONSOLE】求值成功，调用 handleExpressionResult";
        handleExpressionResult(r);
        return;
    }
    qDebug() << "【CONSOLE】求值失败:" << r.errorMessage;
    // A stopped evaluation must not be tried again as a command or reported as a syntax error.
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        appendError(r.errorMessage);
        return;
    }
    const QString name = commandNameOf(line);
    // Last try for a bare command name. A command that already failed on this text is not run
    // twice, since runCommand remembers it, and either outcome skips the syntax error.
    if (isRegisteredCommand(name) && !hasCallSyntax(line)) {
        recordUse(name, 0);
        if (runCommand(name, line) != CommandRun::NotCreated)
            return;
    }
    appendError(tr("Syntax error: ") + (parseError.isEmpty() ? line : parseError));
    appendOutput(tr("提示: 输入 'help' 查看语法帮助"));
}
