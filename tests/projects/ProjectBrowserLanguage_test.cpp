// With English chosen the project browser shows no Chinese text.
#include "projects/NVRProjectBrowser.h"

#include "base/NVR_TranslationManager.h"
#include "projects/NVRProjectManager.h"
#include "tests/support/WidgetTexts.h"

#include <gtest/gtest.h>

TEST(ProjectBrowserLanguage, EnglishOnly)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    NVRProjectBrowser browser;
    const QStringList found = nvrtest::chineseTexts(&browser);
    NVR_TranslationManager::instance()->showSourceTexts();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
