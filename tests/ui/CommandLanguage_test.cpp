// Messages of the signal, linear-algebra, matrix, file, plot and session
// commands follow the chosen language in the command window.
#include "LanguageLines.h"

#include "base/NVR_TranslationManager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using uitest::LanguageCase;

// Each row gives a case name, the line to type, then the English and the Chinese wording expected
// from it. The English text is looked for as a substring, so a row needs only the telling part of
// a message.
const LanguageCase kCases[] = {
    {"XcorrLag", "xcorr([1 2 3], 1.5)", "xcorr failed: maxlag must be an integer", "xcorr 计算失败: maxlag 必须是整数"},
    {"MovmeanWindow", "movmean([1 2 3], 0)", "The window size must be a positive integer", "窗口大小必须为正整数"},
    {"HessSquare", "hess([1 2 3])", "hess needs a square matrix", "hess函数需要方阵"},
    {"SpsolveSquare", "spsolve [1 2 3] 1", "A must be a square matrix", "A必须是方阵"},
    {"DeconvZero", "deconv [1 2] [0]", "The leading coefficient of the divisor in deconv must not be zero", "deconv的除式首项系数不能为零"},
        {"PermuteOrder", "permute [1,2] [3,1]", "The elements of the permute order must be 1 or 2", "permute函数的排列向量元素必须是1或2"},
    {"CholSquare", "chol [1 2 3]", "Cholesky decomposition needs a square matrix", "Cholesky分解需要方阵"},
    {"SploadMissing", "spload('no_such_dir/none.mtx')", "File not found: no_such_dir/none.mtx",
     "文件不存在: no_such_dir/none.mtx"},
    {"PlotmodeUnknown", "plotmode sideways", "Unknown mode: sideways. Use 'independent' or 'interactive'",
     "未知模式: sideways。请使用 'independent' 或 'interactive'"},
    {"PythonRefusal", "hanning(0)", "The window length must be greater than 0", "窗长度必须大于 0"},
    {"PythonArgumentName", "hanning(1.5)", "Window length must be an integer", "窗长度必须是整数"},
    {"EndWithoutBlock", "end", "Parse error at line 1, column 1: 'end' without a matching block.", "解析错误（第 1 行，第 1 列）: 'end' 没有对应的语句块。"},
};

// Adds nothing to its base; it exists so that the tests and their instantiation share a suite name
// of their own.
class CommandLanguageTest : public uitest::LanguageLineTest
{
};

TEST_P(CommandLanguageTest, EnglishWordingWithoutChinese)
{
    const QString out = typedUnder("en");
    EXPECT_TRUE(out.contains(QString::fromUtf8(GetParam().english))) << out.toStdString();
    // Matches one ideograph from U+4E00 to U+9FFF; full-width punctuation such as （ or 。 lies
    // outside the range. Being static, the pattern is built once for all rows.
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    // Searches the whole output, so a half-translated message fails even when the expected English
    // is present.
    EXPECT_FALSE(out.contains(chinese)) << out.toStdString();
}

TEST_P(CommandLanguageTest, ChineseWording)
{
    expectWording("zh_CN", GetParam().chinese);
}

// Each row runs once per TEST_P: the 12 rows make 24 tests, and a new row adds two.
INSTANTIATE_TEST_SUITE_P(Commands, CommandLanguageTest, ::testing::ValuesIn(kCases),
                         uitest::languageCaseName);

// A usage line shown after the language changed in an open command window
// is in the new language.
TEST(CommandLanguage, UsageFollowsASwitchInAnOpenWindow)
{
    NVR_TranslationManager* manager = NVR_TranslationManager::instance();
    ASSERT_TRUE(manager->setLanguageByCode(QStringLiteral("en")));
    // Opened under English and kept across the switch, so wording fixed when the window was built
    // would fail the second check.
    uitest::Session s;
    s.type(QStringLiteral("grid sideways"));
    EXPECT_TRUE(s.output().contains(QStringLiteral("Usage: grid [on|off] - Toggle plot grid"))) << s.output().toStdString();
    ASSERT_TRUE(manager->setLanguageByCode(QStringLiteral("zh_CN")));
    s.type(QStringLiteral("grid sideways"));
    EXPECT_TRUE(s.output().contains(QString::fromUtf8("用法: grid [on|off] - 切换图形网格"))) << s.output().toStdString();
    // The manager is shared by the whole process, so the Chinese choice would otherwise carry over
    // into later tests.
    manager->showSourceTexts();
}

} // namespace
