/*
 * Exercises the project manager without a user interface: creating, opening, saving and closing
 * projects, editing their script and data lists, and keeping the recent list. Tests put files on
 * disk, call the manager, then compare its return value, the project in memory, the JSON on disk,
 * the captured messages and the recorded signals. The question about unsaved changes is answered
 * from `questions.answers`, and `questions.asked` shows how often it came up. A project has to be
 * open before scripts or data files can be added, and such edits stay in memory until the project
 * is saved.
 */
#include "projects/NVRProjectManager.h"

#include "tests/support/MessageCapture.h"
#include "tests/projects/ProjectTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

using projtest::ProjectFixture;
using projtest::readFile;
using projtest::SignalLog;
using projtest::writeFile;

namespace {

// Text that does not parse gives an empty object, so a broken file shows up as missing values in
// the checks that follow.
QJsonObject readJson(const QString& path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

class ProjectManagerTest : public ProjectFixture
{
protected:
    // A project "demo" in <tmp>/work with two scripts and a data file.
    QString createDemo()
    {
        // EXPECT instead of ASSERT, because ASSERT needs a function returning void. The new
        // project starts with empty lists; each test adds what it needs.
        EXPECT_TRUE(manager->createProject(QStringLiteral("demo"), path(QStringLiteral("work"))));
        return manager->projectFilePath();
    }
    QString script(const QString& name)
    {
        // The file has to exist on disk, since addScript refuses a missing path.
        return writeFile(path(name), "x = 1\n");
    }
};

} // namespace

TEST_F(ProjectManagerTest, CreatingMakesFolderSubfoldersAndFile)
{
    SignalLog log;
    log.watch(*manager);
    // Neither level of this folder exists yet, so creation has to make the parents too.
    const QString folder = path(QStringLiteral("new/deeper"));
    ASSERT_TRUE(manager->createProject(QStringLiteral("demo"), folder));

    const QString file = QFileInfo(folder + QStringLiteral("/demo.nqj")).absoluteFilePath();
    EXPECT_TRUE(QFileInfo::exists(file));
    for (const char* sub : {"scripts", "data", "results", "docs"})
        EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + QLatin1String(sub)).isDir()) << sub;
    EXPECT_TRUE(manager->isProjectOpen());
    // Creating writes the file at once, so a new project has nothing unsaved.
    EXPECT_FALSE(manager->isModified());
    EXPECT_EQ(manager->projectFilePath(), file);
    EXPECT_EQ(manager->recentProjects().value(0), file);
    // The exact list also shows that creating emits no "modified" or "saved" entry here.
    EXPECT_EQ(log.events, QStringList{QStringLiteral("opened:") + file});
    EXPECT_EQ(manager->currentProject().description, QStringLiteral("Nuvrel project - demo"));
}

TEST_F(ProjectManagerTest, NewProjectFileHoldsEmptyListsAndEqualDates)
{
    const QJsonObject o = readJson(createDemo());
    EXPECT_EQ(o.value("version").toString(), QStringLiteral("1.0"));
    EXPECT_EQ(o.value("name").toString(), QStringLiteral("demo"));
    for (const char* key : {"scripts", "dataFiles", "recentCommands"}) {
        ASSERT_TRUE(o.value(QLatin1String(key)).isArray()) << key;
        EXPECT_TRUE(o.value(QLatin1String(key)).toArray().isEmpty()) << key;
    }
    for (const char* key : {"workspace", "settings"}) {
        ASSERT_TRUE(o.value(QLatin1String(key)).isObject()) << key;
        EXPECT_TRUE(o.value(QLatin1String(key)).toObject().isEmpty()) << key;
    }
    EXPECT_FALSE(o.value("created").toString().isEmpty());
    // Both dates are equal in a file that has been written once, by its creation.
    EXPECT_EQ(o.value("created"), o.value("lastModified"));
    // The time is stored without a positive UTC offset such as +02:00.
    EXPECT_FALSE(o.value("created").toString().contains(QLatin1Char('+')));
}

TEST_F(ProjectManagerTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    // Covers the empty name, both path separators, parent references, a colon, a leading space, a
    // control character and a wildcard. Any of the separators or ".." could otherwise place the
    // project outside the folder asked for.
    const QStringList refused = {QString(), QStringLiteral("a/b"), QStringLiteral("../up"),
                                 QStringLiteral(".."), QStringLiteral("x:y"), QStringLiteral(" lead"),
                                 QStringLiteral("tab\there"), QStringLiteral("q?"), QStringLiteral("a\\b")};
    for (const QString& name : refused) {
        // Created inside the loop so that the count of 1 applies to this name alone.
        MessageCapture capture;
        EXPECT_FALSE(manager->createProject(name, path(QStringLiteral("refused")))) << name.toStdString();
        EXPECT_EQ(capture.count(QStringLiteral("Invalid project name:")), 1) << name.toStdString();
        EXPECT_FALSE(manager->isProjectOpen());
    }
    // The name is checked before any folder is made, so a refusal leaves nothing behind on disk.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("refused"))));
    for (const char* ok : {"demo", "项目 一", "my.project-2"})
        EXPECT_TRUE(NVRProjectManager::isValidProjectName(QString::fromUtf8(ok))) << ok;
}

TEST_F(ProjectManagerTest, SameScriptTwiceKeepsOneEntryAndSignalsOnce)
{
    createDemo();
    const QString s = script(QStringLiteral("a.m"));
    SignalLog log;
    log.watch(*manager);
    EXPECT_TRUE(manager->addScript(s, QString()));
    // Adding a listed path again succeeds but changes nothing: the category "other" is dropped,
    // and the entry keeps "Uncategorized", which the first call got for its empty category.
    EXPECT_TRUE(manager->addScript(s, QStringLiteral("other")));
    ASSERT_EQ(manager->getScripts(QString()).size(), 1);
    EXPECT_EQ(manager->getScripts(QString()).first().category, QStringLiteral("Uncategorized"));
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("scriptAdded:") + s, QStringLiteral("modified:")}));
    EXPECT_TRUE(manager->isModified());
}

TEST_F(ProjectManagerTest, MissingFilesAreNotAdded)
{
    createDemo();
    MessageCapture capture;
    EXPECT_FALSE(manager->addScript(path(QStringLiteral("none.m")), QString()));
    EXPECT_FALSE(manager->addDataFile(path(QStringLiteral("none.csv")), QString()));
    EXPECT_EQ(capture.count(QStringLiteral("Script file does not exist:")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("Data file does not exist:")), 1);
    // A refused addition must not mark the project as changed, or closing would ask about nothing.
    EXPECT_FALSE(manager->isModified());
}

TEST_F(ProjectManagerTest, FileRoundTripKeepsEveryField)
{
    const QString file = createDemo();
    const QString a = script(QStringLiteral("a.m"));
    const QString b = script(QStringLiteral("b.py"));
    const QString csv = writeFile(path(QStringLiteral("table.csv")), QByteArray(2048, 'x'));
    ASSERT_TRUE(manager->addScript(a, QString()));
    ASSERT_TRUE(manager->addScript(b, QStringLiteral("analysis")));
    ASSERT_TRUE(manager->addDataFile(csv, QStringLiteral("measurements")));
    // Just b.py is marked, so the file must hold an empty lastRun for a.m and a filled one for
    // b.py.
    manager->markScriptRun(b);
    ASSERT_TRUE(manager->saveProject());
    EXPECT_FALSE(manager->isModified());

    const QJsonObject saved = readJson(file);
    const QJsonArray scripts = saved.value("scripts").toArray();
    ASSERT_EQ(scripts.size(), 2);
    EXPECT_EQ(scripts[0].toObject().value("category").toString(), QStringLiteral("Uncategorized"));
    EXPECT_EQ(scripts[0].toObject().value("lastRun").toString(), QString());
    EXPECT_FALSE(scripts[1].toObject().value("lastRun").toString().isEmpty());
    const QJsonObject data = saved.value("dataFiles").toArray().at(0).toObject();
    EXPECT_EQ(data.value("type").toString(), QStringLiteral("CSV"));
    EXPECT_EQ(data.value("size").toInteger(), 2048);

    // A copy, not a reference, so that closing and reopening cannot alter the values to compare
    // with.
    const ProjectInfo before = manager->currentProject();
    ASSERT_TRUE(manager->closeProject());
    EXPECT_FALSE(manager->isProjectOpen());
    EXPECT_TRUE(manager->getScripts(QString()).isEmpty());
    ASSERT_TRUE(manager->openProject(file));

    const ProjectInfo& after = manager->currentProject();
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.path, before.path);
    // Qt::ISODate has no milliseconds, so dates are compared to the second.
    EXPECT_EQ(after.created.toString(Qt::ISODate), before.created.toString(Qt::ISODate));
    ASSERT_EQ(after.scripts.size(), 2);
    EXPECT_EQ(after.scripts[0].path, a);
    EXPECT_EQ(after.scripts[0].category, QStringLiteral("Uncategorized"));
    EXPECT_FALSE(after.scripts[0].lastRun.isValid());
    EXPECT_EQ(after.scripts[1].lastRun.toString(Qt::ISODate),
              before.scripts[1].lastRun.toString(Qt::ISODate));
    ASSERT_EQ(after.dataFiles.size(), 1);
    EXPECT_EQ(after.dataFiles[0].size, 2048);
    EXPECT_EQ(after.dataFiles[0].description, QStringLiteral("measurements"));
    EXPECT_EQ(manager->getScripts(QStringLiteral("analysis")).size(), 1);
}

TEST_F(ProjectManagerTest, ReaderTakesWrongTypesAsMissing)
{
    // A field of the wrong type reads as if it were absent. The number 5 gives an empty name, the
    // array gives an empty workspace, and a size given as the string "12" or as the fraction 2.5
    // gives 0.
    const QString file = writeFile(path(QStringLiteral("odd.nqj")), R"({
        "name": 5, "path": "/p", "version": "7.3", "created": "not a date",
        "scripts": [ {"name": "s", "path": "/s.m", "lastRun": ""}, 17 ],
        "dataFiles": [ {"path": "/d.csv", "size": "12"}, {"size": 2.5}, {"size": 4096} ],
        "recentCommands": ["a", 3, "c"],
        "workspace": [1, 2], "settings": {"k": 1}
    })");
    ASSERT_TRUE(manager->openProject(file));
    const ProjectInfo& p = manager->currentProject();
    EXPECT_EQ(p.name, QString());
    EXPECT_EQ(p.path, QStringLiteral("/p"));
    EXPECT_FALSE(p.created.isValid());
    // The 17 is not skipped: it becomes an entry with empty fields, so positions in the list match
    // those in the file.
    ASSERT_EQ(p.scripts.size(), 2);
    EXPECT_EQ(p.scripts[1].path, QString());
    // "Uncategorized" is filled in when a script is added, not when a file is read, so a missing
    // category stays empty.
    EXPECT_EQ(p.scripts[0].category, QString());
    ASSERT_EQ(p.dataFiles.size(), 3);
    EXPECT_EQ(p.dataFiles[0].size, 0);
    EXPECT_EQ(p.dataFiles[1].size, 0);
    EXPECT_EQ(p.dataFiles[2].size, 4096);
    // The 3 likewise becomes an empty string in its place instead of shortening the list.
    EXPECT_EQ(p.recentCommands, (QStringList{"a", "", "c"}));
    EXPECT_TRUE(p.workspace.isEmpty());
    EXPECT_EQ(p.settings.value("k").toInt(), 1);
}

TEST_F(ProjectManagerTest, MalformedFileIsRefusedAndChangesNothing)
{
    const QString good = createDemo();
    // Leaves the project modified, so the loop can show that a failed open keeps both the unsaved
    // script and the modified flag.
    ASSERT_TRUE(manager->addScript(script(QStringLiteral("keep.m")), QString()));
    struct Case { const char* name; QByteArray text; };
    // The array is valid JSON but has no object at the top, so it is refused in the same way as
    // text that does not parse.
    const Case cases[] = {{"array", "[1, 2, 3]"}, {"not json", "name = demo"},
                          {"truncated", "{\"name\": \"x\", "}, {"empty", ""}};
    for (const Case& c : cases) {
        const QString bad = writeFile(path(QStringLiteral("bad.nqj")), c.text);
        MessageCapture capture;
        EXPECT_FALSE(manager->openProject(bad)) << c.name;
        EXPECT_EQ(capture.count(QStringLiteral("Malformed project file:")), 1) << c.name;
        EXPECT_TRUE(manager->isProjectOpen()) << c.name;
        EXPECT_TRUE(manager->isModified()) << c.name;
        EXPECT_EQ(manager->projectFilePath(), good) << c.name;
        EXPECT_EQ(manager->getScripts(QString()).size(), 1) << c.name;
    }
    // The file is parsed before the question about unsaved changes is put, so a user is not asked
    // to give up a project for one that cannot open.
    EXPECT_TRUE(questions.asked.isEmpty());

    MessageCapture capture;
    // A file that cannot be opened gets a different message from one that opens but does not
    // parse.
    EXPECT_FALSE(manager->openProject(path(QStringLiteral("absent.nqj"))));
    EXPECT_EQ(capture.count(QStringLiteral("Cannot open the project file:")), 1);
    EXPECT_EQ(manager->projectFilePath(), good);
}

TEST_F(ProjectManagerTest, AnyVersionTextOpens)
{
    // The version is not used to refuse a file: an unknown one, none at all, and one of the wrong
    // type all open.
    for (const char* text : {R"({"version": "9.9"})", R"({"name": "v"})", R"({"version": 2})"}) {
        EXPECT_TRUE(manager->openProject(writeFile(path(QStringLiteral("v.nqj")), text))) << text;
        EXPECT_TRUE(manager->isProjectOpen());
    }
}

TEST_F(ProjectManagerTest, RecentListKeepsTenNewestWithoutDuplicates)
{
    QStringList files;
    // Eleven files against a limit of ten: opening p0 to p10 in turn puts p10 first and pushes p0
    // out.
    for (int i = 0; i < 11; ++i)
        files << writeFile(path(QStringLiteral("p%1.nqj").arg(i)), "{}");
    for (const QString& f : files)
        ASSERT_TRUE(manager->openProject(f));
    ASSERT_EQ(manager->recentProjects().size(), 10);
    EXPECT_EQ(manager->recentProjects().first(), files[10]);
    EXPECT_FALSE(manager->recentProjects().contains(files[0]));

    // Opening a listed project moves its entry to the front, so the size stays 10 and the path
    // occurs once.
    ASSERT_TRUE(manager->openProject(files[5]));
    EXPECT_EQ(manager->recentProjects().first(), files[5]);
    EXPECT_EQ(manager->recentProjects().count(files[5]), 1);
    EXPECT_EQ(manager->recentProjects().size(), 10);

    manager.reset();   // written on destruction and read by the next manager
    // The fixture's manager is null from here on, so the rest of the test uses this one.
    NVRProjectManager next;
    EXPECT_EQ(next.recentProjects().first(), files[5]);
}

TEST_F(ProjectManagerTest, RecentCommandsByCount)
{
    const QString file = writeFile(path(QStringLiteral("c.nqj")),
                                   R"({"recentCommands": ["a", "b", "c", "d", "e"]})");
    EXPECT_TRUE(manager->getRecentCommands(3).isEmpty());   // nothing open yet
    ASSERT_TRUE(manager->openProject(file));
    struct Case { int count; int expected; };
    // A count of zero or less means no limit, and one above the number stored returns what there
    // is: 20, 0 and -1 all give 5, while 3 gives 3.
    for (const Case c : {Case{20, 5}, Case{0, 5}, Case{-1, 5}, Case{3, 3}, Case{5, 5}, Case{1, 1}})
        EXPECT_EQ(manager->getRecentCommands(c.count).size(), c.expected) << c.count;
}

TEST_F(ProjectManagerTest, RemovingUnlistedPathsReturnsFalseSilently)
{
    createDemo();
    const QString s = script(QStringLiteral("a.m"));
    ASSERT_TRUE(manager->addScript(s, QString()));
    SignalLog log;
    log.watch(*manager);
    EXPECT_FALSE(manager->removeScript(path(QStringLiteral("other.m"))));
    // The path is listed, but as a script. The two lists are separate, so removing it as a data
    // file finds nothing and leaves the script in place.
    EXPECT_FALSE(manager->removeDataFile(s));
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_TRUE(manager->removeScript(s));
    // The failed calls above left the log empty, so these two entries come from the one removal
    // that took effect.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("scriptRemoved:") + s, QStringLiteral("modified:")}));
    EXPECT_FALSE(manager->removeScript(s));
}

TEST_F(ProjectManagerTest, WithoutProjectEverythingIsEmptyOrRefused)
{
    // The file exists, so the refusals below come from the lack of a project and not from a
    // missing path.
    const QString s = script(QStringLiteral("a.m"));
    EXPECT_FALSE(manager->addScript(s, QString()));
    EXPECT_FALSE(manager->addDataFile(s, QString()));
    EXPECT_FALSE(manager->removeScript(s));
    EXPECT_FALSE(manager->saveProject());
    // Marking a run has no return value to check; the lists and the modified flag below show that
    // it had no effect.
    manager->markScriptRun(s);
    EXPECT_TRUE(manager->getScripts(QString()).isEmpty());
    EXPECT_TRUE(manager->getDataFiles().isEmpty());
    EXPECT_FALSE(manager->isModified());
    // With nothing open, closing counts as success.
    EXPECT_TRUE(manager->closeProject());
}

// What each answer to the closing question does to a modified project.
TEST_F(ProjectManagerTest, ClosingAModifiedProjectHonoursTheAnswer)
{
    // scriptsInFile is read back from disk. createDemo writes an empty list and addScript changes
    // memory alone, so the file holds 0 scripts after Cancel or Discard and 1 after Save.
    struct Case { const char* name; ProjectSaveAnswer answer; bool closed; int scriptsInFile; };
    const Case cases[] = {{"cancel", ProjectSaveAnswer::Cancel, false, 0},
                          {"discard", ProjectSaveAnswer::Discard, true, 0},
                          {"save", ProjectSaveAnswer::Save, true, 1}};
    for (const Case& c : cases) {
        const QString file = createDemo();
        ASSERT_TRUE(manager->addScript(script(QStringLiteral("a.m")), QString()));
        // Cleared so that the count below covers this closing alone and not earlier rounds.
        questions.asked.clear();
        questions.answers = {c.answer};
        EXPECT_EQ(manager->closeProject(), c.closed) << c.name;
        EXPECT_EQ(questions.asked.size(), 1) << c.name;
        EXPECT_EQ(manager->isProjectOpen(), !c.closed) << c.name;
        EXPECT_EQ(readJson(file).value("scripts").toArray().size(), c.scriptsInFile) << c.name;
        if (!c.closed) {
            EXPECT_TRUE(manager->isModified());
            // After Cancel the project is still open and modified; it is discarded here so that
            // the next round can create its own without a further question.
            questions.answers = {ProjectSaveAnswer::Discard};
            ASSERT_TRUE(manager->closeProject());
        }
    }
}

TEST_F(ProjectManagerTest, FailedSaveKeepsProjectOpenAndModified)
{
    const QString file = createDemo();
    ASSERT_TRUE(manager->addScript(script(QStringLiteral("a.m")), QString()));
    // A folder where the file should be: the save cannot replace it.
    ASSERT_TRUE(QFile::remove(file));
    // The folder takes the exact path of the project file, which makes the save fail whatever the
    // permissions are.
    ASSERT_TRUE(QDir().mkpath(file));
    SignalLog log;
    log.watch(*manager);
    MessageCapture capture;
    EXPECT_FALSE(manager->saveProject());
    EXPECT_EQ(capture.count(QStringLiteral("Cannot save the project file:")), 1);
    EXPECT_TRUE(manager->isModified());
    EXPECT_FALSE(log.events.contains(QStringLiteral("saved:")));

    // Answering Save is not enough to close: when the save fails, closeProject returns false and
    // the script stays in memory.
    questions.answers = {ProjectSaveAnswer::Save};
    EXPECT_FALSE(manager->closeProject());
    EXPECT_TRUE(manager->isProjectOpen());
    EXPECT_EQ(manager->getScripts(QString()).size(), 1);
}

TEST_F(ProjectManagerTest, OpeningOverAModifiedProjectAsksOnce)
{
    const QString first = createDemo();
    ASSERT_TRUE(manager->addScript(script(QStringLiteral("a.m")), QString()));
    const QString second = writeFile(path(QStringLiteral("second.nqj")), R"({"name": "second"})");

    // Cancel has to stop the opening before anything of the first project is dropped.
    questions.answers = {ProjectSaveAnswer::Cancel};
    EXPECT_FALSE(manager->openProject(second));
    EXPECT_EQ(manager->projectFilePath(), first);
    EXPECT_TRUE(manager->isModified());

    // The cancelled attempt has already been recorded, so the list is cleared to count the second
    // attempt alone.
    questions.asked.clear();
    questions.answers = {ProjectSaveAnswer::Discard};
    SignalLog log;
    log.watch(*manager);
    EXPECT_TRUE(manager->openProject(second));
    EXPECT_EQ(questions.asked.size(), 1);
    EXPECT_EQ(manager->currentProject().name, QStringLiteral("second"));
    // The old project is closed before the new one is announced, so a listener sees the two
    // signals in that order.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("closed:"), QStringLiteral("opened:") + second}));
}

TEST_F(ProjectManagerTest, CreatingOverAModifiedProjectStopsWhenCancelled)
{
    const QString first = createDemo();
    ASSERT_TRUE(manager->addScript(script(QStringLiteral("a.m")), QString()));
    questions.answers = {ProjectSaveAnswer::Cancel};
    EXPECT_FALSE(manager->createProject(QStringLiteral("other"), path(QStringLiteral("other"))));
    EXPECT_EQ(manager->projectFilePath(), first);
    EXPECT_EQ(manager->getScripts(QString()).size(), 1);
    // The question comes before any folder is made, so a cancelled creation leaves no trace on
    // disk.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("other"))));
}

TEST_F(ProjectManagerTest, WithoutQuestionNothingModifiedIsDropped)
{
    createDemo();
    ASSERT_TRUE(manager->addScript(script(QStringLiteral("a.m")), QString()));
    // With no one to ask, a modified project counts as cancelled: closing is refused and the
    // changes are kept.
    manager->setSaveQuestion(nullptr);
    EXPECT_FALSE(manager->closeProject());
    EXPECT_TRUE(manager->isProjectOpen());
}

namespace {

// A file of `bytes` bytes that takes no room on disk.
QString sparseFile(const QString& path, qint64 bytes)
{
    // Resizing the new file upwards leaves a hole in place of data on file systems that support
    // it. The file closes when f goes out of scope, before the path is handed back for use.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.resize(bytes));
    return path;
}

} // namespace

// Opening something that is no project file (a device that never ends, a
// FIFO with no writer, a folder, a file of gigabytes) is refused with the
// reason, at once, without reading it; the open project stays as it was.
TEST_F(ProjectManagerTest, SpecialAndHugeFilesAreRefusedByName)
{
    const QString good = createDemo();
    // Unsaved changes are the premise for the last check on the questions: they would prompt one
    // if a refusal came too late.
    ASSERT_TRUE(manager->addScript(script(QStringLiteral("keep.m")), QString()));
    const QString fifo = path(QStringLiteral("pipe.nqj"));
    // Opening a FIFO for reading normally blocks until a writer appears, so a manager that opened
    // it before checking its kind would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder.nqj"))));
    struct Case { QString file; const char* reason; };
    // The huge file is 3 << 30 = 3221225472 bytes, far above the 16 MB limit, and is created while
    // this table is built.
    const Case cases[] = {
        {QStringLiteral("/dev/zero"), "it is a device, not a file"},
        {QStringLiteral("/dev/urandom"), "it is a device, not a file"},
        {fifo, "it is a FIFO (named pipe), not a file"},
        {path(QStringLiteral("folder.nqj")), "it is a folder, not a file"},
        {sparseFile(path(QStringLiteral("huge.nqj")), 3LL << 30), "larger than the 16 MB this reader takes"},
        {path(QStringLiteral("absent.nqj")), "it does not exist"},
    };
    SignalLog log;
    log.watch(*manager);
    for (const Case& c : cases) {
        MessageCapture capture;
        EXPECT_FALSE(manager->openProject(c.file)) << c.file.toStdString();
        // The error has to name both the file and the reason, as it is the text a user is shown.
        EXPECT_TRUE(manager->lastError().contains(c.file)) << manager->lastError().toStdString();
        EXPECT_TRUE(manager->lastError().contains(QLatin1String(c.reason))) << manager->lastError().toStdString();
        EXPECT_EQ(capture.count(QStringLiteral("Cannot open the project file:")), 1) << c.file.toStdString();
        EXPECT_TRUE(manager->isProjectOpen());
        EXPECT_EQ(manager->projectFilePath(), good);
        EXPECT_EQ(manager->getScripts(QString()).size(), 1);
    }
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(questions.asked.isEmpty());
    // A binary file is refused as no text; a good one still opens after all that.
    MessageCapture capture;
    // The explicit length 3 keeps the zero byte; without it the array would end after the opening
    // brace.
    EXPECT_FALSE(manager->openProject(writeFile(path(QStringLiteral("bin.nqj")), QByteArray("{\0}", 3))));
    EXPECT_TRUE(manager->lastError().contains(QLatin1String("not a text file"))) << manager->lastError().toStdString();
    // The script added at the start is still unsaved. Saving it lets the next open go ahead
    // without a question.
    manager->saveProject();
    EXPECT_TRUE(manager->openProject(good));
    // A successful open clears the error left by the refusals before it.
    EXPECT_TRUE(manager->lastError().isEmpty());
}
