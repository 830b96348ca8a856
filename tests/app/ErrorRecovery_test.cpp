/*
 * Checks what the recovery routines do after a failure, by the lines they log and by their effect
 * on environment variables and files. The fixture starts the error handler with a log in a fresh
 * folder, then has the recovery object register its routines with that handler, and finally notes
 * the log's length. Tests read the log back from disk and compare what was added since. The last
 * test leaves the registration out, to show what an error does alone.
 */
#include "base/NVRErrorHandler.h"
#include "app/NVRErrorRecovery.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// Reads the whole log again on each call. A log that cannot be opened gives an empty list, and the
// line feed at the end adds no entry.
QStringList logLines()
{
    QFile file(NVRErrorHandler::instance()->logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The message part of each line after the first `skip` lines, with its
// level and category.
QStringList tails(int skip)
{
    QStringList out;
    // The cut falls at the first "] [", plus 2 to keep the second bracket: "[T] [INFO    ] x" has
    // it at 2, so the text from 4 on remains, "[INFO    ] x".
    for (const QString& line : logLines().mid(skip))
        out << line.mid(line.indexOf("] [") + 2);
    return out;
}

class ErrorRecoveryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A handler left running by an earlier test is ended first, so that the log opens in this
        // test's folder.
        NVRErrorHandler::shutdown();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(NVRErrorHandler::instance()->initialize(dir.path()));
        NVRErrorRecovery::instance()->initialize();
        base = logLines().size();
    }
    void TearDown() override
    {
        // If a test ends before the event loop has turned, the Python variables would otherwise
        // stay empty for the tests after it.
        NVRErrorRecovery::instance()->restorePythonEnvironment();
        NVRErrorHandler::shutdown();
    }

    QTemporaryDir dir;
    int base = 0;
};

TEST_F(ErrorRecoveryTest, RegistersAllSevenCategories)
{
    // Categories are walked by number, so the enum has to run from 0 to 6 without gaps.
    for (int c = 0; c < 7; ++c)
        EXPECT_TRUE(NVRErrorHandler::instance()->hasRecoveryHandler(
            static_cast<NVRErrorHandler::ErrorCategory>(c)));
    EXPECT_TRUE(logLines().last().endsWith("[Recovery  ] Error recovery mechanisms initialized"));
}

TEST_F(ErrorRecoveryTest, PythonFailureClearsThenRestoresUserPythonPath)
{
    // One variable is set and one unset, to cover both ways back: the first must regain its value,
    // the second must be unset again and not merely empty.
    qputenv("PYTHONPATH", "/opt/user/site");
    qunsetenv("PYTHONHOME");
    // The exception does not leave safeExecute(): it is logged, starts the recovery of the given
    // category and turns into a result of false.
    const bool ok = NVRErrorHandler::instance()->safeExecute(
        [] { throw std::runtime_error("interpreter died"); }, "Execute Python code",
        NVRErrorHandler::Python);
    EXPECT_FALSE(ok);
    const QString error = "Exception in operation 'Execute Python code': interpreter died";
    const QStringList expected = {
        "[ERROR   ] [Python    ] " + error,
        "[INFO    ] [Recovery  ] Triggering recovery for category: Python",
        "[INFO    ] [Recovery  ] Attempting Python execution recovery: " + error,
        "[INFO    ] [Recovery  ] Python process recovery initiated",
        "[WARNING ] [Recovery  ] Python features temporarily disabled for recovery",
    };
    EXPECT_EQ(tails(base), expected);

    // Interpreters started right now run without them...
    EXPECT_TRUE(qEnvironmentVariableIsSet("PYTHONPATH"));
    // Cleared means set to an empty text here, not removed from the environment.
    EXPECT_TRUE(qgetenv("PYTHONPATH").isEmpty());
    EXPECT_TRUE(qgetenv("PYTHONHOME").isEmpty());
    EXPECT_TRUE(NVRErrorRecovery::instance()->pythonEnvironmentCleared());
    // ...and the user's values are back once the event loop turns.
    QCoreApplication::processEvents();
    EXPECT_EQ(qgetenv("PYTHONPATH"), "/opt/user/site");
    EXPECT_FALSE(qEnvironmentVariableIsSet("PYTHONHOME"));
    qunsetenv("PYTHONPATH");
}

TEST_F(ErrorRecoveryTest, FileRecoveryEmptiesOnlyOwnTemporaryFolder)
{
    const QString own = NVRErrorRecovery::temporaryDataFolder();
    ASSERT_FALSE(own.isEmpty());
    QDir().mkpath(own + "/sub");
    // The stale file lies one level down, so emptying the folder has to reach into subfolders.
    QFile(own + "/sub/stale.txt").open(QIODevice::WriteOnly);
    const QString shared =
        QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/nuvrel_keep_me.txt";
    QFile sharedFile(shared);
    ASSERT_TRUE(sharedFile.open(QIODevice::WriteOnly));
    sharedFile.close();

    NVRErrorHandler::instance()->triggerRecovery(NVRErrorHandler::FileIO, "disk hiccup");

    EXPECT_TRUE(QDir(own).exists());
    EXPECT_TRUE(QDir(own).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QFile::exists(shared));
    QFile::remove(shared);

    const QStringList lines = tails(base);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1], "[INFO    ] [Recovery  ] Attempting File I/O recovery: disk hiccup");
    EXPECT_TRUE(lines[2].startsWith("[DEBUG   ] [Recovery  ] Directory verified/created: "));
    EXPECT_EQ(lines.last(), "[INFO    ] [Recovery  ] File I/O recovery completed");
}

TEST_F(ErrorRecoveryTest, RemainingRoutinesLogTheirLines)
{
    struct Case {
        NVRErrorHandler::ErrorCategory category;
        QStringList lines;
    };
    const Case cases[] = {
        {NVRErrorHandler::IPC,
         {"[INFO    ] [Recovery  ] Attempting IPC recovery: m",
          "[INFO    ] [Recovery  ] IPC recovery initiated - restart communication channels"}},
        {NVRErrorHandler::Matrix,
         {"[INFO    ] [Recovery  ] Attempting Matrix operations recovery: m",
          "[INFO    ] [Recovery  ] Matrix operations recovery completed"}},
        {NVRErrorHandler::UI,
         {"[INFO    ] [Recovery  ] Attempting UI recovery: m",
          "[INFO    ] [Recovery  ] UI recovery completed"}},
        {NVRErrorHandler::Memory,
         {"[INFO    ] [Recovery  ] Attempting Memory recovery: m",
          "[WARNING ] [Recovery  ] Memory usage limited for recovery",
          "[INFO    ] [Recovery  ] Memory recovery completed"}},
        {NVRErrorHandler::System,
         {"[INFO    ] [Recovery  ] Attempting System recovery: m",
          "[INFO    ] [Recovery  ] System recovery completed"}},
    };
    for (const Case& c : cases) {
        // The log grows with each case, so its length is taken anew and not from the fixture's
        // count.
        const int before = logLines().size();
        NVRErrorHandler::instance()->triggerRecovery(c.category, "m");
        const QStringList written = tails(before);
        ASSERT_FALSE(written.isEmpty());
        // The first line names the triggered category and is left out of the comparison.
        EXPECT_EQ(written.mid(1), c.lines) << NVRErrorHandler::categoryName(c.category).toStdString();
    }
}

TEST(ErrorRecoveryUnregistered, FailureWritesOnlyTheErrorLine)
{
    // No fixture here: the handler is restarted and the recovery object is not initialised again,
    // so no routine answers the failure and PYTHONPATH keeps its value.
    NVRErrorHandler::shutdown();
    QTemporaryDir dir;
    NVRErrorHandler* handler = NVRErrorHandler::instance();
    ASSERT_TRUE(handler->initialize(dir.path()));
    qputenv("PYTHONPATH", "/opt/x");
    EXPECT_FALSE(handler->safeExecute([] { throw std::runtime_error("e"); }, "Step",
                                      NVRErrorHandler::Python));
    EXPECT_EQ(qgetenv("PYTHONPATH"), "/opt/x");
    // The three skipped lines are those the handler writes to a new log as it starts.
    EXPECT_EQ(tails(3), QStringList{"[ERROR   ] [Python    ] Exception in operation 'Step': e"});
    qunsetenv("PYTHONPATH");
    NVRErrorHandler::shutdown();
}

} // namespace
