// Messages of the built-in functions and of the evaluator typed into the
// command window under English and under Chinese give that language's
// wording, on every route.
#include "LanguageRows.h"

using sessiontest::Case;

namespace {

const std::vector<Case> kEnglish{
    Case{"tic(1)", {}, {"tic takes no arguments"}},
    Case{"datestr('nonsense')", {}, {"datestr could not read the given time"}},
    Case{"y = sqrt(1, 2)", {}, {"sqrt needs 1 argument"}, {}, {}, {"y"}},
    Case{"t = isrow(1, 2)", {}, {"isrow needs 1 argument"}, {}, {}, {"t"}},
    Case{"u = upper(1, 2)", {}, {"upper needs 1 argument"}, {}, {}, {"u"}},
    Case{"d = days(1, 2)", {}, {"days needs exactly 1 argument"}, {}, {}, {"d"}},
    // one message, naming the index; no claim that the assignment cannot be read
    Case{"b = a(0)", {"a = [1 2 3];"}, {"Index 0 is invalid: array indices must be positive integers or logical values"}, {}, {"Cannot parse assignment expression: b = a(0)"}, {"b"}},
    Case{"b = a(7)", {"a = [1 2 3];"}, {"Index exceeds the matrix - matrix size: 1x3, linear index: 7"}, {}, {}, {"b"}},
};

const std::vector<Case> kChinese{
    Case{"tic(1)", {}, {"tic函数不需要参数"}},
    Case{"datestr('nonsense')", {}, {"datestr函数无法解析提供的时间"}},
    Case{"y = sqrt(1, 2)", {}, {"sqrt函数需要1个参数"}, {}, {}, {"y"}},
    Case{"t = isrow(1, 2)", {}, {"isrow函数需要1个参数"}, {}, {}, {"t"}},
    Case{"u = upper(1, 2)", {}, {"upper函数需要1个参数"}, {}, {}, {"u"}},
    Case{"d = days(1, 2)", {}, {"days函数需要恰好1个参数"}, {}, {}, {"d"}},
    Case{"b = a(0)", {"a = [1 2 3];"}, {"索引 0 无效：数组索引必须是正整数或逻辑值"}, {}, {"无法解析赋值表达式: b = a(0)"}, {"b"}},
    Case{"b = a(7)", {"a = [1 2 3];"}, {"索引超出矩阵范围 - 矩阵大小: 1x3, 线性索引: 7"}, {}, {}, {"b"}},
};

class EnglishBuiltinWords : public sessiontest::EnglishRows
{
};

class ChineseBuiltinWords : public sessiontest::ChineseRows
{
};

TEST_P(EnglishBuiltinWords, TypedOnEachRoute)
{
    sessiontest::runAllRoutes(GetParam());
}

// Nothing of the Chinese source texts is left in an English session.
TEST_P(EnglishBuiltinWords, NoChineseLeft)
{
    sessiontest::expectNoChinese(GetParam());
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
