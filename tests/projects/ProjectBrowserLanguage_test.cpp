// With English chosen the project browser shows no Chinese text.
#include "projects/NVRProjectBrowser.h"

#include "base/NVR_TranslationManager.h"
#include "projects/NVRProjectManager.h"
#include "tests/support/WidgetTexts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTreeWidget>

TEST(ProjectBrowserLanguage, EnglishOnly)
{
    // The language is chosen before the browser is built, so this test covers the texts set during
    // construction; the next test covers a switch on a browser that is already open.
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    NVRProjectBrowser browser;
    const QStringList found = nvrtest::chineseTexts(&browser);
    // The translation manager is one shared instance, so the language set here would reach later
    // tests in the same process. The texts were already copied into found, so resetting first does
    // not change what is checked.
    NVR_TranslationManager::instance()->showSourceTexts();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// A browser made in Chinese follows a live switch to English and back, as
// the menu's language switch reaches every other dock.
TEST(ProjectBrowserLanguage, FollowsALiveSwitch)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    NVRProjectBrowser browser;
    browser.show();
    // No event loop runs in the test, so posted events must be delivered by hand, here and after
    // each switch, before any text is read.
    QCoreApplication::sendPostedEvents();
    auto* newProject = browser.findChild<QAction*>(QStringLiteral("newProject"));
    ASSERT_TRUE(newProject);
    const QString chineseText = newProject->text();
    EXPECT_TRUE(nvrtest::chinese(chineseText)) << chineseText.toStdString();

    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    QCoreApplication::sendPostedEvents();
    const QStringList found = nvrtest::chineseTexts(&browser);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(newProject->text(), QStringLiteral("New Project"));
    auto* tree = browser.findChild<QTreeWidget*>(QStringLiteral("projectTree"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Scripts"));

    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    QCoreApplication::sendPostedEvents();
    // The same QAction is read through all three stages, so the browser must retranslate its
    // actions in place; replacing them would leave newProject dangling.
    EXPECT_EQ(newProject->text(), chineseText);
    NVR_TranslationManager::instance()->showSourceTexts();
}
