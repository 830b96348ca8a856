// A refusal of the text evaluator is worded in the chosen language and keeps
// its status in either.
#include "EvaluatorTestSupport.h"

#include "base/NVR_TranslationManager.h"

namespace {

TEST(EvaluatorWording, ARefusalKeepsItsStatusInEitherLanguage)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const QString line = QStringLiteral("nvr_nowhere + sqrt(4)");
    const EvaluationResult source = ev.evaluate(line);
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    const EvaluationResult chinese = ev.evaluate(line);
    NVR_TranslationManager::instance()->showSourceTexts();
    EXPECT_NE(source.status, Success);
    EXPECT_EQ(chinese.status, source.status);
    EXPECT_TRUE(source.errorMessage.contains(QStringLiteral("nvr_nowhere"))) << source.errorMessage.toStdString();
    EXPECT_TRUE(chinese.errorMessage.contains(QStringLiteral("nvr_nowhere"))) << chinese.errorMessage.toStdString();
    EXPECT_NE(chinese.errorMessage, source.errorMessage);
}

} // namespace
