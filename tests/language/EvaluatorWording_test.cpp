// The evaluator's refusals are worded in the chosen language, and a refusal
// ends evaluation the same way in either language.
#include "LanguageTestHelpers.h"

#include "base/NVR_TranslationManager.h"
#include "core/NVRExpressionEvaluator.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// One refused line and the exact Chinese message it must give, with names and sizes from the line
// already filled in.
struct WordingCase {
    const char* text;
    const char* chinese;
};

inline void PrintTo(const WordingCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// The chosen language is state of the one translation manager, so it outlives a test. Each case
// switches to Chinese first and goes back to the source texts afterwards; without that, later
// tests comparing source wording would fail. A failed switch is fatal in SetUp, so the body is
// skipped, while TearDown still runs.
class ChineseEvaluatorWords : public ::testing::TestWithParam<WordingCase> {
protected:
    void SetUp() override { ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN"))); }
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }
};

TEST_P(ChineseEvaluatorWords, MessageInChinese)
{
    // A fresh workspace for each row, so a name such as nosuch is sure to be undefined.
    langtest::Session s;
    EXPECT_FALSE(s.run(QString::fromUtf8(GetParam().text)));
    EXPECT_EQ(s.error.toStdString(), GetParam().chinese);
}

INSTANTIATE_TEST_SUITE_P(
    Evaluator, ChineseEvaluatorWords,
    ::testing::Values(
        WordingCase{"nosuch(1)", "未定义的函数或变量 'nosuch'"},
        WordingCase{"A(2) = 5", "赋值语句中没有变量名"},
        WordingCase{"for k = 'abc', end", "for循环中的范围表达式无效"},
        WordingCase{"1:0:3", "范围表达式的步长不能为零"},
        WordingCase{"ones(2, 3) * ones(2, 3)", "内部矩阵维度必须一致: 2x3 * 2x3"},
        WordingCase{"'abc' + 1", "不支持的运算: abc + 1"},
        WordingCase{"-'abc'", "不支持的一元运算: - abc"},
        WordingCase{"0/0 || 1", "NaN 无法转换为逻辑值。"},
        WordingCase{"[1, 2] && 1", "|| 和 && 运算符的操作数必须能转换为逻辑标量值。"},
        WordingCase{"[1, 2](3)", "索引超出矩阵维度: 3 > 2"},
        WordingCase{"[1, 2](0)", "数组索引必须是正整数或逻辑值。"},
        WordingCase{"[1, 2; 2, 4] \\ [1; 2]", "矩阵在工作精度下奇异"},
        WordingCase{"[1, 2; 3]", "垂直串联的维度不一致 (1x2 与 1x1)"},
        WordingCase{"atan2d('a', 1)", "atan2d: 参数必须是数值"},
        WordingCase{"cot('abc')", "cot: 参数必须是数值"},
        WordingCase{"", "预处理后表达式为空"}),
    nvrtest::namedBy(&WordingCase::text));

// A refusal of the whole evaluator keeps its status in either language and
// only its wording changes.
TEST(EvaluatorWording, ARefusalKeepsItsStatusInEitherLanguage)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const QString line = QStringLiteral("nvr_nowhere + sqrt(4)");
    // Taken before the switch, so this message is in the source wording.
    const EvaluationResult source = ev.evaluate(line);
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    const EvaluationResult chinese = ev.evaluate(line);
    // Put back before the comparisons, which need only the two stored results.
    NVR_TranslationManager::instance()->showSourceTexts();
    // Without this check, two successes would also satisfy the equal status below.
    EXPECT_NE(source.status, Success);
    EXPECT_EQ(chinese.status, source.status);
    EXPECT_TRUE(source.errorMessage.contains(QStringLiteral("nvr_nowhere"))) << source.errorMessage.toStdString();
    EXPECT_TRUE(chinese.errorMessage.contains(QStringLiteral("nvr_nowhere"))) << chinese.errorMessage.toStdString();
    // Differing texts show that the switch reached the message; the name checks above show that
    // the undefined name survives translation.
    EXPECT_NE(chinese.errorMessage, source.errorMessage);
}

} // namespace
