// Lines typed in a burst, with no turn of the event loop between them (a
// pasted block, a replayed history): the command window writes its output,
// its history rows and its workspace rows later, and must end exactly as if
// each line had been followed by a turn of the loop.
#include "ConsoleTestSupport.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidgetItem>

using uitest::Session;

namespace {

const QStringList& burst()
{
    static const QStringList lines = {
        QStringLiteral("a = 5"),
        QStringLiteral("b = a * 2 + 1;"),
        QStringLiteral("v = [0.5 1.5 2.5], n = 3"),
        QStringLiteral("y = undefined_thing + 1"),
        QStringLiteral("A = [1 2; 3 4]"),
        QStringLiteral("a = 6;"),
        QStringLiteral("disp(a)"),
        QStringLiteral("clear v"),
    };
    return lines;
}

QString describe(const QList<Session::Line>& lines)
{
    QString out;
    for (const Session::Line& l : lines)
        out += QStringLiteral("%1 [%2 %3]\n").arg(l.text, l.color.name()).arg(l.weight);
    return out;
}

} // namespace

TEST(ConsoleBurst, TranscriptIsTheSameAsLineByLine)
{
    Session burstSession;
    for (const QString& line : burst())
        burstSession.type(line);
    Session stepSession;
    for (const QString& line : burst()) {
        stepSession.type(line);
        QApplication::processEvents();
    }
    EXPECT_EQ(describe(burstSession.lines()), describe(stepSession.lines()));
    EXPECT_EQ(burstSession.output(), stepSession.output());
    EXPECT_TRUE(burstSession.output().contains(QStringLiteral(">> disp(a)\n\n6\n>> clear v")))
        << burstSession.output().toStdString();
}

TEST(ConsoleBurst, TranscriptPastTheLineLimitIsTheSameAsLineByLine)
{
    // The burst is read before the loop turns for the other window (a turn
    // writes every window's output).
    Session burstSession;
    burstSession.console->setMaxLines(100);
    for (int i = 0; i < 260; ++i)
        burstSession.type(QStringLiteral("k = %1").arg(i));
    const QString burstOutput = burstSession.output();
    const int burstCount = burstSession.console->lineCount();
    const int burstBlocks = burstSession.console->outputEdit()->document()->blockCount();

    Session stepSession;
    stepSession.console->setMaxLines(100);
    for (int i = 0; i < 260; ++i) {
        stepSession.type(QStringLiteral("k = %1").arg(i));
        QApplication::processEvents();
    }
    EXPECT_EQ(burstOutput, stepSession.output());
    EXPECT_EQ(burstCount, stepSession.console->lineCount());
    EXPECT_LE(burstBlocks, 100);
    EXPECT_TRUE(burstOutput.contains(QStringLiteral(">> k = 258\n\nk = 258\n\n>> k = 259\n\nk = 259\n"))) << burstOutput.toStdString();
}

TEST(ConsoleBurst, HistoryKeepsEveryLine)
{
    Session s;
    for (const QString& line : burst())
        s.type(line);
    const QList<CommandHistoryEntry> entries = s.history->entries();
    ASSERT_EQ(entries.size(), burst().size());
    for (int i = 0; i < burst().size(); ++i)
        EXPECT_EQ(entries.at(i).command, burst().at(i));
    QApplication::processEvents();
    ASSERT_EQ(s.history->table()->rowCount(), burst().size());
    EXPECT_EQ(s.history->table()->item(3, 0)->text(), QStringLiteral("y = undefined_thing + 1"));
    EXPECT_EQ(s.history->table()->item(3, 2)->text(), NVRCommandHistoryWidget::statusText(1));
    EXPECT_EQ(s.history->table()->item(4, 2)->text(), NVRCommandHistoryWidget::statusText(0));
}

TEST(ConsoleBurst, WorkspacePanelEndsWithTheLastValues)
{
    Session s;
    for (int i = 1; i <= 50; ++i)
        s.type(QStringLiteral("z = %1;").arg(i));
    s.type(QStringLiteral("w = 2;"));
    s.type(QStringLiteral("clear w"));
    // Once the loop turns, the tree itself (not only a read of its rows)
    // shows the values the burst left.
    QApplication::processEvents();
    QTreeWidget* tree = s.workspace->findChild<QTreeWidget*>();
    ASSERT_TRUE(tree);
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(0);
    EXPECT_EQ(names, QStringList{QStringLiteral("z")});
    QTreeWidgetItem* z = s.workspace->itemFor(QStringLiteral("z"));
    ASSERT_TRUE(z);
    QStringList texts;
    for (int c = 0; c < z->columnCount(); ++c)
        texts << z->text(c);
    EXPECT_TRUE(texts.contains(QStringLiteral("50"))) << texts.join(QLatin1Char('|')).toStdString();
}

// A line that runs long lets the event loop turn to hear Ctrl+C: the line's
// echo is on the screen by then, and the window is busy.
TEST(ConsoleBurst, EchoOfALongLineIsShownWhileItRuns)
{
    Session s;
    s.type(QStringLiteral("a = 1;"));
    QString shown;
    bool busy = false;
    QTimer::singleShot(300, s.console.get(), [&] {
        // The document as painted, not read through the window.
        shown = s.console->findChild<ConsoleOutputEdit*>()->toPlainText();
        busy = !s.console->inputLine()->isEnabled();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(s.console->findChild<ConsoleOutputEdit*>(), &press);
    });
    s.type(QStringLiteral("s = 0; for i = 1:100000; for j = 1:100000; s = s + i; end; end"));
    EXPECT_TRUE(busy);
    EXPECT_TRUE(shown.contains(QStringLiteral(">> a = 1;\n\n>> s = 0; for i = 1:100000;"))) << shown.toStdString();
    EXPECT_TRUE(s.find(QStringLiteral("^C"))) << s.output().toStdString();
}

TEST(ConsoleBurst, HistoryRowsPastTheLimitMirrorTheEntries)
{
    NVRCommandHistoryWidget w;
    for (int i = 0; i < 990; ++i)
        w.addCommand(QStringLiteral("c%1").arg(i));
    QApplication::processEvents();
    ASSERT_EQ(w.table()->rowCount(), 990);
    // A burst that passes the limit, then one longer than the whole limit.
    for (int i = 990; i < 1010; ++i)
        w.addCommand(QStringLiteral("c%1").arg(i));
    EXPECT_EQ(w.titleText(), QStringLiteral("Command History (1000 commands)"));
    ASSERT_EQ(w.table()->rowCount(), 1000);
    EXPECT_EQ(w.table()->item(0, 0)->text(), QStringLiteral("c10"));
    EXPECT_EQ(w.table()->item(999, 0)->text(), QStringLiteral("c1009"));
    for (int i = 1010; i < 2500; ++i)
        w.addCommand(QStringLiteral("c%1").arg(i));
    w.updateLastCommandStatus(CommandError);
    ASSERT_EQ(w.table()->rowCount(), 1000);
    const QList<CommandHistoryEntry> entries = w.entries();
    for (int row = 0; row < 1000; ++row)
        ASSERT_EQ(w.table()->item(row, 0)->text(), entries.at(row).command) << row;
    EXPECT_EQ(w.table()->item(0, 0)->text(), QStringLiteral("c1500"));
    EXPECT_EQ(w.table()->item(999, 2)->text(), NVRCommandHistoryWidget::statusText(CommandError));
    EXPECT_EQ(w.table()->item(998, 2)->text(), NVRCommandHistoryWidget::statusText(CommandCompleted));
}

TEST(ConsoleBurst, FilteredHistoryShowsOnlyMatchingLinesOfABurst)
{
    NVRCommandHistoryWidget w;
    w.addCommand(QStringLiteral("a = 1"));
    w.addCommand(QStringLiteral("b = 2"));
    w.searchField()->setText(QStringLiteral("a"));
    w.addCommand(QStringLiteral("aa = 3"));
    w.addCommand(QStringLiteral("c = 4"));
    ASSERT_EQ(w.table()->rowCount(), 2);
    EXPECT_EQ(w.table()->item(1, 0)->text(), QStringLiteral("aa = 3"));
    w.searchField()->clear();
    w.addCommand(QStringLiteral("d = 5"));
    ASSERT_EQ(w.table()->rowCount(), 5);
    EXPECT_EQ(w.table()->item(4, 0)->text(), QStringLiteral("d = 5"));
    EXPECT_EQ(w.titleText(), QStringLiteral("Command History (5 commands)"));
}
