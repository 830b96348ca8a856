// What a script prints, run from its editor page with Run File as a user
// does, is exactly its text: consecutive prints join on one line, a line
// ends only at a printed line break or where a result or an error needs a
// line of its own, and no blank line follows printed text. Every paragraph
// of the command window between the line typed before the run and the line
// typed after it is compared, blank lines included.
#include "MainWindowTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>
#include <ostream>
#include <vector>

namespace {

const QString kBefore = QStringLiteral(">> start = 0;");
const QString kAfter = QStringLiteral(">> done = 1;");

QStringList paragraphs(NVRConsoleWidget* console)
{
    QStringList out;
    for (QTextBlock b = console->outputEdit()->document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The paragraphs after the last `from` and before the next `to`.
QStringList between(const QStringList& all, const QString& from, const QString& to)
{
    const qsizetype start = all.lastIndexOf(from);
    const qsizetype end = all.indexOf(to, start + 1);
    if (start < 0 || end < 0)
        return {QStringLiteral("<missing ") + (start < 0 ? from : to) + QLatin1Char('>')};
    return all.mid(start + 1, end - start - 1);
}

std::string shown(const QStringList& lines)
{
    std::string text;
    for (const QString& line : lines)
        text += "«" + line.toStdString() + "»\n";
    return text;
}

struct Printing {
    const char* name;
    const char* script;
    // The paragraphs between the typed line before the run and the one after.
    std::vector<const char*> lines;
};

void PrintTo(const Printing& p, std::ostream* os) { *os << p.name; }

class ScriptOutput : public ::testing::TestWithParam<Printing>
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
        window = std::make_unique<MainWindow>();
        window->resize(1100, 760);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        NVR_TranslationManager::instance()->showSourceTexts();
        mwtest::clearSettings();
    }
    // Runs the text from a page of its own through File ▸ Run File.
    void runPage(const QString& script)
    {
        NVRCodeEditorDebug* page = window->createEditorTab(QStringLiteral("matlab"));
        page->setPlainText(script);
        window->tabWidget()->addTab(page, QStringLiteral("s.m"));
        page->setProperty("tabTitle", QStringLiteral("s.m"));
        window->tabWidget()->setCurrentWidget(page);
        QMetaObject::invokeMethod(window.get(), "onRunFile");
    }
    std::unique_ptr<MainWindow> window;
};

TEST_P(ScriptOutput, PrintsExactlyItsText)
{
    NVRConsoleWidget* console = window->mainConsole();
    console->submitLine(QStringLiteral("start = 0;"));
    runPage(QString::fromUtf8(GetParam().script));
    console->submitLine(QStringLiteral("done = 1;"));
    QStringList expected;
    for (const char* line : GetParam().lines)
        expected << QString::fromUtf8(line);
    const QStringList got = between(paragraphs(console), kBefore, kAfter);
    EXPECT_EQ(got, expected) << "got:\n" << shown(got) << "expected:\n" << shown(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptOutput,
    ::testing::Values(
        Printing{"TwoPrintsJoin", "fprintf('a=%d ', 1);\nfprintf('b=%d\\n', 2);", {"", "a=1 b=2"}},
        Printing{"PiecesOfOneLine",
                 "x = [1 2 3];\nfprintf('The solution:[');\nfprintf('%g ', x);\nfprintf(']\\n')",
                 {"", "The solution:[1 2 3 ]"}},
        Printing{"DispLinesFollowEachOther", "disp('one')\ndisp('two')\ndisp(42)", {"", "one", "two", "42"}},
        Printing{"ColumnFormatRepeats", "fprintf('%d\\n', [1 2 3])", {"", "1", "2", "3"}},
        Printing{"EmptyPrintPrintsNothing", "fprintf('');\nfprintf('')\nfprintf('x\\n')",
                 {"", "x"}},
        Printing{"BlankLinesArePrinted", "fprintf('a\\n\\nb\\n');\nfprintf('\\n')", {"", "a", "", "b", ""}},
        Printing{"PrintsInALoop", "for k = 1:4\n  fprintf('%d,', k);\nend\nfprintf('\\n')", {"", "1,2,3,4,"}},
        Printing{"PrintsInAnIfBlock",
                 "v = 2;\nif v > 1\n  fprintf('big ');\nelse\n  fprintf('small ');\nend\nfprintf('v=%d\\n', v)",
                 {"", "big v=2"}},
        Printing{"NestedLoopsBuildRows",
                 "for i = 1:2\n  for j = 1:3\n    fprintf('%d', i * j);\n  end\n  fprintf('\\n');\nend",
                 {"", "123", "246"}},
        Printing{"AnOpenLineEndsBeforeTheNextPrompt", "fprintf('no line break')", {"", "no line break"}},
        Printing{"AResultStandsOnItsOwnLine", "fprintf('sum: ');\ns = 1 + 2\nfprintf('done\\n')",
                 {"", "sum: ", "s = 3", "", "done"}},
        Printing{"ResultsKeepTheirBlankLines", "y = 1\nz = 2", {"", "y = 1", "", "z = 2"}},
        Printing{"PrintAfterAResult", "x = 5\ndisp('after')", {"", "x = 5", "", "after"}},
        Printing{"ResultAfterAPrint", "disp('before')\nx = 5", {"", "before", "x = 5"}},
        Printing{"ErrorAfterAnOpenLine", "fprintf('half');\nerror('stop here');\nfprintf('never\\n');",
                 {"", "half", "stop here", "Error in s.m (line 2)"}},
        Printing{"ErrorAfterWholeLines", "disp('first')\nq = nosuchname_q;",
                 {"", "first", "Undefined function or variable 'nosuchname_q'", "Error in s.m (line 2)"}},
        Printing{"PrintsOfOneLineOfTheScript", "fprintf('a'); fprintf('b'); disp('c'); fprintf('d\\n')",
                 {"", "abc", "d"}},
        Printing{"MatrixDisplayOfDisp", "disp([1 2; 3 4])\nfprintf('end\\n')", {"", "       1     2", "       3     4", "end"}},
        Printing{"QuietLinesPrintNothing", "a = 1;\nb = a + 1;", {""}}),
    nvrtest::namedBy(&Printing::name));

// Typed in the command window, statements of one line print one stream too;
// the blank line after the typed line stays, none follows printed text.
TEST_F(ScriptOutput, TypedLinesPrintAStreamToo)
{
    NVRConsoleWidget* console = window->mainConsole();
    console->submitLine(QStringLiteral("start = 0;"));
    console->submitLine(QStringLiteral("disp('one'); disp('two')"));
    console->submitLine(QStringLiteral("fprintf('a=%d ', 1); fprintf('b=%d\\n', 2)"));
    console->submitLine(QStringLiteral("for k = 1:3, fprintf('%d ', k); end, x = 7"));
    console->submitLine(QStringLiteral("done = 1;"));
    const QStringList expected{
        QString(),
        QStringLiteral(">> disp('one'); disp('two')"),
        QString(),
        QStringLiteral("one"),
        QStringLiteral("two"),
        QStringLiteral(">> fprintf('a=%d ', 1); fprintf('b=%d\\n', 2)"),
        QString(),
        QStringLiteral("a=1 b=2"),
        QStringLiteral(">> for k = 1:3, fprintf('%d ', k); end, x = 7"),
        QString(),
        QStringLiteral("1 2 3 "),
        QStringLiteral("x = 7"),
        QString(),
    };
    const QStringList got = between(paragraphs(console), kBefore, kAfter);
    EXPECT_EQ(got, expected) << "got:\n" << shown(got) << "expected:\n" << shown(expected);
}

// A picture of a run's output, for looking at by eye when
// NUVREL_SCREENSHOT_DIR is set.
TEST_F(ScriptOutput, ARunLooksLikeWhatItPrints)
{
    runPage(QStringLiteral("x = [1 2 3];\nfprintf('The solution:[');\nfprintf('%g ', x);\nfprintf(']\\n')\n"
                           "for k = 1:3\n  fprintf('row %d:', k);\n  fprintf(' %d', k * x);\n  fprintf('\\n');\nend\n"
                           "disp('done')\ntotal = sum(x)"));
    const QStringList all = paragraphs(window->mainConsole());
    EXPECT_TRUE(all.contains(QStringLiteral("row 2: 2 4 6"))) << shown(all);
    const QString folder = qEnvironmentVariable("NUVREL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->mainConsole()->grab().save(QDir(folder).filePath(QStringLiteral("script-output.png"))));
}

} // namespace
