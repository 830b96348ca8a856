/*
 * Checks the process-wide error handler through the files it writes and the messages it echoes.
 * Each fixture test starts with a fresh instance and a temporary folder; until initialize succeeds
 * on a folder, messages are only echoed. The tests then cover the line layout, the rotation of a
 * log that grows past its threshold, and the path of an exception from safeExecute through the log
 * to a registered recovery handler. Most of them reread the log file and rely on the three lines
 * that initialize writes first.
 */
#include "base/NVRErrorHandler.h"

#include "tests/support/QtPrinters.h"

#include "tests/support/MessageCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// Empty parts are skipped because the text after the final newline would otherwise count as one
// more line. A file that cannot be opened gives an empty list.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

class ErrorHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler is a singleton, so an instance left from earlier use is shut down before a
        // new one is fetched.
        NVRErrorHandler::shutdown();
        ASSERT_TRUE(dir.isValid());
        handler = NVRErrorHandler::instance();
    }
    // Runs before the members are destroyed, so logging has ended by the time the temporary folder
    // is removed.
    void TearDown() override { NVRErrorHandler::shutdown(); }

    // Lists the current log together with its archives, which the rotation test uses to count
    // rotations.
    QStringList logFiles() const
    {
        return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    NVRErrorHandler* handler = nullptr;
    MessageCapture capture;
};

TEST_F(ErrorHandlerTest, LineFormat)
{
    ASSERT_TRUE(handler->initialize(dir.path()));
    const QString path = handler->logFilePath();
    EXPECT_TRUE(QFileInfo(path).fileName().contains(
        QRegularExpression("^nuvrel_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.log$")));

    // The text must reach the file with %1 and %2 intact, so it may not be treated as a format for
    // later arguments. The empty category is written as General.
    handler->log(NVRErrorHandler::WARNING, "value %1 and %2 stay", "");
    handler->logCategory(NVRErrorHandler::ERROR, "boom", NVRErrorHandler::Matrix);
    handler->debug("long category", "AVeryLongCategoryText");
    // A level outside the enumeration is still logged, under the name UNKNOWN.
    handler->log(static_cast<NVRErrorHandler::LogLevel>(9), "odd level", "X");

    const QStringList lines = readLines(path);
    // Three lines from initialize and four from the calls above.
    ASSERT_EQ(lines.size(), 7);
    const QRegularExpression stamp("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] ");
    for (const QString& line : lines)
        EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(lines[0].endsWith("] [INFO    ] [System    ] Nuvrel logging system initialized"));
    EXPECT_TRUE(lines[1].endsWith("] [INFO    ] [System    ] Log file: " + path));
    EXPECT_TRUE(lines[2].contains("] [INFO    ] [System    ] Nuvrel version: "));
    EXPECT_TRUE(lines[3].endsWith("] [WARNING ] [General   ] value %1 and %2 stay"));
    EXPECT_TRUE(lines[4].endsWith("] [ERROR   ] [Matrix    ] boom"));
    // Levels are padded to 8 characters and categories to 10, but a longer category is written in
    // full, not cut.
    EXPECT_TRUE(lines[5].endsWith("] [DEBUG   ] [AVeryLongCategoryText] long category"));
    EXPECT_TRUE(lines[6].endsWith("] [UNKNOWN ] [X         ] odd level"));

    // The echo carries the same line, quoted by Qt's debug stream.
    ASSERT_FALSE(MessageCapture::lines().isEmpty());
    EXPECT_TRUE(MessageCapture::lines().last().startsWith("\"["));
    EXPECT_TRUE(MessageCapture::lines().last().endsWith("odd level\""));

    NVRErrorHandler::shutdown();
    const QStringList closed = readLines(path);
    // Shutting down writes a last line to the file before logging ends.
    EXPECT_TRUE(closed.last().endsWith("] [INFO    ] [System    ] Nuvrel logging system shutting down"));
}

// Without initialize a message is echoed once and no file is made.
TEST_F(ErrorHandlerTest, EchoOnlyBeforeInitialize)
{
    handler->info("only echoed", "System");
    EXPECT_TRUE(logFiles().isEmpty());
    EXPECT_FALSE(handler->isFileLoggingEnabled());
    ASSERT_EQ(MessageCapture::lines().size(), 1);
    EXPECT_TRUE(MessageCapture::lines().first().contains("[INFO    ] [System    ] only echoed"));
}

TEST_F(ErrorHandlerTest, InitializeFailsOnUnusableFolder)
{
    // A regular file stands where a parent folder is needed, so creating the folder fails even for
    // root, which a permission check would not stop.
    QFile blocker(dir.filePath("not_a_folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(handler->initialize(dir.filePath("not_a_folder/logs")));
    EXPECT_FALSE(handler->isFileLoggingEnabled());
    handler->info("still echoed", "System");
    EXPECT_TRUE(MessageCapture::lines().last().contains("still echoed"));
}

TEST_F(ErrorHandlerTest, TwoRotationsInARow)
{
    ASSERT_TRUE(handler->initialize(dir.path()));
    // A line here takes about 360 bytes, so a rotation is due after about six lines and two fit
    // easily into the 40 rounds.
    handler->setRotationThreshold(2000);
    const QString path = handler->logFilePath();
    const QString payload(300, QChar('x'));
    int rotations = 0;
    for (int i = 0; i < 40 && rotations < 2; ++i) {
        handler->info(QStringLiteral("line %1 %2").arg(i).arg(payload), "Test");
        // One of the files is the current log; the others are archives. The loop stops right at
        // the second rotation, so the current log then holds nothing but the rotation notice.
        rotations = logFiles().size() - 1;
    }
    ASSERT_EQ(rotations, 2);
    const QString first = path + ".archived";
    // The second archive gets a numbered name, as the plain one is taken and must not be
    // overwritten.
    const QString second = path + ".archived.2";
    ASSERT_TRUE(QFileInfo::exists(first));
    ASSERT_TRUE(QFileInfo::exists(second));

    for (const QString& archive : {first, second}) {
        const QStringList lines = readLines(archive);
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(lines.last().endsWith("[System    ] Rotating log file"));
        // The payload line that crossed the threshold stays in the old file, followed by the
        // rotation notice. This is why an archive is larger than 2000 bytes.
        EXPECT_TRUE(lines[lines.size() - 2].contains(payload));
        EXPECT_GT(QFileInfo(archive).size(), 2000);
    }
    EXPECT_TRUE(readLines(second).first().endsWith("Log file rotated successfully"));
    const QStringList current = readLines(path);
    ASSERT_EQ(current.size(), 1);
    EXPECT_TRUE(current.first().endsWith("[System    ] Log file rotated successfully"));

    // The file keeps rotating instead of growing without bound.
    for (int i = 0; i < 12; ++i)
        handler->info(payload, "Test");
    // Twelve lines of about 350 bytes would add some 4200 bytes without rotation. The extra 400
    // leaves room for one line beyond the threshold.
    EXPECT_LT(QFileInfo(path).size(), 2000 + 400);
}

TEST_F(ErrorHandlerTest, SafeExecuteAndRecovery)
{
    ASSERT_TRUE(handler->initialize(dir.path()));
    QStringList recovered;
    handler->registerRecoveryHandler(NVRErrorHandler::IPC,
                                     [&](const QString& m) { recovered << m; });

    // An operation that does not throw returns true and logs nothing.
    EXPECT_TRUE(handler->safeExecute([] {}, "Quiet", NVRErrorHandler::IPC));
    EXPECT_FALSE(handler->safeExecute([] { throw std::runtime_error("pipe closed"); }, "Send",
                                      NVRErrorHandler::IPC));
    // This overload takes the name first. The int carries no message, so the unknown exception
    // text is used.
    EXPECT_FALSE(handler->safeExecute("Odd", NVRErrorHandler::IPC, [] { throw 7; }));
    // Without a handler nothing but the error line is written.
    EXPECT_FALSE(handler->safeExecute([] { throw std::runtime_error("x"); }, "Grid",
                                      NVRErrorHandler::Matrix));
    // With no handler registered for the category, the call does nothing and writes no line.
    handler->triggerRecovery(NVRErrorHandler::UI, "nothing registered");

    ASSERT_EQ(recovered.size(), 2);
    EXPECT_EQ(recovered[0], "Exception in operation 'Send': pipe closed");
    EXPECT_EQ(recovered[1], "Unknown exception in operation 'Odd'");

    // Skips the three lines of initialize. Five remain: an error and a recovery line each for Send
    // and Odd, and one error line for Grid.
    const QStringList lines = readLines(handler->logFilePath()).mid(3);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].endsWith("[ERROR   ] [IPC       ] Exception in operation 'Send': pipe closed"));
    EXPECT_TRUE(lines[1].endsWith("[INFO    ] [Recovery  ] Triggering recovery for category: IPC"));
    EXPECT_TRUE(lines[2].endsWith("[ERROR   ] [IPC       ] Unknown exception in operation 'Odd'"));
    EXPECT_TRUE(lines[4].endsWith("[ERROR   ] [Matrix    ] Exception in operation 'Grid': x"));
}

// An exception thrown by a recovery handler must not leave triggerRecovery; it is logged as
// critical, with its text if it is a std::exception.
TEST_F(ErrorHandlerTest, ThrowingRecoveryIsContained)
{
    ASSERT_TRUE(handler->initialize(dir.path()));
    handler->registerRecoveryHandler(NVRErrorHandler::System,
                                     [](const QString&) { throw std::logic_error("bad"); });
    handler->registerRecoveryHandler(NVRErrorHandler::UI, [](const QString&) { throw 1; });
    handler->triggerRecovery(NVRErrorHandler::System, "m");
    handler->triggerRecovery(NVRErrorHandler::UI, "m");
    const QStringList lines = readLines(handler->logFilePath());
    EXPECT_TRUE(lines.join('\n').contains(
        "[CRITICAL] [Recovery  ] Exception during recovery for category System: bad"));
    EXPECT_TRUE(lines.last().endsWith(
        "[CRITICAL] [Recovery  ] Unknown exception during recovery for category: UI"));
    // A handler that threw stays registered for the next failure.
    EXPECT_TRUE(handler->hasRecoveryHandler(NVRErrorHandler::System));
}

TEST(ErrorHandlerNames, CategoriesAndLevels)
{
    // The position in the array is the number of the category, so a reordered enumeration fails
    // here. Numbers outside the range give a fallback name instead of a read past the table.
    const char* categories[] = {"Python", "FileIO", "IPC", "Matrix", "UI", "Memory", "System"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(NVRErrorHandler::categoryName(i), categories[i]);
    EXPECT_EQ(NVRErrorHandler::categoryName(7), "Unknown");
    EXPECT_EQ(NVRErrorHandler::levelName(5), "FATAL");
    EXPECT_EQ(NVRErrorHandler::levelName(-1), "UNKNOWN");
}

} // namespace
