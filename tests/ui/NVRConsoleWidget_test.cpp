/*
 * Drives the console window with typed lines and key presses, then checks what it prints, stores,
 * records and recalls. Most tests build a Session, type a line into it and look in three places:
 * the output lines with their colour and weight, the workspace variables, and the history entries
 * with their status. Tests that need no workspace or history build a bare NVRConsoleWidget. The
 * display format and the evaluator's interrupt request are reached without an object and outlive a
 * single test, so the tests that touch them also reset them or check that they are clear again.
 */
#include "core/SyntaxReader.h"
#include "ConsoleTestSupport.h"

#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "ui/PythonCodeHost.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextLayout>
#include <QTimer>

using uitest::Session;

namespace {

// Result lines are compared with this exact shade and error lines with the red below, so a colour
// change in the console must be repeated here.
const QColor kBlue(0x00, 0x66, 0xcc);
const QColor kRed(0xcc, 0x00, 0x00);

// Reads the number from the variable's data field; the matrix tests go through its value field or
// its type and size instead.
double scalar(WorkspaceStore* ws, const QString& name)
{
    return ws->getVariable(name).data.toDouble();
}

} // namespace

// The banner is visible text but not a counted line: the count is 0 at the start, and again after
// clearOutput, which puts the banner back.
TEST(ConsoleWidget, NewWindowShowsBannerAndCountsNothing)
{
    NVRConsoleWidget console;
    EXPECT_TRUE(console.outputText().startsWith(QStringLiteral("Nuvrel Console v1.0.0")));
    EXPECT_EQ(console.lineCount(), 0);
    EXPECT_EQ(console.prompt(), QStringLiteral(">> "));
    EXPECT_EQ(console.maxLines(), 1000);
    console.clearOutput();
    EXPECT_TRUE(console.outputText().startsWith(QStringLiteral("Nuvrel Console v1.0.0")));
    EXPECT_EQ(console.lineCount(), 0);
}

TEST(ConsoleWidget, AssignmentIsEchoedStoredAndPrintedInBlue)
{
    Session s;
    s.type(QStringLiteral("x = 5"));
    const auto echo = s.find(QStringLiteral(">> x = 5"));
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->color, QColor(Qt::black));
    // The echo differs from the result only by its prompt, so the two lookups must land on two
    // separate lines.
    const auto result = s.find(QStringLiteral("x = 5"));
    ASSERT_TRUE(result) << s.output().toStdString();
    EXPECT_EQ(result->color, kBlue);
    EXPECT_EQ(result->weight, 700);
    ASSERT_TRUE(s.workspace->hasVariable(QStringLiteral("x")));
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("x")), 5.0);
    // displayText says how the variable came about, not what it holds: this text means "variable
    // assignment", while ans gets one meaning "last result".
    EXPECT_EQ(s.workspace->getVariable(QStringLiteral("x")).displayText, QStringLiteral("变量赋值"));
    ASSERT_EQ(s.history->entries().size(), 1);
    EXPECT_EQ(s.history->entries().first().command, QStringLiteral("x = 5"));
    EXPECT_EQ(s.history->entries().first().status, 0);
    EXPECT_TRUE(s.console->inputLine()->text().isEmpty());
    EXPECT_TRUE(s.console->inputLine()->isEnabled());
}

TEST(ConsoleWidget, TrailingSemicolonStoresSilently)
{
    Session s;
    s.type(QStringLiteral("a = 7;"));
    EXPECT_TRUE(s.workspace->hasVariable(QStringLiteral("a")));
    // The echoed line contains this text too, so the check relies on find matching a complete line
    // and not a part of one.
    EXPECT_FALSE(s.find(QStringLiteral("a = 7")));
    EXPECT_TRUE(s.find(QStringLiteral(">> a = 7;")));
    // Suppression must end with the line that asked for it, or later lines without a semicolon
    // would print nothing.
    EXPECT_FALSE(s.console->outputSuppressed());
    // The history keeps the line as typed.
    EXPECT_EQ(s.history->entries().first().command, QStringLiteral("a = 7;"));
}

// The statements of a typed line, as the window runs them one by one.
QStringList statementsOf(const QString& line)
{
    // Follows the first-child and next-sibling links from the root until a negative index. Only
    // direct children of the root are taken, so statements nested in a for or if stay within the
    // text of their block.
    const SyntaxReading reading = SyntaxReader::readLine(line);
    QStringList parts;
    for (int k = reading.tree.node(reading.tree.root()).first; k >= 0; k = reading.tree.node(k).next)
        parts << reading.tree.typed(k).toString();
    return parts;
}

TEST(ConsoleWidget, CommasSplitOnlyOutsideQuotesAndBrackets)
{
    struct Case {
        const char* line;
        QStringList parts;
    };
    // The less obvious rows: the quote in A' is a transpose and opens no string, so the comma
    // after it still splits; empty pieces between commas vanish; a semicolon at the top level
    // splits as well and is not part of the text; nested blocks close only at their own end; and
    // format and endx merely begin like keywords.
    const Case cases[] = {
        {"a = 1, b = 2", {"a = 1", "b = 2"}},
        {"x = max([1,2]), y = 3", {"x = max([1,2])", "y = 3"}},
        {"f(1,2)", {"f(1,2)"}},
        {"s = 'a,b', t = 2", {"s = 'a,b'", "t = 2"}},
        {"s = \"x,y\"", {"s = \"x,y\""}},
        {"b = A', c = 1", {"b = A'", "c = 1"}},
        {"c = {1,2}, d = 3", {"c = {1,2}", "d = 3"}},
        {" , a = 1 ,, ", {"a = 1"}},
        {"for i = 1:3, s = s + i; end, t = 1", {"for i = 1:3, s = s + i; end", "t = 1"}},
        {"if a, b = 1, else, b = 2, end", {"if a, b = 1, else, b = 2, end"}},
        {"x = 1; for k = 1:2, for j = 1:2, y = j; end, end", {"x = 1", "for k = 1:2, for j = 1:2, y = j; end, end"}},
        {"format = 1, endx = 2", {"format = 1", "endx = 2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statementsOf(QString::fromUtf8(c.line)), c.parts) << c.line;
}

TEST(ConsoleWidget, CommaLineRunsEachPartAndRecallsTheWholeLine)
{
    Session s;
    s.type(QStringLiteral("a = 1, b = 2"));
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("a")), 1.0);
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("b")), 2.0);
    // Recall holds the line as submitted, not its two statements, so one press of Up brings back
    // both.
    EXPECT_EQ(s.console->inputLine()->history(), QStringList{QStringLiteral("a = 1, b = 2")});
    // One typed line, one history row.
    ASSERT_EQ(s.history->entries().size(), 1);
    EXPECT_EQ(s.history->entries().at(0).command, QStringLiteral("a = 1, b = 2"));
}

// Whole numbers print in fields as wide as their digits (at least four).
TEST(ConsoleWidget, MatrixResultPrintsRowsInDigitWideFields)
{
    Session s;
    s.type(QStringLiteral("[1 2; 3 4]"));
    const auto header = s.find(QStringLiteral("ans ="));
    ASSERT_TRUE(header) << s.output().toStdString();
    EXPECT_EQ(header->color, kBlue);
    // A row is four spaces, then each number right-aligned in its field with two spaces between
    // fields. Here the fields are four wide, so 1 and 2 come out as three spaces and a digit each.
    EXPECT_TRUE(s.find(QStringLiteral("    ") + QStringLiteral("1").rightJustified(4) + QStringLiteral("  ")
                       + QStringLiteral("2").rightJustified(4)));
    EXPECT_TRUE(s.find(QStringLiteral("    ") + QStringLiteral("3").rightJustified(4) + QStringLiteral("  ")
                       + QStringLiteral("4").rightJustified(4)));
    // One fractional element changes the form of the whole matrix: 2 is printed as 2.0000, and the
    // fields grow from 4 to 12 characters.
    s.type(QStringLiteral("[1.5 2; 3 4]"));
    EXPECT_TRUE(s.find(QStringLiteral("    ") + QStringLiteral("1.5000").rightJustified(12) + QStringLiteral("  ")
                       + QStringLiteral("2.0000").rightJustified(12)));
    // The second matrix has replaced the first in ans by now. Both are 2 by 2, so the size checks
    // alone would not tell them apart.
    const WorkspaceVariable ans = s.workspace->getVariable(QStringLiteral("ans"));
    EXPECT_EQ(ans.type, 3);
    EXPECT_EQ(ans.rows, 2);
    EXPECT_EQ(ans.cols, 2);
    EXPECT_EQ(ans.displayText, QStringLiteral("上次计算结果"));
}

TEST(ConsoleWidget, MatrixLiteralAssignmentStoresTheMatrixItShows)
{
    Session s;
    s.type(QStringLiteral("A = [1 2 3; 4 5 6]"));
    const WorkspaceVariable a = s.workspace->getVariable(QStringLiteral("A"));
    ASSERT_EQ(a.type, 3);
    ASSERT_TRUE(a.value.isMatrix());
    const NVRMatrixDouble& m = a.value.toMatrix();
    ASSERT_EQ(m.rows(), 2);
    ASSERT_EQ(m.cols(), 3);
    // Indices start at zero, so (1, 2) is the second row and third column of [1 2 3; 4 5 6], which
    // is 6.
    EXPECT_DOUBLE_EQ(m(1, 2), 6.0);
    EXPECT_TRUE(s.find(QStringLiteral("A =")));
    s.type(QStringLiteral("v = [1 2 3]"));
    // A single row is printed on the line of its name, in brackets and with two spaces between
    // elements, while the 2 by 3 matrix above gets a header line of its own.
    const auto inlineRow = s.find(QStringLiteral("v = [1  2  3]"));
    ASSERT_TRUE(inlineRow) << s.output().toStdString();
    EXPECT_EQ(inlineRow->color, kBlue);
}

TEST(ConsoleWidget, LongFormatWidensMatrixFields)
{
    Session s;
    // The mode is shared by the whole process. It is reset straight after printing, before the
    // expectation, so that tests running later in the same process still see the short format.
    GlobalDisplayFormat::mode = GlobalDisplayFormat::Long;
    NVRMatrixDouble m(2, 2, 1.5);
    s.console->printValue(m);
    GlobalDisplayFormat::reset();
    EXPECT_TRUE(s.find(QStringLiteral("    ") + QStringLiteral("1.500000000000000").rightJustified(20)
                       + QStringLiteral("  ") + QStringLiteral("1.500000000000000").rightJustified(20)));
}

TEST(ConsoleWidget, PrintValueShowsElementsAndSummarisesHugeAndNdArrays)
{
    Session s;
    // Twenty-two elements are still printed in full; the 1000 by 101 matrix below, with 101000,
    // becomes a single summary line.
    s.console->printValue(NVRMatrixDouble(11, 2, 0.0));
    EXPECT_FALSE(s.find(QStringLiteral("    <11x2 矩阵>")));
    EXPECT_TRUE(s.find(QStringLiteral("    ") + QStringLiteral("0").rightJustified(4) + QStringLiteral("  ")
                       + QStringLiteral("0").rightJustified(4)));
    s.console->printValue(NVRMatrixDouble(1000, 101, 0.0));
    EXPECT_TRUE(s.find(QStringLiteral("    <1000x101 矩阵>")));
    // The storage is 2 by 12 and the shape 2x3x4, both 24 elements. The summary must show the
    // shape, not the two storage dimensions.
    NVRMatrixDouble nd(2, 12, 0.0);
    nd.setShape({2, 3, 4});
    s.console->printValue(nd);
    EXPECT_TRUE(s.find(QStringLiteral("    <2x3x4 array>")));
    const int before = s.console->lineCount();
    // A 1 by 1 matrix prints like a scalar, indented and without brackets, and adds exactly one
    // counted line.
    s.console->printValue(NVRMatrixDouble(1, 1, 2.5));
    EXPECT_TRUE(s.find(QStringLiteral("    2.5000")));
    EXPECT_EQ(s.console->lineCount(), before + 1);
}

TEST(ConsoleWidget, ErrorIsRedAndMarksTheHistoryEntry)
{
    Session s;
    s.type(QStringLiteral("y = no_such_name + 1"));
    // Looks only for a non-empty line in the error style, so the wording of the evaluator's
    // message can change freely.
    bool sawRed = false;
    for (const auto& line : s.lines())
        sawRed = sawRed || (line.color == kRed && line.weight == 700 && !line.text.isEmpty());
    EXPECT_TRUE(sawRed) << s.output().toStdString();
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("y")));
    ASSERT_FALSE(s.history->entries().isEmpty());
    EXPECT_EQ(s.history->entries().last().status, 1);
    // An error belongs to its own entry: the next good line must be recorded with status 0 again.
    s.type(QStringLiteral("z = 2"));
    EXPECT_EQ(s.history->entries().last().status, 0);
}

TEST(ConsoleWidget, AFailedCommandIsRunOnce)
{
    Session s;
    // Without the command the line would fail with some other message and the count below would
    // mean nothing, so the test is skipped.
    if (!CommandRegistry::instance().hasCommand(QStringLiteral("hold")))
        GTEST_SKIP() << "hold is not registered in this build";
    s.type(QStringLiteral("hold sideways"));
    // Each run prints the message, so a second attempt by another route after the failure would
    // raise the count to 2.
    EXPECT_EQ(s.count(QStringLiteral("Error in hold: Unknown hold state: sideways")), 1) << s.output().toStdString();
    EXPECT_EQ(s.history->entries().last().status, 1);
}

TEST(ConsoleWidget, StaleAnsIsNeverCopiedIntoAName)
{
    // disp gives no value: assigning it is an error, and the ans left by an
    // earlier line must not stand in for the missing value.
    Session s;
    // Puts a recognisable value in ans first; a wrong copy would then show up as y holding 42.
    s.type(QStringLiteral("42"));
    ASSERT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("ans")), 42.0);
    s.type(QStringLiteral("y = disp(5)"));
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("y"))) << s.output().toStdString();
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("ans")), 42.0);
    EXPECT_EQ(s.history->entries().last().status, 1) << s.output().toStdString();
}

TEST(ConsoleWidget, BareExpressionWithoutWorkspaceWarnsAndPrints)
{
    NVRConsoleWidget console;
    // A console built alone has no workspace to keep ans in. The line must still finish, and the
    // expected text reports that the workspace pointer is null and ans cannot be saved.
    console.submitLine(QStringLiteral("[1 2; 3 4]"));
    EXPECT_TRUE(console.outputText().contains(QStringLiteral("[调试] 警告: 工作区指针为空，无法保存ans变量")));
}

TEST(ConsoleWidget, RecallListKeepsDistinctLinesAndBrowses)
{
    NVRConsoleWidget console;
    ConsoleLineEdit* input = console.inputLine();
    // With nothing to recall, Up must leave the line empty.
    uitest::keyClick(input, Qt::Key_Up);
    EXPECT_TRUE(input->text().isEmpty());
    input->addHistoryEntry(QStringLiteral("a = 1"));
    input->addHistoryEntry(QStringLiteral("a = 1"));
    EXPECT_EQ(input->history().size(), 1);
    uitest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("a = 1"));
    // Going down past the newest entry returns to an empty line instead of staying on the entry.
    uitest::keyClick(input, Qt::Key_Down);
    EXPECT_TRUE(input->text().isEmpty());
    for (int i = 0; i < 101; ++i)
        input->addHistoryEntry(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(input->history().size(), 100);
    EXPECT_EQ(input->history().first(), QStringLiteral("line 1"));
}

TEST(ConsoleWidget, ControlCCopiesWithSelectionAndInterruptsWithout)
{
    Session s;
    ConsoleLineEdit* input = s.console->inputLine();
    input->setText(QStringLiteral("abc"));
    // The selection decides what Ctrl+C means: with one it is an ordinary copy and prints no ^C;
    // without one it interrupts, prints the two notices and empties the line.
    input->selectAll();
    uitest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(s.find(QStringLiteral("^C")));
    input->deselect();
    uitest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
    const auto caret = s.find(QStringLiteral("^C"));
    ASSERT_TRUE(caret);
    EXPECT_EQ(caret->color, QColor(QStringLiteral("#ff6600")));
    EXPECT_TRUE(s.find(QStringLiteral("命令已中断")));
    EXPECT_TRUE(input->text().isEmpty());
}

TEST(ConsoleWidget, ControlCStopsARunningLoop)
{
    Session s;
    bool inputWasDisabled = false;
    // type does not return until the loop ends, so this timer can only fire if the evaluator lets
    // events through while it is calculating. The console as context object keeps the callback
    // from running after the console is gone.
    QTimer::singleShot(300, s.console.get(), [&] {
        inputWasDisabled = !s.console->inputLine()->isEnabled();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        // The key goes to the output area because the input line is disabled during a run; the
        // console must hear Ctrl+C there too.
        QApplication::sendEvent(s.console->outputEdit(), &press);
    });
    QElapsedTimer timer;
    timer.start();
    // Ten thousand million passes would take far longer than the 20 seconds allowed, so returning
    // in time shows that the loop was cut short.
    s.type(QStringLiteral("s = 0; for i = 1:100000; for j = 1:100000; s = s + i; end; end"));
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_TRUE(inputWasDisabled);
    EXPECT_TRUE(s.find(QStringLiteral("^C"))) << s.output().toStdString();
    EXPECT_TRUE(s.output().contains(NVRExpressionEvaluator::interruptedMessage())) << s.output().toStdString();
    EXPECT_TRUE(s.console->inputLine()->isEnabled());
    // A request left standing would also stop the next line, so it must be cleared once it has
    // been honoured; the assignment below confirms that evaluation works again.
    EXPECT_FALSE(NVRExpressionEvaluator::isInterruptRequested());
    s.type(QStringLiteral("k = 3"));
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("k")), 3.0);
}

// A line that ends before it lets any event through is never shown busy;
// one that lets events through is shown busy before the first of them is
// delivered, hears Ctrl+C, and its history row takes its error.
TEST(ConsoleWidget, OnlyALineThatLetsEventsThroughIsShownBusy)
{
    Session s;
    QList<bool> busy;
    QObject::connect(s.console.get(), &NVRConsoleWidget::busyChanged, [&busy](bool on) { busy << on; });
    s.type(QStringLiteral("x = 1;"));
    s.type(QStringLiteral("y = x + 1"));
    EXPECT_TRUE(busy.isEmpty());
    EXPECT_TRUE(s.console->inputLine()->isEnabled());
    QList<bool> busyAtFirstEvent;
    bool inputWasDisabled = false;
    // A zero timer is due as soon as events are handled, so it fires at the evaluator's first turn
    // of the event loop. Copying the list there shows which signals came earlier: exactly one
    // true.
    QTimer::singleShot(0, s.console.get(), [&] {
        busyAtFirstEvent = busy;
        inputWasDisabled = !s.console->inputLine()->isEnabled();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(s.console->outputEdit(), &press);
    });
    // With 1e12 passes the line ends in practice only through the Ctrl+C sent by the timer.
    s.type(QStringLiteral("s = 0; for i = 1:1e12, s = s + i; end"));
    EXPECT_EQ(busyAtFirstEvent, QList<bool>{true});
    EXPECT_TRUE(inputWasDisabled);
    EXPECT_EQ(busy, (QList<bool>{true, false}));
    EXPECT_TRUE(s.console->inputLine()->isEnabled());
    EXPECT_FALSE(s.console->isEvaluating());
    EXPECT_TRUE(s.output().contains(NVRExpressionEvaluator::interruptedMessage())) << s.output().toStdString();
    QTableWidget* rows = s.history->table();
    // Three typed lines make three rows, newest last, with the status in column 2. Row 2 is the
    // interrupted loop and row 1 is the assignment to y, which must keep its completed status.
    ASSERT_EQ(rows->rowCount(), 3);
    EXPECT_EQ(rows->item(2, 2)->text(), NVRCommandHistoryWidget::statusText(CommandError));
    EXPECT_EQ(rows->item(1, 2)->text(), NVRCommandHistoryWidget::statusText(CommandCompleted));
    EXPECT_FALSE(NVRExpressionEvaluator::isInterruptRequested());
}

TEST(ConsoleWidget, CountedLinesBeyondTheLimitTrimTheTop)
{
    NVRConsoleWidget console;
    for (int i = 0; i < 1000; ++i)
        console.appendOutput(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(console.lineCount(), 1000);
    // Coloured text and errors are shown but not counted, so a console that is exactly at its
    // limit of 1000 stays untrimmed.
    console.appendColoredText(QStringLiteral("coloured"), Qt::blue, 400);
    console.appendError(QStringLiteral("error"));
    EXPECT_EQ(console.lineCount(), 1000);
    console.appendOutput(QStringLiteral("line 1000"));
    // The 1001st counted line passes the limit, and the trim goes down to 950, not just to 1000:
    // 51 counted lines leave at once, so that not every further line needs a trim.
    EXPECT_EQ(console.lineCount(), 950);
}

TEST(ConsoleWidget, SuppressionGuardRestoresOnlyWhatItChanged)
{
    NVRConsoleWidget console;
    {
        OutputSuppressionGuard guard(&console, true);
        EXPECT_TRUE(console.outputSuppressed());
    }
    EXPECT_FALSE(console.outputSuppressed());
    console.setOutputSuppressed(true);
    {
        // Suppression was already on, so this guard changed nothing and has nothing to undo.
        // Switching it off inside the scope must therefore last; a guard that put back the earlier
        // value would turn it on again.
        OutputSuppressionGuard guard(&console, true);
        console.setOutputSuppressed(false);
    }
    EXPECT_FALSE(console.outputSuppressed());
    // A null console is allowed: the guard must cope with it both here and when it is destroyed at
    // the end of the test.
    OutputSuppressionGuard nullGuard(nullptr, true);
}

TEST(ConsoleWidget, HelpAddsTwentyNineCountedLines)
{
    NVRConsoleWidget console;
    console.showHelp();
    // Adding or removing a help line means changing this number as well.
    EXPECT_EQ(console.lineCount(), 29);
    EXPECT_TRUE(console.outputText().contains(QStringLiteral("   help, ?     - 显示此帮助")));
}

TEST(ConsoleWidget, ClsClearsTheOutput)
{
    Session s;
    s.type(QStringLiteral("x = 1"));
    s.type(QStringLiteral("cls"));
    EXPECT_FALSE(s.output().contains(QStringLiteral(">> x = 1")));
    EXPECT_TRUE(s.output().startsWith(QStringLiteral("Nuvrel Console v1.0.0")));
}

TEST(ConsoleWidget, PythonRouteWithoutMainWindowSaysSo)
{
    // A name only numpy knows goes to the Python route; with no main window
    // to carry it the window says so once, in red, and the history marks the
    // failure.
    Session s;
    s.type(QStringLiteral("exp2('z')"));
    // The text says that the Python execution method cannot be called; this session has given the
    // console no host window.
    const auto said = s.find(QStringLiteral("无法调用Python执行方法"));
    ASSERT_TRUE(said) << s.output().toStdString();
    EXPECT_EQ(said->color, kRed);
    EXPECT_EQ(s.history->entries().last().status, 1);
}

namespace {

// Stands in for the main window as the host of Python code.
class FakeMainWindow : public QWidget, public PythonCodeHost
{
    Q_OBJECT
public:
    // Code is only collected here, in order of arrival, and none of it is run.
    QStringList received;
    void executePythonCode(QString code) override { received << code; }
};

} // namespace

TEST(ConsoleWidget, PythonRouteSendsArgumentsAsData)
{
    // Declared before the session, so the window outlives it even if an ASSERT leaves the test
    // early.
    FakeMainWindow window;
    uitest::Session s;
    // Becoming a child of the fake window is what gives the Python route a host to hand its code
    // to.
    s.console->setParent(&window);
    s.workspace->addMatrixVariable(QStringLiteral("C"), NVRMatrixDouble(std::vector<std::vector<double>>{{1, 2}, {3, 4}}));
    s.type(QStringLiteral("exp2(C)"));
    // The doubled quote stands for one quote character, so the argument is a string that itself
    // looks like Python code. It has to arrive as a value, not as source pasted into the call.
    s.type(QStringLiteral("exp2('it''s __import__(\"os\")')"));
    // Turns the event loop for a moment so that a queued hand-over can reach the window before the
    // list is read.
    uitest::wait(20);
    ASSERT_GE(window.received.size(), 1) << s.output().toStdString();
    const QString& code = window.received.first();
    // The matrix is written out as a nested Python list and bound to a name, and the call then
    // uses only that name.
    EXPECT_TRUE(code.contains(QStringLiteral("_nvr_arg0 = [[1.0, 2.0], [3.0, 4.0]]"))) << code.toStdString();
    EXPECT_TRUE(code.contains(QStringLiteral("ans = np.exp2(_nvr_arg0)"))) << code.toStdString();
    EXPECT_TRUE(code.contains(QStringLiteral("import numpy as np")));
    for (const QString& c : window.received)
        EXPECT_FALSE(c.contains(QStringLiteral("it''s"))) << c.toStdString();
    s.console->setParent(nullptr);
}

#include "NVRConsoleWidget_test.moc"

TEST(ConsoleWidget, BlockOnOneLineIsNotCutAtItsCommas)
{
    Session s;
    // The sum of 1 to 5 is 15, which makes the condition s > 10 true in the next line, so w
    // becomes 4. In the third line k ends at 3, t at 6 and u at 7.
    s.type(QStringLiteral("s = 0; for i = 1:5, s = s + i; end"));
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("s")), 15.0) << s.output().toStdString();
    s.type(QStringLiteral("if s > 10, w = 4; else, w = 5; end"));
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("w")), 4.0) << s.output().toStdString();
    s.type(QStringLiteral("for k = 1:3, t = k * 2; end, u = t + 1"));
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("u")), 7.0) << s.output().toStdString();
}

// Complex eigenvalues and eigenvectors are stored and shown in full.
TEST(ConsoleWidget, ComplexEigenvaluesAreStoredAndShownInFull)
{
    Session s;
    // The eigenvalues of this matrix are i and -i. The semicolon keeps the line quiet, so only the
    // stored type and size are checked for e.
    s.type(QStringLiteral("e = eig([0 1; -1 0]);"));
    // Here the eigenvalues are 2i and -2i; the pattern below accepts 0 + 2i with or without four
    // decimals.
    s.type(QStringLiteral("[V, D] = eig([0 2; -2 0])"));
    EXPECT_FALSE(s.output().contains(QStringLiteral("警告"))) << s.output().toStdString();
    // Computed parts carry rounding noise: fixed form, both parts alike.
    EXPECT_TRUE(s.output().contains(QRegularExpression(QStringLiteral("0(\\.0000)? \\+ 2(\\.0000)?i"))))
        << s.output().toStdString();
    const WorkspaceVariable e = s.workspace->store()->getVariable(QStringLiteral("e"));
    EXPECT_EQ(e.type, ComplexType);
    EXPECT_EQ(e.rows, 2);
    EXPECT_EQ(s.workspace->store()->getVariable(QStringLiteral("V")).type, ComplexType);
    // This matrix has the real eigenvalues 2 and 3, so the result must be stored as a plain matrix
    // and not as a complex one.
    s.type(QStringLiteral("r = eig([2 0; 0 3])"));
    EXPECT_EQ(s.workspace->store()->getVariable(QStringLiteral("r")).type, MatrixType);
}

// A block that computes no value prints nothing and stores no empty ans.
TEST(ConsoleWidget, ValuelessBlockLeavesAnsAlone)
{
    Session s;
    s.type(QStringLiteral("n = 0; while n < 50, n = n + 1; end"));
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("n")), 50.0);
    EXPECT_FALSE(s.workspace->store()->hasVariable(QStringLiteral("ans"))) << s.output().toStdString();
    EXPECT_EQ(s.count(QStringLiteral("ans = ")), 0);
    // Now ans holds 51. The loop that follows computes no value for it, so 51 must still be there
    // afterwards.
    s.type(QStringLiteral("n + 1"));
    s.type(QStringLiteral("k = 0; while k < 3, k = k + 1; end"));
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("ans")), 51.0);
}

TEST(ConsoleWidget, SubmittedLineRunsAsTypedAndLeavesTheInputEmpty)
{
    Session s;
    // Text left in the input line must neither mix with the submitted line nor survive it.
    s.console->inputLine()->setText(QStringLiteral("half typed"));
    s.type(QStringLiteral("  w = 2 + 3;  "));
    EXPECT_DOUBLE_EQ(scalar(s.workspace->store(), QStringLiteral("w")), 5.0);
    EXPECT_TRUE(s.find(QStringLiteral(">> w = 2 + 3;")));
    EXPECT_TRUE(s.console->inputLine()->text().isEmpty());
    EXPECT_TRUE(s.console->inputLine()->isEnabled());
    // Outer blanks are removed, but the semicolon and the inner spacing stay; echo, recall list
    // and history all carry this same text.
    EXPECT_EQ(s.console->inputLine()->history().last(), QStringLiteral("w = 2 + 3;"));
    ASSERT_EQ(s.history->entries().size(), 1);
    EXPECT_EQ(s.history->entries().first().command, QStringLiteral("w = 2 + 3;"));
}

// Appended paragraphs repaint the shown output though the text control no
// longer works out their rectangles.
TEST(ConsoleWidget, ShownOutputRepaintsAfterEachLine)
{
    Session s;
    s.console->resize(820, 560);
    // A hidden widget receives no paint events, so the console has to be shown for the count to
    // mean anything.
    s.console->show();
    s.console->clearOutput();
    // Lets the paints caused by showing and clearing pass before counting begins, so the ones
    // counted come from the typed line.
    uitest::wait(50);
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint ? 1 : 0;
            // Returning false passes the event on, so the viewport still paints itself.
            return false;
        }
    } counter;
    // The scroll area draws its text on the viewport, so that is where its paint events arrive,
    // not at the edit widget.
    s.console->outputEdit()->viewport()->installEventFilter(&counter);
    s.type(QStringLiteral("q = 7"));
    EXPECT_TRUE(uitest::waitFor([&] { return counter.paints > 0; }, 2000));
    EXPECT_TRUE(s.find(QStringLiteral("q = 7")));
    const QTextBlock last = s.console->outputEdit()->document()->lastBlock();
    EXPECT_GT(last.layout()->lineCount(), 0) << "the paint lays out the paragraphs it shows";
}

// Printed text goes on in its open line whether or not the event loop wrote
// the output in between (a long loop turns it to hear Ctrl+C); a line feed
// ends the line and other output starts a line of its own.
TEST(ConsoleWidget, PrintedPiecesJoinTheOpenLineAcrossTurnsOfTheLoop)
{
    const auto print = [](NVRConsoleWidget& console, bool turn) {
        console.appendOutput(QStringLiteral("before"));
        // "a" and "b" join as ab, and c waits for d to make cd. The empty piece changes nothing,
        // the double line feed leaves an empty line, the lone "\n" closes e, and f stays open.
        for (const char* piece : {"a", "b\nc", "", "d\n\ne", "\n", "f"}) {
            console.appendPrinted(QString::fromUtf8(piece));
            if (turn)
                QApplication::processEvents();
        }
        // Closes the open f, so that g starts a new line although no line feed was printed.
        console.endPrintedLine();
        console.appendPrinted(QStringLiteral("g\n"));
        console.appendPrinted(QStringLiteral("h"));
        // Finds h still open: the coloured text must go on a line of its own, and i must start
        // another after it.
        console.appendColoredText(QStringLiteral("own line"), Qt::blue);
        console.appendPrinted(QStringLiteral("i"));
        return console.outputText();
    };
    NVRConsoleWidget turned;
    NVRConsoleWidget burst;
    // Only the end is compared, since the banner comes first. Of these ten lines the coloured one
    // is not counted, which leaves nine.
    const QString expected = QStringLiteral("before\nab\ncd\n\ne\nf\ng\nh\nown line\ni");
    EXPECT_TRUE(print(turned, true).endsWith(expected)) << turned.outputText().toStdString();
    EXPECT_TRUE(print(burst, false).endsWith(expected)) << burst.outputText().toStdString();
    EXPECT_EQ(turned.lineCount(), burst.lineCount());
    // before, ab, cd, (empty), e, f, g, h, i
    EXPECT_EQ(burst.lineCount(), 9);
}
