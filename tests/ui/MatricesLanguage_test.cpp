// The matrix, vector, complex and math commands word their refusals, their
// failures and their help in the chosen language.
#include "LanguageLines.h"

#include "base/NVR_TranslationManager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using uitest::LanguageCase;

// Both ways of typing a command occur, det [1 2 3] and hadamard(3). The operands are picked to
// fail for one reason: [1 2; 2 4] has determinant 1*4 - 2*2 = 0, [1 2] beside [3; 4] puts one row
// against two, reshaping 4 elements to 3x2 would need 6, and -8 to the power 0.5 is not real.
// Where a message quotes input or sizes, they are part of the expected wording in both languages.
const LanguageCase kCases[] = {
    {"DetSquare", "det [1 2 3]", "Only a square matrix has a determinant", "矩阵必须是方阵才能计算行列式"},
    {"DetUnreadable", "det nosuchmatrix", "Determinant failed: Cannot parse matrix input: nosuchmatrix",
     "行列式计算失败: 无法解析矩阵输入: nosuchmatrix"},
    {"InvSingular", "inv [1 2; 2 4]", "Inverse failed: Matrix is singular to working precision", "求逆失败: 矩阵在工作精度下奇异"},
    {"CrossLength", "cross [1 2] [3 4]", "cross needs 3-element vector arguments", "cross函数需要3维向量参数"},
    {"CatDimension", "cat 3 [1 2] [3 4]", "the first argument of cat must be 1 or 2", "cat函数的第一个参数必须是1或2"},
    {"CatRows", "cat 2 [1 2] [3; 4]", "Horizontal dimensions mismatch (1x2 vs 2x1)", "水平串联的维度不一致 (1x2 与 2x1)"},
    {"HadamardSize", "hadamard(3)", "Invalid Hadamard order: 3 is not a power of 2", "Hadamard矩阵参数错误：3不是2的幂次"},
    {"LinspaceCount", "linspace 0 1 -2", "Number of points must be a positive integer", "点数必须是正整数"},
    {"Atan2Count", "atan2 1", "atan2 needs 2 arguments", "atan2函数需要2个参数"},
    {"HelpDet", "help det", "Usage: det [matrix] - Compute matrix determinant", "用法: det [矩阵] - 计算矩阵的行列式"},
    {"HelpDetDescription", "help det", "Compute matrix determinant", "计算矩阵的行列式"},
    {"RealpowBare", "realpow -8 0.5", "realpow: produced complex result", "realpow: 产生了复数结果"},
    {"RealsqrtDomain", "realsqrt -4", "realsqrt does not accept negative numbers", "realsqrt不支持负数"},
    {"SortDirection", "sort [3 1 2] sideways", "Direction must be 'ascend' or 'descend'",
     "方向必须是 'ascend' 或 'descend'"},
    {"ReshapeCount", "reshape [1 2 3 4] 3 2", "reshape must keep the number of elements", "reshape前后元素总数必须相同"},
    {"TraceSquare", "trace [1 2 3]", "Only a square matrix has a trace", "矩阵必须是方阵才能计算迹"},
    {"RandiRange", "randi([5 1], 2, 2)", "The minimum must not exceed the maximum", "最小值不能大于最大值"},
    {"DotElement", "dot [1 2x] [1 2]", "dot product failed: Invalid vector element: 2x", "点积计算失败: 无效的向量元素: 2x"},
        {"TimesShape", "times([1 2], [1 2 3])", "Matrix dimensions must match for element-wise multiplication",
     "逐元素乘法的矩阵维度必须一致"},
    {"HelpIsnan", "help isnan", "Usage: isnan [value] - Check if value is NaN", "用法: isnan [值] - 检查值是否为 NaN"},
    {"HelpZeros", "help zeros", "Create matrix of zeros", "创建全零矩阵"},
    {"HelpAtan2d", "help atan2d", "Usage: atan2d [y x] - Compute atan2d(y,x) in degrees",
     "用法: atan2d [y x] - 以度为单位计算 atan2d(y,x)"},
};

// Keeps this table apart from other tables that use the same fixture, and inherits the reset of
// the language after each case.
class MatricesLanguageTest : public uitest::LanguageLineTest
{
};

TEST_P(MatricesLanguageTest, EnglishWording)
{
    expectWording("en", GetParam().english);
}

TEST_P(MatricesLanguageTest, ChineseWording)
{
    expectWording("zh_CN", GetParam().chinese);
}

INSTANTIATE_TEST_SUITE_P(Commands, MatricesLanguageTest, ::testing::ValuesIn(kCases),
                         uitest::languageCaseName);

// Switching back and forth in one window changes the wording of the next line.
TEST(MatricesLanguage, SwitchInOneWindow)
{
    auto* manager = NVR_TranslationManager::instance();
    // Chinese is set before the window exists and English while it is open, so a window that fixed
    // its wording when it was built would fail.
    ASSERT_TRUE(manager->setLanguageByCode(QStringLiteral("zh_CN")));
    uitest::Session s;
    s.type(QStringLiteral("det [1 2 3]"));
    ASSERT_TRUE(manager->setLanguageByCode(QStringLiteral("en")));
    // Another 1x3 matrix, refused for the same reason as the first, so only the language differs
    // between the two messages.
    s.type(QStringLiteral("det [4 5 6]"));
    const QString out = s.output();
    // This is a plain TEST without the fixture's TearDown, so it resets the language itself. The
    // transcript is already copied, and the EXPECTs below cannot skip the reset.
    manager->showSourceTexts();
    const int chinese = out.indexOf(QString::fromUtf8("矩阵必须是方阵才能计算行列式"));
    const int english = out.indexOf(QStringLiteral("Only a square matrix has a determinant"));
    EXPECT_GE(chinese, 0) << out.toStdString();
    // indexOf gives -1 for a missing text, so together with the check above this proves that both
    // wordings are there and that the earlier line kept its Chinese when the language changed.
    EXPECT_GT(english, chinese) << out.toStdString();
}

} // namespace
