// With English chosen the debug panel shows no Chinese text.
#include "debug/NVRDebugPanel.h"

#include "base/NVR_TranslationManager.h"
#include "tests/support/WidgetTexts.h"

#include <gtest/gtest.h>

TEST(DebugPanelLanguage, EnglishOnly)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    NVRDebugPanel panel;
    const QStringList found = nvrtest::chineseTexts(&panel);
    NVR_TranslationManager::instance()->showSourceTexts();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
