/*
 * Drives the project browser widget as a user would and checks what its tree, labels, details pane
 * and dialogs show, along with the state of the manager behind it. The fixture builds a fresh
 * browser and temporary folder for each test, finds child widgets by object name, and triggers
 * actions or emits tree signals directly. Where an action opens a modal dialog, a ModalAnswerer
 * has to exist before the trigger, because its timer answers while the dialog holds up the call.
 * Tests that need content call openSample first, which leaves the project open and modified.
 */
#include "projects/NVRProjectBrowser.h"

#include "projects/NVRProjectManager.h"
#include "tests/projects/ModalAnswerer.h"
#include "tests/projects/ProjectTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTreeWidget>

using projtest::ModalAnswerer;
using projtest::writeFile;

namespace {

class ProjectBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recent list outlives a manager, so it is cleared before the browser and its manager
        // are built; otherwise entries from an earlier test could be read back.
        projtest::clearRecentProjects();
        ASSERT_TRUE(dir.isValid());
        browser = std::make_unique<NVRProjectBrowser>();
        manager = browser->manager();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTreeWidget* tree() const { return browser->findChild<QTreeWidget*>(QStringLiteral("projectTree")); }
    QAction* action(const char* name) const
    {
        return browser->findChild<QAction*>(QLatin1String(name));
    }
    QString label(const char* name) const
    {
        return browser->findChild<QLabel*>(QLatin1String(name))->text();
    }
    QString details() const
    {
        return browser->findChild<QTextEdit*>(QStringLiteral("detailsPane"))->toPlainText();
    }
    // Index 0 holds the scripts, 1 the data files and 2 the recent commands, all under the single
    // root item.
    QTreeWidgetItem* branch(int index) const { return tree()->topLevelItem(0)->child(index); }
    // Emitting the signal runs the connected handlers but does not move the tree's current item,
    // so what follows a click depends on what those handlers remember.
    void click(QTreeWidgetItem* item) { emit tree()->itemClicked(item, 0); }

    // An open project with one script (never run) and one CSV data file.
    void openSample()
    {
        ASSERT_TRUE(manager->createProject(QStringLiteral("sample"), path(QStringLiteral("sample"))));
        script = writeFile(path(QStringLiteral("solve.m")), "x = 1\n");
        data = writeFile(path(QStringLiteral("table.csv")), "1,2\n");
        ASSERT_TRUE(manager->addScript(script, QStringLiteral("analysis")));
        ASSERT_TRUE(manager->addDataFile(data, QString()));
        // An empty search text makes sure no filter hides the two new items.
        browser->findChild<QLineEdit*>(QStringLiteral("searchEdit"))->clear();
        // Additions outside the browser show after the next refresh.
        QMetaObject::invokeMethod(browser.get(), "onProjectOpened", Q_ARG(QString, QString()));
    }

    // Declared before the browser, so it is destroyed after it and the folder still exists while
    // the browser shuts down.
    QTemporaryDir dir;
    std::unique_ptr<NVRProjectBrowser> browser;
    NVRProjectManager* manager = nullptr;
    QString script;
    QString data;
};

} // namespace

TEST(ProjectBrowserSizes, FormatsBytesKilobytesMegabytesGigabytes)
{
    struct Case { qint64 bytes; const char* text; };
    // The cases sit on both sides of a unit change: 1023 stays in bytes and 1024 becomes 1.00 KB.
    // 1536 / 1024 gives 1.50. The LL suffix keeps 3 * 1073741824 = 3221225472 in 64 bits, since it
    // does not fit a 32-bit int.
    for (const Case c : {Case{0, "0 B"}, Case{1023, "1023 B"}, Case{1024, "1.00 KB"},
                         Case{1536, "1.50 KB"}, Case{1048576, "1.00 MB"},
                         Case{1073741824, "1.00 GB"}, Case{3LL * 1073741824 / 2, "1.50 GB"}})
        EXPECT_EQ(NVRProjectBrowser::formatFileSize(c.bytes), QLatin1String(c.text)) << c.bytes;
}

TEST_F(ProjectBrowserTest, StartsWithoutProject)
{
    EXPECT_EQ(label("projectNameLabel"), QStringLiteral("No Project"));
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), QStringLiteral("Project"));
    for (const char* name : {"saveProject", "closeProject", "addScript", "runScript", "loadDataFile"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("newProject")->isEnabled());
}

TEST_F(ProjectBrowserTest, NewProjectFromTheSaveDialog)
{
    const QString folder = path(QStringLiteral("F"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The path answers the save dialog; the Ok is at hand for a message box should one follow.
    ModalAnswerer answers({folder + QStringLiteral("/demo.nqj"), QMessageBox::Ok});
    QSignalSpy notes(browser.get(), &NVRProjectBrowser::statusMessage);
    action("newProject")->trigger();

    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/demo.nqj")));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/scripts")).isDir());
    EXPECT_EQ(label("projectNameLabel"), QStringLiteral("demo"));
    EXPECT_EQ(label("projectFolderLabel"), QFileInfo(folder).absoluteFilePath());
    // Success is a passing note, not a box to dismiss.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.first().first().toString(), QStringLiteral("Project created successfully!"));
    EXPECT_TRUE(action("saveProject")->isEnabled());
}

TEST_F(ProjectBrowserTest, AddingWithoutProjectAsksToOpenOne)
{
    ModalAnswerer answers({QMessageBox::Ok});
    // The action is disabled while no project is open, and QAction::trigger does nothing on a
    // disabled action. Enabling it by hand reaches the check inside the handler.
    action("addScript")->setEnabled(true);
    action("addScript")->trigger();
    EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("Please open or create a project first!")});
    EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Tip")});
}

TEST_F(ProjectBrowserTest, ScriptAndDataItemsShowTheirColumnsAndDetails)
{
    openSample();
    ASSERT_EQ(branch(0)->childCount(), 1);
    QTreeWidgetItem* s = branch(0)->child(0);
    EXPECT_EQ(s->text(0), QStringLiteral("solve.m"));
    EXPECT_EQ(s->text(1), QStringLiteral("analysis"));
    EXPECT_EQ(s->text(2), QString());
    click(s);
    EXPECT_EQ(details(), QStringLiteral("Script: solve.m\nPath: %1\nCategory: analysis\n").arg(script));
    EXPECT_TRUE(action("runScript")->isEnabled());

    QTreeWidgetItem* d = branch(1)->child(0);
    EXPECT_EQ(d->text(1), QStringLiteral("CSV"));
    click(d);
    // The four bytes of "1,2\n" give the size. The comparison stops at "Modified: " because the
    // time after it differs from run to run.
    EXPECT_TRUE(details().startsWith(QStringLiteral("Data File: table.csv\nPath: %1\nType: CSV\nSize: 4 B\nModified: ").arg(data)));
    for (const char* name : {"runScript", "editScript", "removeScript"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("loadDataFile")->isEnabled());
}

TEST_F(ProjectBrowserTest, SearchHidesItemsThatDoNotMatchInAnyCase)
{
    openSample();
    // "csv" matches the data file but nothing of solve.m in category analysis. The scripts branch
    // itself stays visible even though its one child is hidden.
    browser->findChild<QLineEdit*>(QStringLiteral("searchEdit"))->setText(QStringLiteral("csv"));
    EXPECT_FALSE(branch(1)->child(0)->isHidden());
    EXPECT_TRUE(branch(0)->child(0)->isHidden());
    EXPECT_FALSE(branch(0)->isHidden());
    // Matches the category column rather than the name, and in the other letter case.
    browser->findChild<QLineEdit*>(QStringLiteral("searchEdit"))->setText(QStringLiteral("ANALY"));
    EXPECT_FALSE(branch(0)->child(0)->isHidden());
    EXPECT_TRUE(branch(1)->child(0)->isHidden());
}

TEST_F(ProjectBrowserTest, DoubleClickRunsAndMarksTheScript)
{
    openSample();
    QStringList ran;
    QObject::connect(browser.get(), &NVRProjectBrowser::runScript, [&](const QString& p) { ran << p; });
    // The browser passes the path on through its runScript signal and records the time in the
    // manager; here the connected lambda just collects the path, so nothing is executed.
    emit tree()->itemDoubleClicked(branch(0)->child(0), 0);
    EXPECT_EQ(ran, QStringList{script});
    EXPECT_TRUE(manager->getScripts(QString()).first().lastRun.isValid());
    EXPECT_EQ(branch(0)->child(0)->text(2),
              manager->getScripts(QString()).first().lastRun.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    click(branch(0)->child(0));
    EXPECT_TRUE(details().contains(QStringLiteral("Last Run: ")));
}

TEST_F(ProjectBrowserTest, RecentCommandsShowsTheFirstTwenty)
{
    QJsonArray commands;
    // The commands run from cmd0 to cmd24. Twenty are shown, cmd0 to cmd19, and the heading makes
    // 21 lines.
    for (int i = 0; i < 25; ++i)
        commands.append(QStringLiteral("cmd%1").arg(i));
    QJsonObject o;
    o.insert(QStringLiteral("recentCommands"), commands);
    ASSERT_TRUE(manager->openProject(
        writeFile(path(QStringLiteral("r.nqj")), QJsonDocument(o).toJson())));
    click(branch(2));
    const QStringList lines = details().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines.first(), QStringLiteral("Recent Commands:"));
    EXPECT_EQ(lines.last(), QStringLiteral("cmd19"));
}

// Closing asks once, the manager's question, and only about unsaved changes.
TEST_F(ProjectBrowserTest, ClosingModifiedAsksOnceAndDiscardCloses)
{
    openSample();
    // Guards the premise: the additions in openSample left unsaved changes, without which there
    // would be nothing to ask about.
    ASSERT_TRUE(manager->isModified());
    ModalAnswerer answers({QMessageBox::Discard});
    action("closeProject")->trigger();
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_TRUE(answers.texts()[0].startsWith(QStringLiteral("The current project has been modified.")));
    EXPECT_FALSE(manager->isProjectOpen());
    EXPECT_EQ(label("projectNameLabel"), QStringLiteral("No Project"));
    EXPECT_EQ(branch(0)->childCount(), 0);
}

TEST_F(ProjectBrowserTest, ClosingAndCancellingTheManagersQuestionKeepsTheProject)
{
    openSample();
    ModalAnswerer answers({QMessageBox::Cancel});
    action("closeProject")->trigger();
    EXPECT_EQ(answers.texts().size(), 1);
    EXPECT_TRUE(manager->isProjectOpen());
    EXPECT_EQ(branch(0)->childCount(), 1);
}

TEST_F(ProjectBrowserTest, RemovingLeavesThePathSelected)
{
    openSample();
    // The click tells the browser which script removeScript acts on.
    click(branch(0)->child(0));
    action("removeScript")->trigger();
    EXPECT_EQ(branch(0)->childCount(), 0);
    EXPECT_TRUE(manager->getScripts(QString()).isEmpty());
    // The manager returns false for a path it no longer lists, which confirms that the action
    // removed the entry there and not just in the tree.
    EXPECT_FALSE(manager->removeScript(script));
    action("removeScript")->trigger();   // a second remove changes nothing
    EXPECT_EQ(branch(0)->childCount(), 0);
}

// Choosing a device as the project file in the open dialog says why it
// cannot be opened, and the open project stays.
TEST_F(ProjectBrowserTest, OpeningADeviceSaysWhyAndKeepsTheProject)
{
    openSample();
    // Saving first leaves no unsaved changes to ask about, so the two answers below meet the file
    // dialog and then the error box.
    ASSERT_TRUE(manager->saveProject());
    const QString before = manager->projectFilePath();
    ModalAnswerer answers({QStringLiteral("/dev/zero"), QMessageBox::Ok});
    action("openProject")->trigger();
    // One text, although two dialogs open: ModalAnswerer records just the title of a file dialog,
    // so the text is the error box's.
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_EQ(answers.texts()[0], QStringLiteral("Cannot open project file!\n"
                                                 "Cannot read /dev/zero: it is a device, not a file"));
    EXPECT_EQ(manager->projectFilePath(), before);
    EXPECT_EQ(label("projectNameLabel"), QStringLiteral("sample"));
}
