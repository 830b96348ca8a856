#pragma once
#include "commands/ConsoleOutput.h"
#include "language/LineShape.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class ConsoleDisplay;
enum class UsageRoute : int;
class MatlabToPythonTranslator;
class ResultPrinter;
class StatementPaths;
struct EvaluationResult;

// The road of a typed line, without any widget: the split at top-level
// commas, the trailing ";", registered commands, the line's shape, the
// text evaluator, result storing and printing, and the
// Python route as a request to the display's owner. The command window
// drives one; tests and script runs use it headless with a sink.
//
// Commands run by the session get the session itself as their console:
// printing goes to the display, while the workspace, the text evaluator and
// the output-suppressed flag are the session's own.
struct TypedStatement;

class ConsoleSession : public ConsoleOutput
{
    Q_DECLARE_TR_FUNCTIONS(ConsoleSession)
public:
    // Codes the usage counters record for a routed statement.
    using UsageRoute = ::UsageRoute;
    enum class CommandRun { NotCreated, Succeeded, Failed };

    explicit ConsoleSession(ConsoleDisplay* display);
    ~ConsoleSession() override;
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    // The variable store results go to; null keeps results unstored.
    void setWorkspace(WorkspaceStore* store);

    // A typed line (already trimmed and echoed): each top-level comma part
    // runs as a statement, until an interrupt stops the list. A line that
    // opens a block without closing it is held, with the lines after it,
    // until the block's 'end' is typed; then the block runs.
    void runTypedLine(const QString& text);
    // Whether typed lines are being held for an open block.
    bool awaitsEnd() const { return !m_openBlock.isEmpty(); }
    // The first router of one statement; also runs generated lines.
    void executeCommand(const QString& line);
    // A script, statement by statement as typed lines (ScriptRunner). Without
    // a source (a history replay) between frame lines; with one, errors name
    // it and the line.
    void runScript(const QString& script, const QString& source = QString());
    // A typed line inside a run that already holds the program's one running
    // statement (the lines of a script); a printed line it leaves open goes
    // on with the next line's print.
    void runLineOfRun(const QString& text);
    // One statement routed as if typed alone, without a history entry:
    // statements inside blocks. `suppressed` runs it as if it ended in ";"
    // (a block's statement, its ";" already cut off). False when it
    // reported an error.
    bool runStatement(const QString& line, bool suppressed = false);
    // The same for a statement the reader cut: the evaluator runs it from its
    // node instead of reading its text again.
    bool runStatement(const TypedStatement& statement);
    // Whether some session of the program is running a line now.
    static bool isAnyRunning();
    // Error lines printed so far, and whether the last typed line was
    // interrupted.
    int errorCount() const { return m_errorCount; }
    bool wasInterrupted() const { return m_interrupted; }
    // Whether the last typed line ended at a `return`, and the line (within
    // that line's text) of the statement that failed in it.
    bool returned() const { return m_returned; }
    int failedLine() const { return m_failedLine; }
    // The statement that failed on failedLine(), when it was one statement.
    const QString& failedStatement() const { return m_failedStatement; }
    void noteFailedLine(int line, const QString& statement = QString());
    // Errors reported while a try body runs are kept for its catch, not
    // shown; endCatching gives the last one (true when there was one) and
    // forgets their count and line, so the line goes on.
    void beginCatching();
    bool endCatching(QString* message);


    // ConsoleOutput: printing goes to the display.
    void appendOutput(const QString& text) override;
    void appendColoredText(const QString& text, const QColor& color, int fontWeight = 400) override;
    void appendError(const QString& text) override;
    void clearOutput() override;
    void printValue(const NVRMatrixDouble& matrix) override;
    // Printed text of fprintf and disp: line feeds end paragraphs, the text
    // after the last one stays open for the next print until other output
    // or the end of the run (a typed line, a whole script).
    void printText(const QString& text);
    // Whether the last output of the run was printed text: the window then
    // adds no blank line before its next prompt.
    bool endsInPrintedText() const { return m_afterPrinted; }
    int displayWidth() const override;
    WorkspaceStore* store() const override;
    NVRExpressionEvaluator* evaluator() const override;
    bool outputSuppressed() const override;
    void setOutputSuppressed(bool suppressed) override;

    // For the execution paths.
    ConsoleDisplay* display() const { return m_display; }
    MatlabToPythonTranslator* translator() const;
    ResultPrinter& printer() const;
    // A registered command on a statement; a command that already failed on
    // this text during the current typed line is not run again.
    // A whole call (`call`) of a computing command reads its arguments' values.
    static QList<QString> typedArguments(const QString& line);
    CommandRun runCommand(const QString& name, const QString& line, bool call = false);
    bool isRegisteredCommand(const QString& name);
    // A name that is both a built-in and a drawing command (hist): a
    // statement calling it with no output draws, an assignment computes.
    static bool drawsWhenBare(const QString& name);

private:
    bool showBareVariable(const QString& trimmed);
    bool showElapsedTime(const QString& trimmed);
    bool runCommandShaped(const QString& trimmed, const LineShape::Reading& shape);
    QString builtinCallOf(const LineShape::Reading& shape) const;
    static bool printsItsWords(const QString& name);
    static QString textCall(const LineShape::Reading& shape);
    void runExpression(const QString& line, const LineShape::Reading& shape);
    bool runSessionWord(const QString& line);
    static bool isBuiltinName(const QString& name);
    // A statement of the running line: blank line, history entry, routing.
    void executeStatement(const QString& line);
    void executeTypedStatement(const TypedStatement& statement);
    bool runFromNode(const TypedStatement& statement, const QString& line);
    bool runsTypedNode(const QString& line) const;
    // The blank line that sets a statement's output apart, written only
    // when the statement writes something.
    void writeSeparator();
    bool separatesNextStatement() const;
    void startOwnLine();
    void beginRun();
    void endRun();
    bool refuseWhileRunning(const QString& text);
    void recordUse(const QString& name, UsageRoute route);
    void reportFailedRun(CommandRun run);
    void endOpenLine();

    ConsoleDisplay* m_display;
    WorkspaceStore* m_store = nullptr;
    bool m_suppressOutput = false;
    // A printed line is open on the display; the last output was printed text.
    bool m_lineOpen = false;
    bool m_afterPrinted = false;
    bool m_separatorDue = false;
    struct Engines;
    std::unique_ptr<Engines> m_engines;
    std::unique_ptr<ResultPrinter> m_printer;
    std::unique_ptr<StatementPaths> m_paths;
    QMap<QString, bool> m_commandCache;
    // Command lines that already failed during the current typed line.
    QSet<QString> m_failedCommands;
    int m_commandDepth = 0;
    // The statement of the reader's tree running now, at command depth
    // m_nodeDepth: what the evaluator gets of its text it runs from the node.
    const TypedStatement* m_node = nullptr;
    int m_nodeDepth = -1;
    // Errors reported so far; a statement failed when it grew.
    int m_errorCount = 0;
    bool m_interrupted = false;
    bool m_returned = false;
    QString m_openBlock; // typed lines of a block still waiting for its 'end'
    int m_failedLine = 0;
    QString m_failedStatement;
    struct Catching {
        int errorsBefore = 0;
        int failedLineBefore = 0;
        QString message;
        bool caught = false;
    };
    QList<Catching> m_catching;
    // This session runs a line now (it owns the interrupt flag meanwhile).
    bool m_running = false;
};
