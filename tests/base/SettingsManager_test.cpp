/*
 * Checks that settings survive from one manager to the next, and that a damaged store is neither
 * overwritten nor allowed to stop the program. The manager prefers the native store, turns to a
 * fallback INI file when that cannot be parsed, and to some third place when both are damaged. The
 * tests work on the real store paths of the account they run under, so these are cleared around
 * each settings test. The last test is separate and covers the default fonts, which are taken once
 * from the application font.
 */
#include "base/NVRDefaultFonts.h"
#include "base/NVRSettingsManager.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

namespace {

// Asks QSettings for the path, so the tests follow the platform's own location.
QString nativeStorePath()
{
    return QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Nuvrel")).fileName();
}

// A file that cannot be opened gives an empty array, so a missing file and an empty one look alike
// here.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder may not exist yet after a fresh start, hence mkpath. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Removes every store the manager may touch, so each test starts empty.
void clearStores()
{
    const QString native = nativeStorePath();
    // The pattern also matches the ".unreadable" copies, which would otherwise shift the numbering
    // that a later test expects.
    QDir dir(QFileInfo(native).absolutePath());
    for (const QString& name : dir.entryList({"Nuvrel*.conf*"}, QDir::Files))
        dir.remove(name);
    QFile::remove(NVRSettingsManager::fallbackIniPath());
}

class SettingsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { clearStores(); }
    void TearDown() override { clearStores(); }
};

TEST_F(SettingsManagerTest, RoundTripThroughTheNativeStore)
{
    {
        // The block ends this manager's life before the next one is made. No sync() is called, so
        // the values must have reached the store by then.
        NVRSettingsManager manager;
        EXPECT_EQ(manager.storeFileName(), nativeStorePath());
        EXPECT_FALSE(manager.value("test_key_validation").isValid());
        EXPECT_FALSE(manager.debugOutputEnabled());
        EXPECT_TRUE(manager.commandHistory().isEmpty());
        EXPECT_TRUE(manager.windowGeometry().isEmpty());
        EXPECT_EQ(manager.value("absent/key", 42).toInt(), 42);

        manager.setDebugOutputEnabled(true);
        // The length is given because these are raw bytes and not text.
        manager.saveWindowGeometry(QByteArray("\x01\x02geo", 5));
        manager.setValue("Other/key", "x y");
        manager.saveCommandHistory({"a = 1", "b = [1, 2; 3, 4]", "disp(a)"});
    }
    NVRSettingsManager again;
    EXPECT_TRUE(again.debugOutputEnabled());
    EXPECT_EQ(again.windowGeometry(), QByteArray("\x01\x02geo", 5));
    EXPECT_EQ(again.value("Other/key").toString(), "x y");
    EXPECT_EQ(again.commandHistory(), (QStringList{"a = 1", "b = [1, 2; 3, 4]", "disp(a)"}));
    // The key must be absent from the store itself too, not just from the manager's answers.
    EXPECT_FALSE(QSettings("Nuvrel", "Nuvrel").contains("test_key_validation"));
}

TEST_F(SettingsManagerTest, HistoryKeepsTheNewest500)
{
    NVRSettingsManager manager;
    QStringList history;
    for (int i = 1; i <= 600; ++i)
        history << QStringLiteral("x = %1").arg(i);
    // Of 600 entries the oldest 100 are dropped, so the first one kept is number 101.
    manager.saveCommandHistory(history);
    const QStringList stored = manager.commandHistory();
    ASSERT_EQ(stored.size(), 500);
    EXPECT_EQ(stored.first(), "x = 101");
    EXPECT_EQ(stored.last(), "x = 600");

    // Saving replaces the list: none of the 500 earlier entries may show behind a shorter one.
    manager.saveCommandHistory({"only"});
    EXPECT_EQ(manager.commandHistory(), QStringList{"only"});
    manager.saveCommandHistory({});
    EXPECT_TRUE(manager.commandHistory().isEmpty());
}

TEST_F(SettingsManagerTest, CorruptStoreFallsBackWithoutLosingIt)
{
    // The section header lacks its closing bracket, which makes the file invalid as INI.
    const QByteArray corrupt = "[console\nhistory=precious\n";
    writeAll(nativeStorePath(), corrupt);
    {
        NVRSettingsManager manager;
        EXPECT_EQ(manager.storeFileName(), NVRSettingsManager::fallbackIniPath());
        manager.saveCommandHistory({"kept in fallback"});
        manager.setDebugOutputEnabled(true);
        manager.sync();
    }
    // The unreadable file is untouched, and a copy is kept beside it.
    EXPECT_EQ(readAll(nativeStorePath()), corrupt);
    EXPECT_EQ(readAll(nativeStorePath() + ".unreadable"), corrupt);

    NVRSettingsManager again;
    EXPECT_EQ(again.commandHistory(), QStringList{"kept in fallback"});
    EXPECT_TRUE(again.debugOutputEnabled());
    // The second manager met the same damaged file and made a numbered copy, leaving the first
    // copy in place.
    EXPECT_TRUE(QFileInfo::exists(nativeStorePath() + ".unreadable.2"));
}

TEST_F(SettingsManagerTest, UnreadableEverywhereStillWorksForTheSession)
{
    writeAll(nativeStorePath(), "[broken\n");
    writeAll(NVRSettingsManager::fallbackIniPath(), "[also broken\n");
    NVRSettingsManager manager;
    EXPECT_FALSE(manager.storeFileName().isEmpty());
    // With both files damaged the manager must use a third store, and even sync() may not write to
    // the other two.
    EXPECT_NE(manager.storeFileName(), nativeStorePath());
    EXPECT_NE(manager.storeFileName(), NVRSettingsManager::fallbackIniPath());
    manager.setValue("k", 5);
    EXPECT_EQ(manager.value("k").toInt(), 5);
    manager.sync();
    EXPECT_EQ(readAll(nativeStorePath()), QByteArray("[broken\n"));
    EXPECT_EQ(readAll(NVRSettingsManager::fallbackIniPath()), QByteArray("[also broken\n"));
}

// The fonts object is shared, and the first call to font0() has to come while the application font
// is still the original. Changing the application font afterwards, or applying size 30, must leave
// the stored fonts alone. The application font is restored at the end for later tests.
TEST(DefaultFonts, LoadedOnceFromTheApplicationFont)
{
    const QFont original = QGuiApplication::font();
    NVRDefaultFonts& fonts = defaultFonts();
    EXPECT_EQ(&fonts, &defaultFonts());
    EXPECT_EQ(fonts.font0(), original);
    EXPECT_TRUE(fonts.loaded);
    QFont bigger = original;
    bigger.setPointSize(original.pointSize() + 7);
    QGuiApplication::setFont(bigger);
    EXPECT_EQ(fonts.font1(), original);
    fonts.applyFontSize(30);
    EXPECT_EQ(fonts.font0(), original);
    QGuiApplication::setFont(original);
}

} // namespace
