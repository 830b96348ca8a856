// Pictures of the main window after a short session, in English and in
// Chinese, for looking at by eye; written only when NUVREL_SCREENSHOT_DIR
// names a folder.
#include "MainWindowTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "ui/MainWindow.h"
#include "ui/NVRConsoleWidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

namespace {

// The language is switched before the window is built, so the window's texts are made in that
// language from the start. The window lives in its own block and is gone before the source texts
// and the settings are put back for the next picture.
void shoot(const QString& language, const QString& file)
{
    const QString dir = qEnvironmentVariable("NUVREL_SCREENSHOT_DIR");
    mwtest::clearSettings();
    NVR_TranslationManager::instance()->setLanguageByCode(language);
    {
        MainWindow w;
        w.resize(1280, 860);
        w.show();
        NVRConsoleWidget* console = w.mainConsole();
        console->submitLine(QStringLiteral("A = [1 2 3; 4 5 6; 7 8 10]"));
        console->submitLine(QStringLiteral("q = [1 2 3];"));
        console->submitLine(QStringLiteral("R = rand(500);"));
        // No earlier line defines this name, so the picture also shows how the console presents a
        // failing line.
        console->submitLine(QStringLiteral("y = nosuchname + 1"));
        console->submitLine(QStringLiteral("whos"));
        // The condition is never true, so this simply lets events run for 300 ms and gives the
        // window time to paint.
        mwtest::waitUntil([] { return false; }, 300);
        const QPixmap shot = w.grab();
        ASSERT_FALSE(shot.isNull());
        QDir().mkpath(dir);
        ASSERT_TRUE(shot.save(QDir(dir).filePath(file)));
    }
    NVR_TranslationManager::instance()->showSourceTexts();
    mwtest::clearSettings();
}

} // namespace

TEST(WindowScreenshot, EnglishAndChinese)
{
    // An ordinary test run has no folder set and is reported as skipped, not as passed.
    if (qEnvironmentVariable("NUVREL_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "NUVREL_SCREENSHOT_DIR not set";
    shoot(QStringLiteral("en"), QStringLiteral("window_en.png"));
    shoot(QStringLiteral("zh_CN"), QStringLiteral("window_zh_CN.png"));
}
