// The matrix, vector, complex and math commands word their refusals, their
// failures and their help in the chosen language.
#include "LanguageLines.h"

#include "base/NVR_TranslationManager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using uitest::LanguageCase;

const LanguageCase kCases[] = {
    {"DetSquare", "det [1 2 3]", "Matrix must be square for determinant", "计算行列式的矩阵必须是方阵"},
    {"DetUnreadable", "det nosuchmatrix", "Determinant failed: Cannot parse matrix input: nosuchmatrix",
     "行列式计算失败: 无法解析矩阵输入: nosuchmatrix"},
    {"InvSingular", "inv [1 2; 2 4]", "Matrix is singular and cannot be inverted", "矩阵奇异, 无法求逆"},
    {"CrossLength", "cross [1 2] [3 4]", "cross product failed: Cross product requires 3D vectors",
     "叉积计算失败: 叉积需要三维向量"},
    {"CatDimension", "cat 3 [1 2] [3 4]", "First argument (dimension) must be 1 or 2", "第一个参数 (维度) 必须是 1 或 2"},
    {"CatRows", "cat 2 [1 2] [3; 4]",
     "cat failed: All matrices must have same number of rows for column concatenation",
     "cat 失败: 按列连接时所有矩阵的行数必须相同"},
    {"HadamardSize", "hadamard(3)", "Hadamard matrix size must be a power of 2", "Hadamard 矩阵的大小必须是 2 的幂"},
    {"LinspaceCount", "linspace 0 1 -2", "Number of points must be a positive integer", "点数必须是正整数"},
    {"Atan2Count", "atan2 1", "Invalid arguments", "参数无效"},
    {"HelpDet", "help det", "Usage: det [matrix] - Compute matrix determinant", "用法: det [矩阵] - 计算矩阵的行列式"},
    {"HelpDetDescription", "help det", "Compute matrix determinant", "计算矩阵的行列式"},
    {"RealpowBare", "realpow -8 0.5", "realpow: produced complex result", "realpow: 产生了复数结果"},
    {"RealsqrtDomain", "realsqrt -4", "Numeric operation error: realsqrt: produced complex result",
     "数值运算错误: realsqrt: 产生了复数结果"},
    {"SortDirection", "sort [3 1 2] sideways", "Direction must be 'ascend' or 'descend'",
     "方向必须是 'ascend' 或 'descend'"},
    {"ReshapeCount", "reshape [1 2 3 4] 3 2", "New dimensions must preserve total number of elements",
     "新维度必须保持元素总数不变"},
    {"TraceSquare", "trace [1 2 3]", "Matrix must be square for trace", "计算迹的矩阵必须是方阵"},
    {"RandiRange", "randi([5 1], 2, 2)", "Minimum bound must not exceed maximum bound", "下界不能大于上界"},
    {"DotElement", "dot [1 2x] [1 2]", "dot product failed: Invalid vector element: 2x", "点积计算失败: 无效的向量元素: 2x"},
    {"NormalizeZero", "normalize []", "normalize failed: Cannot normalize zero vector", "归一化失败: 无法归一化零向量"},
    {"TimesShape", "times([1 2], [1 2 3])", "Matrix dimensions must match for element-wise multiplication",
     "逐元素乘法的矩阵维度必须一致"},
    {"HelpIsnan", "help isnan", "Usage: isnan [value] - Check if value is NaN", "用法: isnan [值] - 检查值是否为 NaN"},
    {"HelpZeros", "help zeros", "Create matrix of zeros", "创建全零矩阵"},
    {"HelpAtan2d", "help atan2d", "Usage: atan2d [y x] - Compute atan2d(y,x) in degrees",
     "用法: atan2d [y x] - 以度为单位计算 atan2d(y,x)"},
};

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
    ASSERT_TRUE(manager->setLanguageByCode(QStringLiteral("zh_CN")));
    uitest::Session s;
    s.type(QStringLiteral("det [1 2 3]"));
    ASSERT_TRUE(manager->setLanguageByCode(QStringLiteral("en")));
    s.type(QStringLiteral("det [4 5 6]"));
    const QString out = s.output();
    manager->showSourceTexts();
    const int chinese = out.indexOf(QString::fromUtf8("计算行列式的矩阵必须是方阵"));
    const int english = out.indexOf(QStringLiteral("Matrix must be square for determinant"));
    EXPECT_GE(chinese, 0) << out.toStdString();
    EXPECT_GT(english, chinese) << out.toStdString();
}

} // namespace
