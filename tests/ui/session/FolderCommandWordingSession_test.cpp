// The file, plot, linear-algebra and signal commands, the block parser and
// the refusals of the Python modules typed into the command window under
// English and under Chinese give that language's wording, on every route.
#include "LanguageRows.h"

using sessiontest::Case;

namespace {

const std::vector<Case> kEnglish{
    Case{"chol [1 2 3]", {}, {"Cholesky decomposition needs a square matrix"}},
    Case{"norm [1 2] foo", {}, {"Error in norm: Norm computation failed: Unknown norm type: foo"}},
    Case{"spload('no_such_dir/none.mtx')", {}, {"File not found: no_such_dir/none.mtx"}},
    Case{"spinfo(nosuch)", {}, {"Variable not found: nosuch"}},
    Case{"plotmode sideways", {}, {"Error in plotmode: Unknown mode: sideways. Use 'independent' or 'interactive'"}},
    Case{"plotmode", {}, {"Current plot mode: independent", "  - Each plot command executes independently"}},
    Case{"hanning(0)", {}, {"Error in hanning: The window length must be greater than 0"}},
    Case{"hanning(1.5)", {}, {"Error in hanning: Window length must be an integer"}},
    Case{"end", {}, {"Parse error: 'end' without a matching block."}},
    Case{"diric(1, 0)", {}, {"Python execution failed: diric: n must be a positive integer"}},
    // A command reached through an assignment names its own fault, and only that one.
    Case{"y = medfilt1([1 2 3], -1)", {}, {"Error in medfilt1: The window length must be positive"}, {},
         {"Undefined function or variable 'medfilt1'"}, {"y"}},
};

const std::vector<Case> kChinese{
    Case{"chol [1 2 3]", {}, {"Cholesky分解需要方阵"}},
    Case{"norm [1 2] foo", {}, {"norm 出错: 范数计算失败: 未知的范数类型: foo"}},
    Case{"spload('no_such_dir/none.mtx')", {}, {"文件不存在: no_such_dir/none.mtx"}},
    Case{"spinfo(nosuch)", {}, {"未找到变量: nosuch"}},
    Case{"plotmode sideways", {}, {"plotmode 出错: 未知模式: sideways。请使用 'independent' 或 'interactive'"}},
    Case{"plotmode", {}, {"当前绘图模式: independent", "  - 每个绘图命令独立执行"}},
    Case{"hanning(0)", {}, {"hanning 出错: 窗长度必须大于 0"}},
    Case{"hanning(1.5)", {}, {"hanning 出错: 窗长度必须是整数"}},
    Case{"end", {}, {"解析错误: 'end' 没有对应的语句块。"}},
    Case{"diric(1, 0)", {}, {"Python执行失败: diric参数n必须为正整数"}},
    Case{"y = medfilt1([1 2 3], -1)", {}, {"medfilt1 出错: 窗口长度必须为正"}, {}, {"未定义的函数或变量 'medfilt1'"}, {"y"}},
};

class EnglishFolderWords : public sessiontest::EnglishRows
{
};

class ChineseFolderWords : public sessiontest::ChineseRows
{
};

TEST_P(EnglishFolderWords, TypedOnEachRoute)
{
    sessiontest::runAllRoutes(GetParam());
}

// Nothing of the Chinese source texts is left in an English session.
TEST_P(EnglishFolderWords, NoChineseLeft)
{
    sessiontest::expectNoChinese(GetParam());
}

TEST_P(ChineseFolderWords, TypedOnEachRoute)
{
    sessiontest::runAllRoutes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, EnglishFolderWords, ::testing::ValuesIn(kEnglish),
                         nvrtest::namedBy(&sessiontest::Case::line));
INSTANTIATE_TEST_SUITE_P(Rows, ChineseFolderWords, ::testing::ValuesIn(kChinese),
                         nvrtest::namedBy(&sessiontest::Case::line));

} // namespace
