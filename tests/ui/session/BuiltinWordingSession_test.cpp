// Messages of the built-in functions and of the evaluator typed into the
// command window under English and under Chinese give that language's
// wording, on every route.
#include "SessionRoutes.h"

#include "base/NVR_TranslationManager.h"

#include <QRegularExpression>

using sessiontest::Case;

namespace {

const std::vector<Case> kEnglish{
    Case{"tic(1)", {}, {"tic takes no arguments"}},
    Case{"datestr('nonsense')", {}, {"datestr could not read the given time"}},
    Case{"y = sqrt(1, 2)", {}, {"sqrt needs 1 argument"}, {}, {}, {"y"}},
    Case{"t = isrow(1, 2)", {}, {"isrow needs 1 argument"}, {}, {}, {"t"}},
    Case{"u = upper(1, 2)", {}, {"upper needs 1 argument"}, {}, {}, {"u"}},
    Case{"d = days(1, 2)", {}, {"days needs exactly 1 argument"}, {}, {}, {"d"}},
    Case{"b = a(0)", {"a = [1 2 3];"}, {"Cannot parse assignment expression: b = a(0)", "Cannot parse the index expression"}, {}, {}, {"b"}},
    Case{"b = a(7)", {"a = [1 2 3];"}, {"Index exceeds the matrix - matrix size: 1x3, linear index: 7"}, {}, {}, {"b"}},
};

const std::vector<Case> kChinese{
    Case{"tic(1)", {}, {"tic函数不需要参数"}},
    Case{"datestr('nonsense')", {}, {"datestr函数无法解析提供的时间"}},
    Case{"y = sqrt(1, 2)", {}, {"sqrt函数需要1个参数"}, {}, {}, {"y"}},
    Case{"t = isrow(1, 2)", {}, {"isrow函数需要1个参数"}, {}, {}, {"t"}},
    Case{"u = upper(1, 2)", {}, {"upper函数需要1个参数"}, {}, {}, {"u"}},
    Case{"d = days(1, 2)", {}, {"days函数需要恰好1个参数"}, {}, {}, {"d"}},
    Case{"b = a(0)", {"a = [1 2 3];"}, {"无法解析赋值表达式: b = a(0)", "索引表达式解析失败"}, {}, {}, {"b"}},
    Case{"b = a(7)", {"a = [1 2 3];"}, {"索引超出矩阵范围 - 矩阵大小: 1x3, 线性索引: 7"}, {}, {}, {"b"}},
};

class LanguageRows : public ::testing::TestWithParam<Case>
{
protected:
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }
};

class EnglishBuiltinWords : public LanguageRows
{
protected:
    void SetUp() override { ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en"))); }
};

class ChineseBuiltinWords : public LanguageRows
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    }
};

TEST_P(EnglishBuiltinWords, TypedOnEachRoute)
{
    sessiontest::runAllRoutes(GetParam());
}

// Nothing of the Chinese source texts is left in an English session.
TEST_P(EnglishBuiltinWords, NoChineseLeft)
{
    uitest::Session s;
    for (const char* line : GetParam().setup)
        s.type(QString::fromUtf8(line));
    s.type(QString::fromUtf8(GetParam().line));
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    EXPECT_FALSE(s.output().contains(chinese)) << s.output().toStdString();
}

TEST_P(ChineseBuiltinWords, TypedOnEachRoute)
{
    sessiontest::runAllRoutes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, EnglishBuiltinWords, ::testing::ValuesIn(kEnglish),
                         nvrtest::namedBy(&sessiontest::Case::line));
INSTANTIATE_TEST_SUITE_P(Rows, ChineseBuiltinWords, ::testing::ValuesIn(kChinese),
                         nvrtest::namedBy(&sessiontest::Case::line));

} // namespace
