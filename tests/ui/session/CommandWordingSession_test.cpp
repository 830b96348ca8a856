// The help, workspace and window commands and the messages all
// commands share (error frame, argument checks, argument resolving) typed
// into the command window under English and under Chinese give that
// language's wording, on every route.
#include "LanguageRows.h"

using sessiontest::Case;

namespace {

const std::vector<Case> kEnglish{
    // clc empties the window and says nothing.
    Case{"clc", {"a = 1"}, {}, {{"a", {1}}}, {"a = 1", "Command window cleared."}},
    Case{"clearvars nosuch", {"a = 1"}, {"Variable not found: nosuch"}, {{"a", {1}}}},
    Case{"help nosuch", {}, {"Error in help: Unknown command: nosuch", "Type 'commands' to see all available commands."}},
    Case{"help", {}, {"Nuvrel - Computing Environment", "Available command categories:"}},
    Case{"commands -x", {}, {"Error in commands: Unknown option. Use 'commands' or 'commands -all'"}},
    Case{"who", {"a = 1"}, {"Your variables are:"}},
    Case{"whos", {"a = 1"}, {"  Name      Size            Bytes  Class     Attributes"}},
    Case{"version", {}, {"Version: 1.0.0 (Build 88) Beta", "Features:"}},
    Case{"randi (5) x", {}, {"Parse error: unexpected 'x'."}},
    // What the program does not read is said plainly, without the parser's words.
    Case{"c = {1, 'two', [3 4]}", {}, {"Cell arrays are not supported: values in braces { } cannot be made or used."},
         {}, {"Parse error", "no viable"}, {"c"}},
    Case{"x = numel({1})", {}, {"Cell arrays are not supported: values in braces { } cannot be made or used."},
         {}, {"Cannot parse expression"}, {"x"}},
    Case{"doc sin", {}, {"Undefined function or variable 'doc'"}, {}, {"Cannot parse expression"}},
    Case{"rref nosuch", {},
         {"Error in rref: rref failed: Cannot resolve matrix input: nosuch (not a matrix literal or workspace variable)"}},
};

const std::vector<Case> kChinese{
    Case{"clc", {"a = 1"}, {}, {{"a", {1}}}, {"a = 1", "命令窗口已清空。"}},
    Case{"clearvars nosuch", {"a = 1"}, {"未找到变量: nosuch"}, {{"a", {1}}}},
    Case{"help nosuch", {}, {"help 出错: 未知命令: nosuch", "输入 'commands' 查看全部可用命令。"}},
    Case{"help", {}, {"Nuvrel - 计算环境", "命令类别:"}},
    Case{"commands -x", {}, {"commands 出错: 未知选项。请使用 'commands' 或 'commands -all'"}},
    Case{"who", {"a = 1"}, {"您的变量:"}},
    Case{"whos", {"a = 1"}, {"  名称      大小             字节  类型      属性"}},
    Case{"version", {}, {"版本: 1.0.0 (Build 88) Beta", "功能:"}},
    Case{"randi (5) x", {}, {"解析错误: 意外的 'x'。"}},
    Case{"c = {1, 'two', [3 4]}", {}, {"不支持元胞数组：花括号 { } 中的值无法创建或使用。"}, {}, {"Parse error"}, {"c"}},
    Case{"doc sin", {}, {"未定义的函数或变量 'doc'"}, {}, {"无法解析表达式"}},
    Case{"rref nosuch", {}, {"rref 出错: rref 失败: 无法解析矩阵输入: nosuch（既不是矩阵字面量也不是工作空间变量）"}},
};

class EnglishUtilityWords : public sessiontest::EnglishRows
{
};

class ChineseUtilityWords : public sessiontest::ChineseRows
{
};

TEST_P(EnglishUtilityWords, TypedOnEachRoute)
{
    sessiontest::runAllRoutes(GetParam());
}

// Nothing of the Chinese source texts is left in an English session.
TEST_P(EnglishUtilityWords, NoChineseLeft)
{
    sessiontest::expectNoChinese(GetParam());
}

TEST_P(ChineseUtilityWords, TypedOnEachRoute)
{
    sessiontest::runAllRoutes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, EnglishUtilityWords, ::testing::ValuesIn(kEnglish),
                         nvrtest::namedBy(&sessiontest::Case::line));
INSTANTIATE_TEST_SUITE_P(Rows, ChineseUtilityWords, ::testing::ValuesIn(kChinese),
                         nvrtest::namedBy(&sessiontest::Case::line));

} // namespace
