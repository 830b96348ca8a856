/*
 * Takes the application core through start, stop and restart, and checks when debug text is
 * logged. The core is one instance shared by all tests, so the fixture shuts it down before and
 * after each of them, and each begins without a settings manager or Python executor.
 * MessageCapture collects the log messages that the tests count.
 */
#include "app/NVRApplicationCore.h"
#include "base/LogCategories.h"
#include "base/NVRSettingsManager.h"
#include "python/NVRPythonExecutor.h"

#include "tests/support/QtPrinters.h"

#include "tests/support/MessageCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

class ApplicationCoreTest : public ::testing::Test
{
protected:
    void SetUp() override { NVRApplicationCore::instance()->shutdown(); }
    void TearDown() override
    {
        // The debug switch outlives shutdown(), as the last test below shows, so it is put back to
        // off here before the next test starts.
        NVRApplicationCore* core = NVRApplicationCore::instance();
        if (core->settingsManager())
            core->setDebugOutputEnabled(false);
        core->setDebugOutputEnabled(false);
        core->shutdown();
    }
};

TEST_F(ApplicationCoreTest, InitializeCreatesFoldersAndOwnedParts)
{
    NVRApplicationCore* core = NVRApplicationCore::instance();
    EXPECT_EQ(core, NVRApplicationCore::instance());
    EXPECT_EQ(core->settingsManager(), nullptr);
    EXPECT_EQ(core->pythonExecutor(), nullptr);

    MessageCapture capture;
    LogCategories::enableDebug(true);
    ASSERT_TRUE(core->initialize());
    // A repeated start must succeed without doing the work again: the messages below are counted
    // once although initialize() ran twice.
    ASSERT_TRUE(core->initialize());
    LogCategories::enableDebug(false);
    EXPECT_EQ(capture.count("Initializing Nuvrel Application Core..."), 1);
    EXPECT_EQ(capture.count("Plugin manager initialized"), 1);

    const QStringList dirs = NVRApplicationCore::applicationDirectories();
    ASSERT_EQ(dirs.size(), 5);
    EXPECT_TRUE(dirs[1].endsWith("/projects"));
    EXPECT_TRUE(dirs[4].endsWith("/cache"));
    for (const QString& dir : dirs)
        EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();

    ASSERT_NE(core->settingsManager(), nullptr);
    ASSERT_NE(core->pythonExecutor(), nullptr);
    EXPECT_EQ(core->settingsManager()->parent(), core);
    EXPECT_EQ(core->pythonExecutor()->parent(), core);
    // The shared executor keeps the resolver's interpreter, not a bare "python".
    EXPECT_NE(core->pythonExecutor()->pythonPath(), "python");
    EXPECT_TRUE(core->pythonExecutor()->isPythonAvailable());

    // Shutdown drops both parts, and the same instance must then be able to start again.
    core->shutdown();
    EXPECT_EQ(core->settingsManager(), nullptr);
    EXPECT_EQ(core->pythonExecutor(), nullptr);
    EXPECT_FALSE(core->isInitialized());
    ASSERT_TRUE(core->initialize());
    EXPECT_NE(core->settingsManager(), nullptr);
}

TEST_F(ApplicationCoreTest, ShutdownOfUninitialisedCoreIsSilent)
{
    MessageCapture capture;
    // The fixture has already shut the core down, so this is a second shutdown in a row.
    NVRApplicationCore::instance()->shutdown();
    EXPECT_TRUE(MessageCapture::lines().isEmpty());
}

TEST_F(ApplicationCoreTest, DebugLogFollowsTheStoredSwitch)
{
    NVRApplicationCore* core = NVRApplicationCore::instance();
    ASSERT_TRUE(core->initialize());
    MessageCapture capture;
    NVRApplicationCore::debugLog("hidden");
    EXPECT_EQ(capture.count("hidden"), 0);

    core->setDebugOutputEnabled(true);
    EXPECT_TRUE(core->settingsManager()->value("debug/outputEnabled").toBool());
    NVRApplicationCore::debugLog("shown");
    ASSERT_EQ(capture.count("shown"), 1);
    EXPECT_EQ(MessageCapture::lines().filter("shown").first(), "[DEBUG] shown");

    // A change made directly in the store is followed.
    core->settingsManager()->setValue("debug/outputEnabled", false);
    NVRApplicationCore::debugLog("again hidden");
    EXPECT_EQ(capture.count("again hidden"), 0);

    // Without a settings manager the core's own switch decides.
    core->shutdown();
    // The store was last set to false, yet this line appears: the direct write left the core's own
    // switch at true, as set earlier by setDebugOutputEnabled(true).
    NVRApplicationCore::debugLog("own switch");
    EXPECT_EQ(capture.count("own switch"), 1);
    core->setDebugOutputEnabled(false);
    NVRApplicationCore::debugLog("own switch off");
    EXPECT_EQ(capture.count("own switch off"), 0);
}

} // namespace
