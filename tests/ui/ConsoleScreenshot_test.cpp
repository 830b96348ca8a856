#include "ConsoleTestSupport.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

// A picture of the command window after a short session, for looking at by
// eye; written only when NUVREL_SCREENSHOT_DIR names a folder.
TEST(ConsoleScreenshot, ShortSession)
{
    const QString dir = qEnvironmentVariable("NUVREL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "NUVREL_SCREENSHOT_DIR not set";
    uitest::Session s;
    s.console->resize(820, 560);
    s.console->show();
    s.type(QStringLiteral("a = 5"));
    s.type(QStringLiteral("b = a * 2 + 1;"));
    s.type(QStringLiteral("A = [1 2 3; 4 5 6; 7 8 10]"));
    s.type(QStringLiteral("v = [0.5 1.5 2.5], n = 3"));
    s.type(QStringLiteral("y = undefined_thing + 1"));
    s.type(QStringLiteral("s = 0; for i = 1:100000, s = s + i; end"));
    s.type(QStringLiteral("e = eig([0 1; -1 0]);"));
    uitest::wait(50);
    const QPixmap shot = s.console->grab();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(dir);
    ASSERT_TRUE(shot.save(QDir(dir).filePath(QStringLiteral("console.png"))));
}
