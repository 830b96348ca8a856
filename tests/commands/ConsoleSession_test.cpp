// The console session without any widget: typed lines go through the same
// road as in the command window and land in a capturing display.
#include "commands/CommandRegistry.h"
#include "core/GlobalDisplayFormat.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "commands/session/ResultPrinter.h"
#include "core/TypedBlock.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/EvaluationResult.h"
#include "core/EvaluatorResults.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

// The colour expected for a printed result, compared with the colour the session passes to
// appendColoredText().
const QColor kBlue(0x00, 0x66, 0xcc);

// Keeps every line with its colour, counts plain lines like the window does
// and records what the session reports.
class CaptureDisplay : public ConsoleDisplay
{
public:
    // The error flag is kept apart from the colour, so hasError() does not depend on which red is
    // used.
    struct Line {
        QString text;
        QColor color;
        int weight = 400;
        bool error = false;
    };

    void appendOutput(const QString& text) override
    {
        lines << Line{text, QColor(Qt::black), 400, false};
        // Plain lines raise the count that lineCount() reports to the session; coloured lines and
        // errors leave it alone.
        ++counted;
        // The hook runs after the line is stored, so it can already find it. It is tested first
        // because calling an empty std::function throws.
        if (onOutput)
            onOutput();
    }
    void appendColoredText(const QString& text, const QColor& color, int fontWeight) override
    {
        lines << Line{text, color, fontWeight, false};
        if (onOutput)
            onOutput();
    }
    // Errors neither raise the count nor call onOutput, so a hook set by a test does not react to
    // them.
    void appendError(const QString& text) override { lines << Line{text, QColor(0xcc, 0, 0), 700, true}; }
    // Forgets the shown lines and their count but keeps the history, failures and Python requests,
    // which record what the session did rather than what is visible.
    void clearOutput() override
    {
        lines.clear();
        counted = 0;
        ++clears;
    }
    int lineCount() const override { return counted; }
    void statementStarted(const QString& statement) override { started << statement; }
    void statementFailed() override { ++failures; }
    // Records the code without running it. The return value tells the session whether the request
    // was taken; with false it reports the function as undefined instead.
    bool requestPython(const QString& code) override
    {
        python << code;
        return acceptPython;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Line& l : lines)
            out << l.text;
        return out;
    }
    QString all() const { return texts().join(QLatin1Char('\n')); }
    // Matches a whole line exactly and returns a copy of the first match, which stays valid when
    // the display is cleared. Tests that need part of a line search all() instead.
    std::optional<Line> find(const QString& text) const
    {
        for (const Line& l : lines)
            if (l.text == text)
                return l;
        return std::nullopt;
    }
    bool hasError() const
    {
        for (const Line& l : lines)
            if (l.error)
                return true;
        return false;
    }

    QList<Line> lines;
    int counted = 0;
    int clears = 0;
    QStringList started;
    int failures = 0;
    QStringList python;
    bool acceptPython = true;
    std::function<void()> onOutput;
};

// A session with its display and workspace. The member order matters: the session is built last
// because it takes the display's address, and it is destroyed first, while display and store still
// exist.
struct Headless {
    CaptureDisplay display;
    WorkspaceStore store;
    ConsoleSession session{&display};

    Headless()
    {
        CommandRegistry::instance().initialize();
        // The display format is shared by the whole program, so a format left by an earlier test
        // would change the printed texts compared here.
        GlobalDisplayFormat::reset();
        session.setWorkspace(&store);
    }
    void type(const char* line) { session.runTypedLine(QString::fromUtf8(line)); }
    double value(const char* name) const { return store.getVariable(QString::fromUtf8(name)).data.toDouble(); }
};

} // namespace

TEST(ConsoleSession, AssignmentAloneIsStoredAndPrintedInBlue)
{
    Headless h;
    h.type("x = 5");
    const auto line = h.display.find(QStringLiteral("x = 5"));
    ASSERT_TRUE(line) << h.display.all().toStdString();
    EXPECT_EQ(line->color, kBlue);
    EXPECT_EQ(line->weight, 700);
    EXPECT_FALSE(h.display.hasError());
    EXPECT_DOUBLE_EQ(h.value("x"), 5.0);
    // The label shows that the session has marked the variable as assigned; the evaluator alone
    // does not supply it.
    EXPECT_EQ(h.store.getVariable(QStringLiteral("x")).displayText, QStringLiteral("变量赋值"));
    EXPECT_EQ(h.display.started, QStringList{QStringLiteral("x = 5")});
}

TEST(ConsoleSession, TrailingSemicolonStoresSilentlyAndRestoresTheFlag)
{
    Headless h;
    h.type("a = 7;");
    EXPECT_DOUBLE_EQ(h.value("a"), 7.0);
    EXPECT_FALSE(h.display.find(QStringLiteral("a = 7")));
    // The flag set by ";" must be down again once the line ends, or the next statement would also
    // be silent.
    EXPECT_FALSE(h.session.outputSuppressed());
    // The history keeps the statement as typed, its ";" included.
    EXPECT_EQ(h.display.started, QStringList{QStringLiteral("a = 7;")});
}

TEST(ConsoleSession, BareExpressionWritesAns)
{
    Headless h;
    h.type("1 + 2");
    EXPECT_TRUE(h.display.all().contains(QStringLiteral("ans = 3"))) << h.display.all().toStdString();
    EXPECT_DOUBLE_EQ(h.value("ans"), 3.0);
    EXPECT_EQ(h.store.getVariable(QStringLiteral("ans")).type, DoubleType);
}

// The same statements give the same workspace whether typed one by one or
// in a comma list; every part of the list is its own history entry.
TEST(ConsoleSession, CommaListRunsEachPartAsTypedAlone)
{
    Headless alone;
    alone.type("a = 1");
    alone.type("b = a + 2");
    Headless list;
    list.type("a = 1, b = a + 2");
    EXPECT_DOUBLE_EQ(list.value("a"), 1.0);
    EXPECT_DOUBLE_EQ(list.value("b"), 3.0);
    EXPECT_DOUBLE_EQ(alone.value("b"), list.value("b"));
    EXPECT_EQ(list.display.started, (QStringList{QStringLiteral("a = 1"), QStringLiteral("b = a + 2")}));
    EXPECT_TRUE(list.display.find(QStringLiteral("a = 1")));
    EXPECT_TRUE(list.display.find(QStringLiteral("b = 3")));
}

TEST(ConsoleSession, SuppressionHoldsForItsOwnPartOfAList)
{
    Headless h;
    // The ";" silences "a = 1" and the comma after it adds no statement of its own. "b = 2" then
    // prints because suppression is decided per part.
    h.type("a = 1;, b = 2");
    EXPECT_DOUBLE_EQ(h.value("a"), 1.0);
    EXPECT_FALSE(h.display.find(QStringLiteral("a = 1")));
    EXPECT_TRUE(h.display.find(QStringLiteral("b = 2"))) << h.display.all().toStdString();
}

TEST(ConsoleSession, BlockOnOneLineRunsAsOneStatement)
{
    Headless h;
    // The commas and semicolons between "for" and "end" do not cut the line, so the history gets
    // two entries: the assignment and the whole block. The sum is 1 + 2 + 3 + 4 = 10.
    h.type("s = 0; for i = 1:4, s = s + i; end");
    EXPECT_DOUBLE_EQ(h.value("s"), 10.0) << h.display.all().toStdString();
    EXPECT_EQ(h.display.started, (QStringList{QStringLiteral("s = 0;"), QStringLiteral("for i = 1:4, s = s + i; end")}));
    // The last pass leaves t = 6, so the statement after the block stores u = 7.
    h.type("for k = 1:3, t = k * 2; end, u = t + 1");
    EXPECT_DOUBLE_EQ(h.value("u"), 7.0) << h.display.all().toStdString();
    // s is still 10 from the first line, since one session keeps its workspace between lines, so
    // the first branch runs.
    h.type("if s > 5, w = 1; else, w = 2; end");
    EXPECT_DOUBLE_EQ(h.value("w"), 1.0) << h.display.all().toStdString();
}

TEST(ConsoleSession, MatrixResultPrintsItsRows)
{
    Headless h;
    h.type("M = [1 2; 3 4]");
    EXPECT_TRUE(h.display.find(QStringLiteral("M =")));
    // A matrix row is indented by four blanks and its cells are padded to four characters with two
    // blanks between them. The match is exact, so a change to either width shows up here.
    EXPECT_TRUE(h.display.find(QStringLiteral("    ") + QStringLiteral("1").rightJustified(4) + QStringLiteral("  ")
                               + QStringLiteral("2").rightJustified(4)))
        << h.display.all().toStdString();
    const WorkspaceVariable m = h.store.getVariable(QStringLiteral("M"));
    EXPECT_EQ(m.type, 3);
    EXPECT_EQ(m.rows, 2);
    EXPECT_EQ(m.cols, 2);
    // A single short row goes on the same line as its name, unlike the matrix above, whose name
    // stands alone.
    h.type("v = [1 2 3]");
    EXPECT_TRUE(h.display.find(QStringLiteral("v = [1  2  3]"))) << h.display.all().toStdString();
}

TEST(ConsoleSession, LaterStatementsGetABlankLineBeforeTheirResults)
{
    Headless h;
    h.type("x = 1");
    // Nothing precedes the very first result, not even an empty line.
    EXPECT_EQ(h.display.texts().first(), QStringLiteral("x = 1"));
    h.display.appendOutput(QString());
    h.type("y = 2");
    const QStringList texts = h.display.texts();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(texts.size() - 2), (QStringList{QString(), QStringLiteral("y = 2")}));
}

TEST(ConsoleSession, FailedStatementPrintsAnErrorAndStoresNothing)
{
    Headless h;
    h.type("y = no_such_name + 1");
    EXPECT_TRUE(h.display.hasError()) << h.display.all().toStdString();
    EXPECT_FALSE(h.store.hasVariable(QStringLiteral("y")));

    Headless rows;
    // rows of different lengths: one error naming the fault
    rows.type("[1 2; 3]");
    // Counts the errors instead of calling hasError(), so that a second message about the same
    // fault would fail the test.
    int errors = 0;
    for (const CaptureDisplay::Line& l : rows.display.lines)
        errors += l.error ? 1 : 0;
    EXPECT_EQ(errors, 1) << rows.display.all().toStdString();
    EXPECT_FALSE(rows.store.hasVariable(QStringLiteral("ans")));
}

TEST(ConsoleSession, CommandsRunWithTheSessionAsTheirConsole)
{
    Headless h;
    // GTEST_SKIP() leaves the test at once, so the lines below can rely on the command being
    // there.
    if (!CommandRegistry::instance().hasCommand(QStringLiteral("disp")))
        GTEST_SKIP() << "disp is not registered in this build";
    h.type("q = 42");
    // In call form the argument is evaluated, so the value 42 is shown rather than the letter q.
    h.type("disp(q)");
    EXPECT_TRUE(h.display.find(QStringLiteral("42"))) << h.display.all().toStdString();
    // Command syntax hands disp its word as a text.
    h.type("disp nosuchvar");
    EXPECT_EQ(h.display.failures, 0) << h.display.all().toStdString();
    EXPECT_TRUE(h.display.find(QStringLiteral("nosuchvar"))) << h.display.all().toStdString();
}

TEST(ConsoleSession, WithoutWorkspaceABareResultWarnsAndPrints)
{
    // Built without Headless because that would attach a store; here setWorkspace() is never
    // called.
    CaptureDisplay display;
    ConsoleSession session(&display);
    session.runTypedLine(QStringLiteral("[1 2; 3 4]"));
    // The result cannot be saved as "ans", which gives a warning, yet it must still be printed.
    EXPECT_TRUE(display.find(QStringLiteral("[调试] 警告: 工作区指针为空，无法保存ans变量"))) << display.all().toStdString();
    EXPECT_TRUE(display.find(QStringLiteral("ans =")));
}

TEST(ConsoleSession, PythonRouteIsARequestToTheOwner)
{
    Headless h;
    // Stored directly rather than typed, so the display holds nothing but what exp2 causes.
    h.store.setVariable(QStringLiteral("C"), MatrixType,
                        QVariant::fromValue(NVRMatrixDouble(std::vector<std::vector<double>>{{1, 2}, {3, 4}})),
                        QStringLiteral("2×2"));
    h.type("exp2(C)");
    ASSERT_EQ(h.display.python.size(), 1) << h.display.all().toStdString();
    // The argument's values are written into the Python code as a nested list, row by row, and the
    // result is assigned to ans there. The test checks this text; no Python runs.
    EXPECT_TRUE(h.display.python.first().contains(QStringLiteral("_nvr_arg0 = [[1.0, 2.0], [3.0, 4.0]]")))
        << h.display.python.first().toStdString();
    EXPECT_TRUE(h.display.python.first().contains(QStringLiteral("ans = np.exp2(_nvr_arg0)")));
    EXPECT_FALSE(h.display.hasError());

    // With the request refused the same call must end in the ordinary undefined-name error, not
    // vanish silently.
    h.display.acceptPython = false;
    h.type("exp2(C)");
    EXPECT_TRUE(h.display.find(QStringLiteral("Undefined function or variable 'exp2'"))) << h.display.all().toStdString();
}

TEST(ConsoleSession, ScriptRunsBetweenFrameLines)
{
    Headless h;
    // The semicolons silence the first two statements; the third has none and prints ans = 6 + 1 =
    // 7 between the frame lines.
    h.session.runScript(QStringLiteral("a = 2;\nb = a * 3;\nb + 1"));
    EXPECT_DOUBLE_EQ(h.value("b"), 6.0) << h.display.all().toStdString();
    const QStringList texts = h.display.texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), QStringLiteral("====执行历史命令=========="));
    EXPECT_TRUE(texts.contains(QStringLiteral("====历史脚本执行完成 ==========")));
    EXPECT_TRUE(h.display.all().contains(QStringLiteral("ans = 7"))) << h.display.all().toStdString();
    // Each statement runs as a typed line and enters the history as typed.
    EXPECT_EQ(h.display.started, (QStringList{QStringLiteral("a = 2;"), QStringLiteral("b = a * 3;"),
                                              QStringLiteral("b + 1")}));
}

TEST(ConsoleSession, ClsClearsTheDisplay)
{
    Headless h;
    h.type("x = 1");
    h.type("cls");
    // Counting the calls tells a real clear from a display that merely lacks the line.
    EXPECT_EQ(h.display.clears, 1);
    EXPECT_FALSE(h.display.find(QStringLiteral("x = 1")));
}

// The session's own words answer in any letter case and trimmed; a line
// that only resembles one reaches the evaluator.
TEST(ConsoleSession, SessionWordsInAnyLetterCase)
{
    struct Case {
        const char* line;
        bool clears;
    };
    // The last two cases guard against loose matching: U+017F, the long s, equals "s" under
    // Unicode case folding, and U+0441 is a Cyrillic letter that looks like "c". Both must reach
    // the evaluator.
    const Case cases[] = {{"cls", true}, {"CLS", true},  {" Cls\t", true}, {"cls;", true},
                          {"clsx", false}, {"cl s", false}, {"cls2", false}, {"cl\u017f", false},
                          {"\u0441ls", false}};
    for (const Case& c : cases) {
        // A new session for each case starts with no clears and no errors, so both checks below
        // speak of this one line.
        Headless h;
        h.type(c.line);
        EXPECT_EQ(h.display.clears, c.clears ? 1 : 0) << c.line;
        // Each line that is not the session word is also an undefined name or bad syntax, so
        // exactly one of clearing and an error is expected.
        EXPECT_EQ(h.display.hasError(), !c.clears) << c.line << ": " << h.display.all().toStdString();
    }
    Headless h;
    h.type("VERSION");
    EXPECT_TRUE(h.display.all().contains(QStringLiteral("Nuvrel v1.0.0"))) << h.display.all().toStdString();
    EXPECT_FALSE(h.display.hasError());
}

// An assignment is stored once, by the evaluator; the session adds only its
// label. The variable is the one storing the Result again would leave, and
// the store announces it once.
TEST(ConsoleSession, AssignmentsAreStoredOnceAsTheResultWouldBe)
{
    // The setup line runs first and may be empty; name is the variable that line writes.
    struct Case {
        const char* setup;
        const char* line;
        const char* name;
    };
    const Case cases[] = {
        {"", "x = 5", "x"},
        {"", "x = [1 2; 3 4];", "x"},
        {"", "x = zeros(0, 3)", "x"},
        {"", "x = true", "x"},
        {"", "x = 3 > 2", "x"},
        {"", "x = 1 + 2i", "x"},
        {"", "x = 'text'", "x"},
        {"", "x = \"text\"", "x"},
        {"", "x = exist('pi')", "x"},
        {"", "x = reshape(1:12, 2, 3, 2);", "x"},
        {"", "s.a = 1", "s"},
        {"x = [1 2];", "x(4) = 7", "x"},
        {"x = 1;", "x = x + 1", "x"},
        {"", "f = @(t) t + 1;", "f"},
    };
    // Looked up in the same translation context as the printer's label, so the comparison also
    // holds when a translation is loaded.
    const QString label = QCoreApplication::translate("ResultPrinter", "变量赋值");
    for (const Case& c : cases) {
        Headless h;
        h.type(c.setup);
        const QString name = QString::fromUtf8(c.name);
        // Must be read before the line runs, since afterwards the variable exists either way. It
        // decides whether an addition or an overwrite is expected.
        const bool existed = h.store.hasVariable(name);
        QStringList events;
        // Connected after the setup has run, so its own announcements do not get into the list.
        QObject::connect(&h.store, &WorkspaceStore::variableAdded, [&](const QString& n) { events << "added:" + n; });
        QObject::connect(&h.store, &WorkspaceStore::variableChanged, [&](const QString& n) { events << "changed:" + n; });
        QObject::connect(&h.store, &WorkspaceStore::variableOverwritten,
                         [&](const QString& n) { events << "overwritten:" + n; });
        h.type(c.line);
        ASSERT_FALSE(h.display.hasError()) << c.line << ": " << h.display.all().toStdString();
        // The Result of the same line stored as it stands.
        WorkspaceStore ref;
        // The reference evaluator works on its own store, without a session or printer. Its result
        // is then stored explicitly, giving the state the session must reproduce without that
        // second write.
        NVRExpressionEvaluator ev(nullptr);
        ev.setWorkspace(&ref);
        ev.evaluate(QString::fromUtf8(c.setup));
        const EvaluationResult r = ev.evaluate(QString::fromUtf8(c.line));
        ASSERT_EQ(r.variableName, name) << c.line;
        ref.setVariable(name, r.valueType, r.value, label);
        const NVRMatrixDouble* m = heldMatrix(r);
        // True when the store derives other dimensions from the value than the matrix reports.
        // Empty matrices are left out, so for them the store's own size stands.
        const bool resized = r.valueType == MatrixType && m && !m->isEmpty()
                             && (ref.getVariable(name).rows != m->rows() || ref.getVariable(name).cols != m->cols());
        if (resized)
            ref.setVariableDimensions(name, m->rows(), m->cols());
        // One announcement of the write, and one of the size the printer
        // sets where the store's own differs.
        QStringList announced = existed ? QStringList{"overwritten:" + name, "changed:" + name} : QStringList{"added:" + name};
        if (resized)
            announced << "changed:" + name;
        // Joined in order, so an extra, missing or swapped signal fails. Strings also make the
        // difference readable in the failure message.
        EXPECT_EQ(events.join(' ').toStdString(), announced.join(' ').toStdString()) << c.line;
        const WorkspaceVariable want = ref.getVariable(name);
        const WorkspaceVariable got = h.store.getVariable(name);
        EXPECT_EQ(got.type, want.type) << c.line;
        EXPECT_EQ(got.rows, want.rows) << c.line;
        EXPECT_EQ(got.cols, want.cols) << c.line;
        EXPECT_EQ(got.displayText, label) << c.line;
        // Equal printed text is not enough: the stored data must also have the same C++ type.
        EXPECT_EQ(got.data.metaType(), want.data.metaType()) << c.line;
        EXPECT_EQ(ResultPrinter::formatValue(got.value, got.data, got.type),
                  ResultPrinter::formatValue(want.value, want.data, want.type)) << c.line;
        if (want.value.isMatrix()) {
            // Ends the test if no matrix is held, since the two checks below call toMatrix() on
            // it.
            ASSERT_TRUE(got.value.isMatrix()) << c.line;
            EXPECT_EQ(got.value.toMatrix().shape(), want.value.toMatrix().shape()) << c.line;
            EXPECT_TRUE(got.value.toMatrix().eigen() == want.value.toMatrix().eigen()) << c.line;
        }
    }
}

// Elementary built-ins answer typed alone, in a list, inside an expression
// and inside a block.
TEST(ConsoleSession, ElementaryBuiltinsAnswerOnEveryRoute)
{
    Headless h;
    h.type("sin(1)");
    EXPECT_NEAR(h.value("ans"), 0.8414709848078965, 1e-15) << h.display.all().toStdString();
    EXPECT_FALSE(h.display.hasError()) << h.display.all().toStdString();
    h.type("a = mod(-7, 3), b = rem(-7, 3)");
    // The two differ in sign for a negative dividend: mod gives -7 + 9 = 2, following the divisor,
    // while rem gives -7 + 6 = -1, following the dividend.
    EXPECT_DOUBLE_EQ(h.value("a"), 2.0) << h.display.all().toStdString();
    EXPECT_DOUBLE_EQ(h.value("b"), -1.0);
    h.type("c = sqrt(2) + 1");
    EXPECT_NEAR(h.value("c"), 2.414213562373095, 1e-15) << h.display.all().toStdString();
    // The call sits in a loop body here: s becomes 1, 3 and then 6.
    h.type("s = 0; for k = 1:3, s = s + abs(-k); end");
    EXPECT_DOUBLE_EQ(h.value("s"), 6.0) << h.display.all().toStdString();
    h.type("M = magic(4);");
    EXPECT_EQ(h.store.getVariable(QStringLiteral("M")).rows, 4);
    // A wrong number of arguments must reach the user as the function's own message.
    h.type("sqrt(-1, 2)");
    EXPECT_TRUE(h.display.find(QStringLiteral("sqrt函数需要1个参数")) || h.display.all().contains(QStringLiteral("sqrt函数需要1个参数")))
        << h.display.all().toStdString();
}

TEST(ResultPrinterTexts, LongRowsAndStringsAreCut)
{
    // Three columns are written out, while eleven are replaced by a size summary.
    EXPECT_EQ(ResultPrinter::formatMatrixInline(NVRMatrixDouble({{1, 2, 3}})), QStringLiteral("[1  2  3]"));
    EXPECT_EQ(ResultPrinter::formatMatrixInline(NVRMatrixDouble(1, 11, 0.5)), QStringLiteral("<1x11 矩阵>"));
    // Such a row prints below its name in column blocks instead.
    EXPECT_FALSE(ResultPrinter::printsInline(NVRMatrixDouble(1, 11, 0.5)));
    // The answer does not simply follow the width: eleven columns leave the inline form for
    // blocks, but a row of 200000 returns to it, where the summary keeps the output to one line.
    EXPECT_TRUE(ResultPrinter::printsInline(NVRMatrixDouble(1, 200000, 0.5)));
    EXPECT_EQ(ResultPrinter::formatValue(NvrValue(), QVariant(QStringLiteral("abc")), StringType),
              QStringLiteral("\"abc\""));
    // Of 2500 characters the first 1000 are kept, followed by "..." inside the quotes; the note
    // after them gives the full length, so the cut is visible.
    const QString longText(2500, QLatin1Char('a'));
    EXPECT_EQ(ResultPrinter::formatValue(NvrValue(), QVariant(longText), StringType),
              QStringLiteral("\"%1...\" (2500 characters, the first 1000 shown)").arg(QString(1000, QLatin1Char('a'))));
}

// Statements inside blocks route as if typed alone: commands run, results
// print under their own names and "ans" belongs to whole bare expressions.
TEST(ConsoleSession, StatementsInsideBlocksRouteAsTypedAlone)
{
    Headless h;
    h.type("y = 20;");
    // disp is a command and the other statement an assignment; neither is a bare expression, so
    // ans must not appear.
    h.type("if y > 10, disp('big'), x = 5, end");
    EXPECT_TRUE(h.display.find(QStringLiteral("big"))) << h.display.all().toStdString();
    EXPECT_TRUE(h.display.find(QStringLiteral("x = 5"))) << h.display.all().toStdString();
    EXPECT_FALSE(h.store.hasVariable(QStringLiteral("ans")));
    // The loop is long enough to go through many passes, and the trailing bare "k" names a
    // variable, so it prints as k and again leaves ans unwritten.
    h.type("k = 0; while k < 20000, k = k + 1; end, k");
    EXPECT_DOUBLE_EQ(h.value("k"), 20000.0);
    EXPECT_TRUE(h.display.find(QStringLiteral("k = 20000"))) << h.display.all().toStdString();
    EXPECT_FALSE(h.store.hasVariable(QStringLiteral("ans")));
    // y is 20, which is not in the list {1, 2}, so the second case runs and r is 2.
    h.type("switch y, case {1, 2}, r = 1; case 20, r = 2; otherwise, r = 3; end");
    EXPECT_DOUBLE_EQ(h.value("r"), 2.0);
    // A scalar range gives one pass: z is 4 and n becomes 8.
    h.type("for z = 4, n = z * 2; end");
    EXPECT_DOUBLE_EQ(h.value("n"), 8.0);
}

TEST(ConsoleSession, AFailingStatementStopsItsBlock)
{
    Headless h;
    // The condition never turns false, so this returns because the undefined name fails in the
    // first pass, after n has become 1.
    h.type("n = 0; while 1, n = n + 1; q = nothere; end");
    EXPECT_DOUBLE_EQ(h.value("n"), 1.0);
    EXPECT_TRUE(h.display.all().contains(QStringLiteral("Undefined function or variable 'nothere'")))
        << h.display.all().toStdString();
    // A block left open waits for its 'end' on a later line.
    h.type("if 1, x = 1");
    EXPECT_FALSE(h.store.hasVariable(QStringLiteral("x")));
    h.type("end");
    EXPECT_DOUBLE_EQ(h.value("x"), 1.0);
}

TEST(ConsoleSession, AnInterruptStopsAnEndlessLoopAndBelongsToTheRun)
{
    Headless h;
    // The interrupt arrives while the loop runs (from the loop's own output).
    h.display.onOutput = [] { NVRExpressionEvaluator::requestInterrupt(); };
    h.type("n = 0; while 1, n = n + 1, end");
    // Removed before "m = 2", whose own print would otherwise raise the interrupt again.
    h.display.onOutput = nullptr;
    EXPECT_TRUE(h.display.find(NVRExpressionEvaluator::interruptedMessage())) << h.display.all().toStdString();
    EXPECT_GE(h.value("n"), 1.0);
    // The flag ended with the run: the next line runs normally.
    EXPECT_FALSE(NVRExpressionEvaluator::isInterruptRequested());
    h.type("m = 2");
    EXPECT_DOUBLE_EQ(h.value("m"), 2.0);
}

TEST(ConsoleSession, AnInterruptStopsACompiledWhileLoop)
{
    Headless h;
    // A quiet body shows nothing: the interrupt comes from the event turns
    // the compiled passes let run.
    QTimer::singleShot(20, [] { NVRExpressionEvaluator::requestInterrupt(); });
    h.type("n = 0; while n >= 0, n = n + 1; end");
    EXPECT_TRUE(h.display.find(NVRExpressionEvaluator::interruptedMessage())) << h.display.all().toStdString();
    EXPECT_GE(h.value("n"), 1.0);
    // The internal name used for the loop must not remain among the user's variables.
    EXPECT_FALSE(h.store.hasVariable(QStringLiteral("nvr_while_held_")));
    EXPECT_FALSE(NVRExpressionEvaluator::isInterruptRequested());
    h.type("m = 2");
    EXPECT_DOUBLE_EQ(h.value("m"), 2.0);
}

TEST(ConsoleSession, OneStatementAtATimeAcrossSessions)
{
    Headless first;
    Headless second;
    bool tried = false;
    // The hook types into the second session while the first is still busy with its statement. The
    // flag limits this to one attempt, as the hook runs for each plain or coloured line.
    first.display.onOutput = [&] {
        if (tried)
            return;
        tried = true;
        second.type("y = 1");
    };
    first.type("x = 5");
    first.display.onOutput = nullptr;
    // The second session refuses with an error instead of queueing the line, so y does not appear
    // later by itself.
    EXPECT_TRUE(second.display.hasError()) << second.display.all().toStdString();
    EXPECT_FALSE(second.store.hasVariable(QStringLiteral("y")));
    EXPECT_DOUBLE_EQ(first.value("x"), 5.0);
    // The same line works once the first statement has ended, so the refusal leaves nothing
    // blocked.
    second.type("y = 1");
    EXPECT_DOUBLE_EQ(second.value("y"), 1.0);
}

TEST(TypedBlockParser, CutsAtSeparatorsOutsideQuotesBracketsAndComments)
{
    const QList<TypedStatement> parts = TypedBlockParser::split(
        QStringLiteral("a = [1, 2; 3 4]; s = 'x, y; % z' % note, b = 2\nc = f(1, 2), d = 1 + ...\n 2"));
    QStringList texts;
    // Suppression is a field and not part of the text, so the ";" is put back here to check both
    // at once.
    for (const TypedStatement& p : parts)
        texts << p.text + (p.suppressed ? QStringLiteral(";") : QString());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("a = [1, 2; 3 4];"), QStringLiteral("s = 'x, y; % z'"),
                                  QStringLiteral("c = f(1, 2)"), QStringLiteral("d = 1 + 2")}));
    EXPECT_TRUE(TypedBlockParser::split(QStringLiteral("% only a comment")).isEmpty());
    // A quote after a name is a transpose. Read as the start of a string, it would swallow the ";"
    // and leave one statement.
    EXPECT_EQ(TypedBlockParser::split(QStringLiteral("b = a'; c = a'' + 1")).size(), 2);
}

TEST(TypedBlockParser, LineBreaksInsideBracketsEndRowsAndStatementsKnowTheirLine)
{
    const QList<TypedStatement> parts = TypedBlockParser::split(
        QStringLiteral("M = [1 2 % first row\n 3 4;\n 5 6];\n%{\nhidden = 1\n%}\nx = 1, y = 2"));
    QStringList texts;
    QList<int> lines;
    for (const TypedStatement& p : parts) {
        texts << p.text;
        lines << p.line;
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("M = [1 2; 3 4; 5 6]"), QStringLiteral("x = 1"),
                                  QStringLiteral("y = 2")}));
    EXPECT_EQ(lines, (QList<int>{1, 7, 7}));
}

TEST(TypedBlockParser, GroupsBlocksWithTheirBranches)
{
    QList<TypedBlock> blocks;
    QString error;
    ASSERT_TRUE(TypedBlockParser::parse(
        QStringLiteral("x = 1; if x > 1, a = 1; elseif x == 1, a = 2; else a = 3; end, for (k = 1:3) s = k; end"),
        &blocks, &error))
        << error.toStdString();
    // The assignment, the whole if block and the loop make three entries; what stands inside a
    // block is in its bodies.
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[1].kind, TypedBlock::Kind::If);
    EXPECT_EQ(blocks[1].heads, (QStringList{QStringLiteral("x > 1"), QStringLiteral("x == 1")}));
    EXPECT_TRUE(blocks[1].hasElse);
    // There are two conditions but three bodies: the else part is the last body and has no head.
    // It is also recognised without a comma after the word.
    ASSERT_EQ(blocks[1].bodies.size(), 3);
    EXPECT_EQ(blocks[1].bodies[2].first().statement.text, QStringLiteral("a = 3"));
    EXPECT_EQ(blocks[2].kind, TypedBlock::Kind::For);
    EXPECT_EQ(blocks[2].variable, QStringLiteral("k"));
    // The parentheses around the loop header are dropped, leaving the plain range.
    EXPECT_EQ(blocks[2].heads, QStringList{QStringLiteral("1:3")});
    // Both kinds of imbalance are refused: an "end" with nothing open and a block that is never
    // closed.
    EXPECT_FALSE(TypedBlockParser::parse(QStringLiteral("end"), &blocks, &error));
    EXPECT_FALSE(TypedBlockParser::parse(QStringLiteral("while 1, x = 1"), &blocks, &error));
}

TEST(TypedBlockParser, LoopWordsAloneAreTheirOwnKind)
{
    QList<TypedBlock> blocks;
    QString error;
    ASSERT_TRUE(TypedBlockParser::parse(QStringLiteral("while 1, break; end, continue, return\nbreakx = 1"), &blocks,
                                        &error))
        << error.toStdString();
    ASSERT_EQ(blocks.size(), 4);
    EXPECT_EQ(blocks[0].bodies[0][0].kind, TypedBlock::Kind::Break);
    // Parsing accepts loop words outside a loop; the session reports "break" there as an error
    // when it runs.
    EXPECT_EQ(blocks[1].kind, TypedBlock::Kind::Continue);
    EXPECT_EQ(blocks[2].kind, TypedBlock::Kind::Return);
    // "breakx" merely begins with a keyword, so the line is an ordinary assignment.
    EXPECT_EQ(blocks[3].kind, TypedBlock::Kind::Statement);
    // A block knows the line of its opening statement.
    QList<TypedBlock> lined;
    ASSERT_TRUE(TypedBlockParser::parse(QStringLiteral("a = 1\n\nfor k = 1:2\n  b = k;\nend"), &lined, &error));
    ASSERT_EQ(lined.size(), 2);
    EXPECT_EQ(lined[1].statement.line, 3);
    EXPECT_EQ(lined[1].bodies[0][0].statement.line, 4);
}

// Keywords are lower case: other spellings are plain statements, and a
// keyword is no loop variable.
TEST(TypedBlockParser, KeywordsAreReadCaseByCase)
{
    QList<TypedBlock> blocks;
    QString error;
    ASSERT_TRUE(TypedBlockParser::parse(QStringLiteral("FOR k = 1:3, iF = 2, End2 = 1, END"), &blocks, &error))
        << error.toStdString();
    ASSERT_EQ(blocks.size(), 4);
    for (const TypedBlock& b : blocks)
        EXPECT_EQ(b.kind, TypedBlock::Kind::Statement) << b.statement.text.toStdString();
    // Typed in upper case the line must run at once, or the session would wait for an "end" that
    // closes nothing.
    EXPECT_FALSE(TypedBlockParser::awaitsEnd(QStringLiteral("FOR k = 1:3")));
    EXPECT_TRUE(TypedBlockParser::awaitsEnd(QStringLiteral("for k = 1:3")));
    for (const char* text : {"for if = 1:2, end", "for end = 1:2, end", "for while = 1, end", "for case = 1:2, end"}) {
        EXPECT_FALSE(TypedBlockParser::parse(QString::fromUtf8(text), &blocks, &error)) << text;
        EXPECT_EQ(error, QStringLiteral("Parse error at line 1, column 1: invalid for-loop header.")) << text;
    }
    QList<TypedBlock> loop;
    // "If" is not the keyword "if", so it may name the loop variable and keeps its spelling.
    ASSERT_TRUE(TypedBlockParser::parse(QStringLiteral("for If = 1:2, end"), &loop, &error));
    ASSERT_EQ(loop.size(), 1);
    EXPECT_EQ(loop[0].variable, QStringLiteral("If"));
}

// A caught error is neither shown nor counted: the history row succeeds
// and the catch part sees the message.
TEST(ConsoleSession, CaughtErrorsStayQuietAndReachTheCatchVariable)
{
    Headless h;
    // The first argument becomes the identifier and the rest is formatted, so the message is "bad
    // 4". Both fields are copied to variables to show that the catch part can read them.
    h.type("try, error('pkg:id', 'bad %d', 4), catch e, msg = e.message; id = e.identifier; end");
    EXPECT_FALSE(h.display.hasError()) << h.display.all().toStdString();
    EXPECT_EQ(h.display.failures, 0);
    EXPECT_EQ(h.session.errorCount(), 0);
    EXPECT_EQ(h.store.getVariable(QStringLiteral("msg")).data.toString(), QStringLiteral("bad 4"));
    EXPECT_EQ(h.store.getVariable(QStringLiteral("id")).data.toString(), QStringLiteral("pkg:id"));
    // Errors not raised by error() have no identifier; nested tries catch
    // their own.
    h.type("try, try, q = nosuch1; catch a, end, r = nosuch2; catch b, end");
    EXPECT_FALSE(h.display.hasError()) << h.display.all().toStdString();
    EXPECT_EQ(h.store.getVariable(QStringLiteral("a")).data.toMap().value(QStringLiteral("message")).toString(),
              NVRExpressionEvaluator::undefinedMessage(QStringLiteral("nosuch1")));
    EXPECT_EQ(h.store.getVariable(QStringLiteral("b")).data.toMap().value(QStringLiteral("identifier")).toString(),
              QString());
    EXPECT_EQ(h.store.getVariable(QStringLiteral("b")).data.toMap().value(QStringLiteral("message")).toString(),
              NVRExpressionEvaluator::undefinedMessage(QStringLiteral("nosuch2")));
    // Uncaught, error() prints its message as an error.
    h.type("error('stop %s', 'here')");
    const auto line = h.display.find(QStringLiteral("stop here"));
    ASSERT_TRUE(line) << h.display.all().toStdString();
    EXPECT_TRUE(line->error);
    // Exactly one, so the three errors caught above were not counted late.
    EXPECT_EQ(h.session.errorCount(), 1);
}

TEST(ConsoleSession, WarningsShowInTheWarningColourUntilSwitchedOff)
{
    Headless h;
    h.type("warning('low %d', 2); x = 1;");
    const auto line = h.display.find(QStringLiteral("Warning: low 2"));
    ASSERT_TRUE(line) << h.display.all().toStdString();
    EXPECT_EQ(line->color, QColor(0xcc, 0x66, 0x00));
    EXPECT_FALSE(line->error);
    EXPECT_DOUBLE_EQ(h.value("x"), 1.0);
    // From here unnamed warnings are off too, so "quiet" must not show.
    h.type("warning('off', 'all')");
    h.type("warning('quiet')");
    // Switching all warnings on also lifts the earlier switch for the single identifier, so
    // "named" is shown.
    h.type("warning('off', 'my:id'); warning('on', 'all'); warning('my:id', 'named')");
    EXPECT_FALSE(h.display.find(QStringLiteral("Warning: quiet")));
    EXPECT_TRUE(h.display.find(QStringLiteral("Warning: named")));
    // With the rest on, one identifier can be silenced alone: "named again" is dropped and "other"
    // still prints.
    h.type("warning('off', 'my:id'); warning('my:id', 'named again'); warning('other:id', 'other')");
    EXPECT_FALSE(h.display.find(QStringLiteral("Warning: named again")));
    EXPECT_TRUE(h.display.find(QStringLiteral("Warning: other")));
    EXPECT_FALSE(h.display.hasError()) << h.display.all().toStdString();
    // The switches are the program's: back on for whatever runs next.
    h.type("warning('on', 'all')");
}

TEST(ConsoleSession, LoopWordsOutsideALoopAreErrorsAndReturnEndsTheLine)
{
    Headless h;
    h.type("if 1, break, end");
    const auto line = h.display.find(QStringLiteral("'break' can only be used inside a for or while loop"));
    ASSERT_TRUE(line) << h.display.all().toStdString();
    EXPECT_TRUE(line->error);
    // The return stands in an if block but ends the whole typed line, so "a = 2" does not run.
    h.type("a = 1; if a, return, end, a = 2");
    EXPECT_DOUBLE_EQ(h.value("a"), 1.0);
    EXPECT_TRUE(h.session.returned());
    // The returned state belongs to one line: the next one starts afresh and runs in full.
    h.type("a = 3");
    EXPECT_FALSE(h.session.returned());
    EXPECT_DOUBLE_EQ(h.value("a"), 3.0);
}

// Scripts: the error line names the script line of the failing statement,
// also inside a block that spans several lines; return ends the script.
TEST(ConsoleSession, ScriptsStopAtTheLineThatFailedOrReturned)
{
    Headless h;
    h.session.runScript(QStringLiteral("s = 0;\nfor k = 1:5\n  if k == 4\n    error('k is %d', k);\n  end\n"
                                       "  s = s + k;\nend\nafter = 1;"),
                        QStringLiteral("demo.m"));
    EXPECT_TRUE(h.display.find(QStringLiteral("k is 4"))) << h.display.all().toStdString();
    EXPECT_TRUE(h.display.find(QStringLiteral("Error in demo.m (line 4)"))) << h.display.all().toStdString();
    EXPECT_DOUBLE_EQ(h.value("s"), 6.0);
    EXPECT_FALSE(h.store.hasVariable(QStringLiteral("after")));

    Headless r;
    // The caught error sets x to 2, so the condition holds and return ends the script before "x =
    // 3". That is a normal end, with no error line.
    r.session.runScript(QStringLiteral("x = 1;\ntry\n  y = nosuch;\ncatch err\n  x = 2;\nend\nif x == 2\n  return\nend\nx = 3;"),
                        QStringLiteral("ret.m"));
    EXPECT_FALSE(r.display.hasError()) << r.display.all().toStdString();
    EXPECT_DOUBLE_EQ(r.value("x"), 2.0);

    Headless c;
    c.session.runScript(QStringLiteral("a = 1;\nwhile a < 3\n  a = a + 1;\n  b = nosuch + a;\nend"), QStringLiteral("c.m"));
    EXPECT_TRUE(c.display.find(QStringLiteral("Error in c.m (line 4)"))) << c.display.all().toStdString();
    Headless d;
    // When the loop's own condition fails, the line of its head is reported.
    d.session.runScript(QStringLiteral("a = 1;\nwhile nosuch\nend"), QStringLiteral("d.m"));
    EXPECT_TRUE(d.display.find(QStringLiteral("Error in d.m (line 2)"))) << d.display.all().toStdString();
}

// A typed loop tells the workspace's listeners of each variable it changed
// once, when it ends, as the evaluator's own loops do; a variable there
// before is reported overwritten once, and an error ends the loop with its
// changes announced all the same.
TEST(ConsoleSession, ALoopAnnouncesEachChangedVariableOnceWhenItEnds)
{
    Headless h;
    h.type("old = 1;");
    QStringList added;
    QStringList changed;
    QStringList overwritten;
    QObject::connect(&h.store, &WorkspaceStore::variableAdded, [&](const QString& n) { added << n; });
    QObject::connect(&h.store, &WorkspaceStore::variableChanged, [&](const QString& n) { changed << n; });
    QObject::connect(&h.store, &WorkspaceStore::variableOverwritten, [&](const QString& n) { overwritten << n; });
    int seenInside = -1;
    // Keeps the number of announcements at the first visible output. The loop body is silent, so
    // that output comes from disp(1), after the loop has ended.
    h.display.onOutput = [&] {
        if (seenInside < 0)
            seenInside = static_cast<int>(added.size() + changed.size());
    };
    h.type("for k = 1:50, z = exist('old'); s = 'a'; old = k; end, disp(1)");
    // Three new variables and one changed one make 4, although the body ran 50 times. Announcing
    // in each pass would give far more.
    EXPECT_EQ(seenInside, 4) << h.display.all().toStdString();
    // Sorted because the order among the new names is not part of what is checked.
    added.sort();
    EXPECT_EQ(added, (QStringList{QStringLiteral("k"), QStringLiteral("s"), QStringLiteral("z")}));
    EXPECT_EQ(changed, QStringList{QStringLiteral("old")});
    EXPECT_EQ(overwritten, QStringList{QStringLiteral("old")});
    EXPECT_DOUBLE_EQ(h.value("old"), 50.0);
    h.type("n = 0;");
    // "n = 0;" has just announced n as added, so the lists are emptied before the loop is
    // observed.
    added.clear();
    changed.clear();
    h.type("while n < 40, n = n + 1; q = 'b'; end");
    EXPECT_EQ(added, QStringList{QStringLiteral("q")});
    EXPECT_EQ(changed, QStringList{QStringLiteral("n")});
    added.clear();
    // k is left from the first loop and so is not new. The first pass stores w and then fails, so
    // w is announced and t never comes into being.
    h.type("for k = 1:3, w = k; t = nothere; end");
    EXPECT_EQ(added, QStringList{QStringLiteral("w")});
    EXPECT_TRUE(h.display.hasError());
}
