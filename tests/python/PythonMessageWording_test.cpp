// The refusals and notes of our Python modules are worded in the chosen
// language: whole texts, texts with values, and argument names inside them.
#include "python/PythonMessageWording.h"

#include "base/NVR_TranslationManager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {

// The language belongs to one shared manager, so each test chooses English first and goes back to
// the source texts afterwards. Otherwise later tests that expect Chinese would depend on the
// running order.
class PythonMessageWordingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en"))); }
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }

    // Goes from UTF-8 to QString and back, so expectations can be plain string literals.
    static std::string word(const char* message)
    {
        return PythonMessageWording::word(QString::fromUtf8(message)).toStdString();
    }
};

TEST_F(PythonMessageWordingTest, WholeTexts)
{
    EXPECT_EQ(word("窗长度必须大于 0"), "The window length must be greater than 0");
    EXPECT_EQ(word("当前坐标轴不是3D坐标轴"), "The current axes are not 3-D axes");
}

TEST_F(PythonMessageWordingTest, TextsWithValues)
{
    // Values are lifted out of the incoming text and set into the wording: 1 and 9 are not part of
    // the table's entry.
    EXPECT_EQ(word("排序值必须在 1 到 9 之间"), "The order value must be between 1 and 9");
    EXPECT_EQ(word("不支持的窗函数: triangle"), "Unsupported window: triangle");
    EXPECT_EQ(word("图形窗口 12 不存在"), "Figure 12 does not exist");
    EXPECT_EQ(word("第2个参数无效: 'x'"), "Argument 2 is invalid: 'x'");
}

TEST_F(PythonMessageWordingTest, ArgumentNamesAreWordedAndOpenWithACapital)
{
    // The argument name is worded as well as the sentence, with a capital when it opens the
    // sentence and without one after "Missing argument:".
    EXPECT_EQ(word("窗长度必须是整数"), "Window length must be an integer");
    EXPECT_EQ(word("缺少参数: 截止频率"), "Missing argument: cutoff frequency");
    EXPECT_EQ(word("阶数必须不小于 1"), "Order must be at least 1");
    EXPECT_EQ(word("滤波器类型必须是 low, high 之一"), "Filter type must be one of low, high");
}

TEST_F(PythonMessageWordingTest, ValuesStayAsSent)
{
    // The value itself looks like placeholders; filling the wording in repeated passes would
    // replace them.
    EXPECT_EQ(word("不支持的函数: %1 %2"), "Unsupported function: %1 %2");
    EXPECT_EQ(word("x必须是数值"), "x must be numeric");
}

TEST_F(PythonMessageWordingTest, OtherTextsStayAsTheyAre)
{
    EXPECT_EQ(word("math domain error"), "math domain error");
    EXPECT_EQ(word(""), "");
}

TEST_F(PythonMessageWordingTest, ChineseKeepsTheSourceText)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    EXPECT_EQ(word("窗长度必须是整数"), "窗长度必须是整数");
    EXPECT_EQ(word("排序值必须在 1 到 9 之间"), "排序值必须在 1 到 9 之间");
}

// Every Chinese text the modules can send has a wording: the table follows
// the modules (Python's %s, %d, %r become %1, %2, %3).
TEST(PythonMessageWording, CoversEveryTextOfTheModules)
{
    const QStringList sources = PythonMessageWording::sources();
    // Finds a single-quoted text on one line that holds at least one character from U+4E00 to
    // U+9FFF, captured without its quotes.
    static const QRegularExpression literal(QStringLiteral("'([^'\\n]*[\\x{4e00}-\\x{9fff}][^'\\n]*)'"));
    // Matches a Python conversion with optional flags, width and precision, such as %s or %.3g.
    static const QRegularExpression format(QStringLiteral("%[-#0-9.]*[sdgfir]"));
    int found = 0;
    for (const char* module : {"signal_commands", "numerics", "figure", "bridge", "symbolic"}) {
        QFile file(QStringLiteral(":/python/%1.py").arg(QLatin1String(module)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << module;
        const QString code = QString::fromUtf8(file.readAll());
        for (auto it = literal.globalMatch(code); it.hasNext();) {
            QString text = it.next().captured(1);
            int n = 0;
            QRegularExpressionMatch m;
            // Numbers the conversions from left to right, so "%s: %d" becomes "%1: %2". In "%%1"
            // the first percent sign survives and arg replaces the "%1" after it.
            while ((m = format.match(text)).hasMatch())
                text.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("%%1").arg(++n));
            EXPECT_TRUE(sources.contains(text)) << module << ": " << text.toStdString();
            ++found;
        }
    }
    // Without a lower bound the test would pass if the pattern matched nothing.
    EXPECT_GT(found, 100);
}

} // namespace
