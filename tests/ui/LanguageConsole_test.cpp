// The command window speaks the chosen language: the same lines typed under
// English and under Chinese give each language's wording.
#include "ConsoleTestSupport.h"

#include "base/NVR_TranslationManager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

struct LanguageCase {
    const char* name;
    const char* typed;
    const char* english;
    const char* chinese;
};

std::ostream& operator<<(std::ostream& os, const LanguageCase& c) { return os << c.name; }

const LanguageCase kCases[] = {
    {"MatrixLabel", "x = 1:1e6", "x = <1x1000000 matrix>", "x = <1x1000000 矩阵>"},
    {"Error", "[1 2] * [3 4]", "Matrix multiplication needs as many columns on the left as rows on the right",
     "矩阵乘法要求左矩阵列数等于右矩阵行数"},
    {"Warning", "format foo", "Warning: unknown format option 'foo'", "警告: 未知格式参数 'foo'"},
    {"CommandMessage", "format long", "Number format set to: long", "数值格式设置为: long"},
};

class LanguageConsoleTest : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }

    static QString run(const char* code, const char* typed)
    {
        EXPECT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QString::fromLatin1(code)));
        uitest::Session s;
        s.type(QString::fromUtf8(typed));
        return s.output();
    }
};

TEST_P(LanguageConsoleTest, EnglishWording)
{
    const QString out = run("en", GetParam().typed);
    EXPECT_TRUE(out.contains(QString::fromUtf8(GetParam().english))) << out.toStdString();
}

TEST_P(LanguageConsoleTest, ChineseWording)
{
    const QString out = run("zh_CN", GetParam().typed);
    EXPECT_TRUE(out.contains(QString::fromUtf8(GetParam().chinese))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lines, LanguageConsoleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A short session under English shows no Chinese at all.
TEST(LanguageConsole, EnglishSessionHasNoChinese)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    {
        uitest::Session s;
        for (const char* line : {"A = [1 2 3; 4 5 6; 7 8 10]", "R = rand(500)", "y = nosuchname + 1",
                                 "B = A(4, 1)", "whos", "format long", "format"})
            s.type(QString::fromLatin1(line));
        const QString out = s.output();
        static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        EXPECT_FALSE(out.contains(chinese)) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("<500x500 matrix>"))) << out.toStdString();
    }
    NVR_TranslationManager::instance()->showSourceTexts();
}

} // namespace
