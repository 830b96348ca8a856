/*
 * Drives the command history widget directly, without a console, and compares its list of entries
 * with what the table and the title show. In the table, column 0 holds the command and column 2
 * its status. Several tests depend on the order of calls: a status update reaches an entry only
 * while it is open, which lasts until the next turn of the event loop or, for a running line,
 * until the run ends. Export, import and backup go through text files, while save and load go
 * through QSettings, which outlives a test and is therefore cleaned up by hand.
 */
#include "ui/NVRCommandHistoryWidget.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The file is closed when f goes out of scope, so the text is on disk before the caller imports
// it. A failed ASSERT leaves only this helper, not the calling test.
void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write(text.toUtf8());
}

QStringList commands(const NVRCommandHistoryWidget& w)
{
    QStringList out;
    for (const CommandHistoryEntry& e : w.entries())
        out << e.command;
    return out;
}

} // namespace

TEST(CommandHistory, KeepsTheNewestThousandTrimmedEntries)
{
    NVRCommandHistoryWidget w;
    // Trimming leaves nothing of this line, so no entry is made.
    w.addCommand(QStringLiteral("   "), 0);
    EXPECT_TRUE(w.entries().isEmpty());
    // c0 to c1000 are 1001 entries, one more than the limit, so c0 is dropped and c1 becomes the
    // oldest.
    for (int i = 0; i < 1001; ++i)
        w.addCommand(QStringLiteral("  c%1  ").arg(i), 0);
    ASSERT_EQ(w.entries().size(), 1000);
    EXPECT_EQ(w.entries().first().command, QStringLiteral("c1"));
    EXPECT_EQ(w.entries().last().command, QStringLiteral("c1000"));
    EXPECT_EQ(w.titleText(), QStringLiteral("Command History (1000 commands)"));
}

// Rows are added one at a time; after the oldest entries are dropped, a
// running line ends and a filter comes and goes, the table still shows the
// entries in order.
TEST(CommandHistory, RowsFollowTheEntriesAsLinesAreAdded)
{
    NVRCommandHistoryWidget w;
    // Compares row i with entry i, so it holds only while no filter hides rows. The row count is
    // checked first because item() returns null for a row that does not exist.
    const auto rowsMatch = [&w] {
        const QList<CommandHistoryEntry> entries = w.entries();
        if (w.table()->rowCount() != entries.size())
            return false;
        for (int i = 0; i < entries.size(); ++i) {
            const QString status = entries[i].running ? QStringLiteral("Running...")
                                                      : NVRCommandHistoryWidget::statusText(entries[i].status);
            if (w.table()->item(i, 0)->text() != entries[i].command || w.table()->item(i, 2)->text() != status)
                return false;
        }
        return true;
    };
    // Three entries over the limit: c0, c1 and c2 go, and row 0 must show c3.
    for (int i = 0; i < 1003; ++i)
        w.addCommand(QStringLiteral("c%1").arg(i), 0);
    EXPECT_TRUE(rowsMatch());
    EXPECT_EQ(w.table()->item(0, 0)->text(), QStringLiteral("c3"));
    // Here the run is announced before the line is added, so the entry starts out as running. The
    // list is full, so it takes the last row, 999.
    w.setRunning(true);
    w.addCommand(QStringLiteral("slow"), 0);
    EXPECT_EQ(w.table()->item(999, 2)->text(), QStringLiteral("Running..."));
    // The error is reported while the run is still on; the row must show it once the run has
    // ended.
    w.updateLastCommandStatus(1);
    w.setRunning(false);
    EXPECT_EQ(w.table()->item(999, 2)->text(), QStringLiteral("Error"));
    EXPECT_TRUE(rowsMatch());
    // The letter c is part of the filter, so c199 or c299 do not match. The next line is added
    // while the filter is on and must get its row as well.
    w.searchField()->setText(QStringLiteral("c99"));
    w.addCommand(QStringLiteral("c99x"), 0);
    EXPECT_EQ(w.table()->rowCount(), 12); // c99, c990..c999, c99x
    w.searchField()->clear();
    // Adding to the full list drops the oldest entry again, right after the filter was removed, so
    // the check below catches rows that slipped by one.
    w.addCommand(QStringLiteral("last"), 0);
    EXPECT_TRUE(rowsMatch());
    EXPECT_EQ(w.titleText(), QStringLiteral("Command History (1000 commands)"));
}

// A line is told running only once it lets events through, after its entry
// went in: that entry shows as running, stays open past the turns of the
// event loop during the run for its error, and is done when the run ends,
// with an import made meanwhile left as it came.
TEST(CommandHistory, AnEntryThatStartsRunningLaterKeepsItsError)
{
    NVRCommandHistoryWidget w;
    w.addCommand(QStringLiteral("before"), 0);
    // This turn of the event loop closes "before", so the run announced later can mark only
    // "slow".
    QCoreApplication::processEvents();
    w.addCommand(QStringLiteral("slow"), 0);
    w.setRunning(true);
    EXPECT_EQ(w.table()->item(1, 2)->text(), QStringLiteral("Running..."));
    EXPECT_EQ(w.table()->item(0, 2)->text(), QStringLiteral("Completed"));
    // A turn like this would close an ordinary entry; the running one must stay open for the error
    // that follows.
    QCoreApplication::processEvents();
    w.updateLastCommandStatus(1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("more.txt"));
    writeFile(path, QStringLiteral("imported\n"));
    // The import is appended after "slow", so the running entry is no longer the last one. The end
    // of the run must finish entry 1 and leave entry 2 as imported.
    ASSERT_TRUE(w.importFromFile(path, false));
    w.setRunning(false);
    ASSERT_EQ(w.table()->rowCount(), 3);
    EXPECT_EQ(w.table()->item(1, 2)->text(), QStringLiteral("Error"));
    EXPECT_FALSE(w.entries().at(1).running);
    EXPECT_EQ(w.table()->item(2, 2)->text(), NVRCommandHistoryWidget::statusText(CommandImported));
    // The next line's entry is closed by the next turn, not by the run.
    w.addCommand(QStringLiteral("quick"), 0);
    QCoreApplication::processEvents();
    // No entry is open any more, so the update changes nothing and "quick" keeps its status.
    w.updateLastCommandStatus(1);
    EXPECT_EQ(w.table()->item(3, 2)->text(), QStringLiteral("Completed"));
}

TEST(CommandHistory, StatusMarksShowTextAndColour)
{
    NVRCommandHistoryWidget w;
    // With no entries the update has nothing to mark and must not create one.
    w.updateLastCommandStatus(1);
    EXPECT_TRUE(w.entries().isEmpty());
    w.addCommand(QStringLiteral("bad"), 0);
    // No event loop turn has passed since the line was added, so its entry is still open and goes
    // from 0 to 1.
    w.updateLastCommandStatus(1);
    w.addCommand(QStringLiteral("good"), 0);
    // 7 is none of the known statuses; it is kept and shown as Unknown.
    w.addCommand(QStringLiteral("odd"), 7);
    QTableWidget* t = w.table();
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(0, 2)->text(), QStringLiteral("Error"));
    EXPECT_EQ(t->item(0, 2)->foreground().color(), QColor(QStringLiteral("#FF0000")));
    EXPECT_EQ(t->item(1, 2)->text(), QStringLiteral("Completed"));
    EXPECT_EQ(t->item(1, 2)->foreground().color(), QColor(QStringLiteral("#00AA00")));
    EXPECT_EQ(t->item(2, 2)->text(), QStringLiteral("Unknown"));
    // The command is also stored as data on the item in column 0, apart from the text shown.
    EXPECT_EQ(t->item(1, 0)->data(Qt::UserRole).toString(), QStringLiteral("good"));
}

TEST(CommandHistory, FilterIgnoresCaseAndCountsBoth)
{
    NVRCommandHistoryWidget w;
    w.addCommand(QStringLiteral("plot(x)"), 0);
    w.addCommand(QStringLiteral("a = 1"), 0);
    w.addCommand(QStringLiteral("PLOT(y)"), 0);
    // Matches "plot(x)" and "PLOT(y)" but not "a = 1", so the title reads 2 shown of 3 in all.
    w.searchField()->setText(QStringLiteral("Plot"));
    EXPECT_EQ(w.table()->rowCount(), 2);
    EXPECT_EQ(w.titleText(), QStringLiteral("Command History (2/3 commands)"));
}

TEST(CommandHistory, DoubleClickAndSelectionReportTheCommand)
{
    NVRCommandHistoryWidget w;
    w.addCommand(QStringLiteral("x = 1"), 0);
    uitest::Recorder doubleClicked(&w, &NVRCommandHistoryWidget::commandDoubleClicked);
    uitest::Recorder selected(&w, &NVRCommandHistoryWidget::commandSelected);
    // The item is taken from the status column on purpose: the signal must carry the command
    // whichever cell was clicked.
    w.onItemDoubleClicked(w.table()->item(0, 2));
    ASSERT_EQ(doubleClicked.size(), 1);
    EXPECT_EQ(doubleClicked.values.first().toString(), QStringLiteral("x = 1"));
    w.table()->setCurrentCell(0, 0);
    // One change of the current cell may be reported more than once, so only the last value is
    // compared.
    ASSERT_GE(selected.size(), 1);
    EXPECT_EQ(selected.values.last().toString(), QStringLiteral("x = 1"));
}

TEST(CommandHistory, ExportImportRoundTripsMultiLineEntries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    NVRCommandHistoryWidget source;
    // These are the entries that a line-by-line format would spoil: one has a blank line inside,
    // and one starts with # like a comment.
    const QStringList original = {
        QStringLiteral("a = 1"),
        QStringLiteral("for i = 1:3\n  disp(i)\n\nend"),
        QStringLiteral("# looks like a comment"),
        QStringLiteral("s = 'x'"),
    };
    // Status 1 goes in so that the check for CommandImported below shows that the import does not
    // take over the old outcome.
    for (const QString& c : original)
        source.addCommand(c, 1);
    ASSERT_TRUE(source.exportToFile(path));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.at(0), QStringLiteral("# Nuvrel Command History"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("# Exported: ")));
    // The header counts entries, not lines: the loop takes several lines but counts once.
    EXPECT_EQ(lines.at(2), QStringLiteral("# Total Commands: 4"));
    EXPECT_TRUE(lines.at(3).isEmpty());

    NVRCommandHistoryWidget target;
    target.addCommand(QStringLiteral("kept"), 0);
    ASSERT_TRUE(target.importFromFile(path, false));
    EXPECT_EQ(commands(target), QStringList{QStringLiteral("kept")} + original);
    // Imported lines never ran here: no outcome, no time.
    EXPECT_EQ(target.entries().at(0).status, CommandCompleted);
    for (const CommandHistoryEntry& e : target.entries().mid(1)) {
        EXPECT_EQ(e.status, CommandImported);
        EXPECT_FALSE(e.timestamp.isValid());
    }
    EXPECT_EQ(NVRCommandHistoryWidget::statusText(CommandImported), QStringLiteral("Imported"));
    // With true the import replaces the list. Appending would give 9 entries: "kept" and the four
    // originals twice.
    ASSERT_TRUE(target.importFromFile(path, true));
    EXPECT_EQ(commands(target), original);
}

TEST(CommandHistory, PlainTextFilesImportLineByLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.txt"));
    // The comment and the blank line are skipped, and the spaces around x = 1 are trimmed, which
    // leaves two entries.
    writeFile(path, QStringLiteral("# header\n\n  x = 1  \ny = 2\n"));
    NVRCommandHistoryWidget w;
    ASSERT_TRUE(w.importFromFile(path));
    EXPECT_EQ(commands(w), (QStringList{QStringLiteral("x = 1"), QStringLiteral("y = 2")}));
    EXPECT_FALSE(w.entries().at(0).timestamp.isValid());
    EXPECT_EQ(w.entries().at(1).status, CommandImported);
}

TEST(CommandHistory, UnusableImportLosesNothing)
{
    QTemporaryDir dir;
    const QString commentsOnly = dir.filePath(QStringLiteral("comments.txt"));
    // Such a file can be read but yields no command, which counts as a failed import.
    writeFile(commentsOnly, QStringLiteral("# only\n\n# comments\n"));
    NVRCommandHistoryWidget w;
    w.addCommand(QStringLiteral("precious"), 0);
    // Replacing was asked for, yet the old entry must survive: the list may be emptied only once
    // the file has given something to put in it.
    EXPECT_FALSE(w.importFromFile(commentsOnly, true));
    EXPECT_FALSE(w.importFromFile(dir.filePath(QStringLiteral("missing.txt")), true));
    EXPECT_EQ(commands(w), QStringList{QStringLiteral("precious")});
    EXPECT_EQ(w.table()->rowCount(), 1);
}

TEST(CommandHistory, ExportToAnUnwritablePathFails)
{
    NVRCommandHistoryWidget w;
    w.addCommand(QStringLiteral("x"), 0);
    EXPECT_FALSE(w.exportToFile(QStringLiteral("/nonexistent-folder/h.txt")));
}

TEST(CommandHistory, SaveAndLoadKeepStatusesAndTimes)
{
    // Settings left by an earlier run would otherwise be mixed up with what this test saves.
    QSettings().remove(QStringLiteral("CommandHistory/history"));
    QList<CommandHistoryEntry> saved;
    {
        NVRCommandHistoryWidget w;
        w.addCommand(QStringLiteral("ok"), 0);
        w.addCommand(QStringLiteral("bad"), 1);
        w.saveHistory();
        saved = w.entries();
    }
    NVRCommandHistoryWidget loaded;
    loaded.loadHistory();
    ASSERT_EQ(loaded.entries().size(), 2);
    EXPECT_EQ(loaded.entries().at(1).command, QStringLiteral("bad"));
    EXPECT_EQ(loaded.entries().at(1).status, 1);
    // The times must be equal, not just close, so a format that drops part of a second on the way
    // to the settings would show up here.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(loaded.entries().at(i).timestamp, saved.at(i).timestamp) << i;

    // Text that is no valid JSON must leave the loaded entries alone instead of emptying the list.
    QSettings().setValue(QStringLiteral("CommandHistory/history"), QStringLiteral("{not json"));
    loaded.loadHistory();
    EXPECT_EQ(loaded.entries().size(), 2);
    // Takes the broken text away again, so that no later load finds it.
    QSettings().remove(QStringLiteral("CommandHistory/history"));
}

TEST(CommandHistory, ClearWritesABackupFirst)
{
    NVRCommandHistoryWidget w;
    w.addCommand(QStringLiteral("line one"), 0);
    w.addCommand(QStringLiteral("line\ntwo"), 1);
    uitest::Recorder cleared(&w, &NVRCommandHistoryWidget::historyCleared);
    QString backup;
    ASSERT_TRUE(w.clearWithBackup(false, &backup));
    EXPECT_TRUE(w.entries().isEmpty());
    EXPECT_EQ(w.table()->rowCount(), 0);
    EXPECT_EQ(w.titleText(), QStringLiteral("Command History"));
    EXPECT_EQ(cleared.size(), 0); // no settings manager: recall lists stay
    ASSERT_FALSE(backup.isEmpty());
    EXPECT_TRUE(backup.contains(QStringLiteral("/history_backups/command_history_backup_")));
    NVRCommandHistoryWidget restored;
    // The backup is an ordinary export: importing it brings both entries back, and the one with a
    // line break stays a single entry.
    ASSERT_TRUE(restored.importFromFile(backup));
    EXPECT_EQ(commands(restored), (QStringList{QStringLiteral("line one"), QStringLiteral("line\ntwo")}));
    // The backup is written outside any temporary folder, so nothing else would remove it.
    QFile::remove(backup);
}
