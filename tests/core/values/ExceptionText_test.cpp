// A kernel's refusal reads in the chosen language; a text no kernel marked
// is shown as written.
#include "core/ExceptionText.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/NvrValue.h"

#include "base/NVR_TranslationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Returns the wording of what the call throws, or an empty text when it throws nothing, so a
// refusal that fails to come shows up as a mismatch. The wording is asked for in the handler,
// while the exception is still alive and the language set by the test applies.
QString wordedRefusal(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return ExceptionText::of(e);
    }
    return QString();
}

class ExceptionWording : public ::testing::Test {
protected:
    // The manager is one instance shared by the whole program, so a language left set would leak
    // into later tests. This also runs after a failed ASSERT has ended the test early.
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }
};

TEST_F(ExceptionWording, KernelRefusalsFollowTheLanguage)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    EXPECT_EQ(wordedRefusal([] { NVRMatrixDouble(2, 3).inverse(); }).toStdString(), "求逆的矩阵必须是方阵");
    EXPECT_EQ(wordedRefusal([] { NVRMatrixDouble(2, 3).determinant(); }).toStdString(), "计算行列式的矩阵必须是方阵");
    EXPECT_EQ(wordedRefusal([] { NVRMatrixDouble(2, 2) + NVRMatrixDouble(3, 3); }).toStdString(),
              "矩阵维度不满足加法要求");
    // The right side has 3 rows where the 2 x 2 system needs 2.
    EXPECT_EQ(wordedRefusal([] { NVRMatrixDouble::identity(2).solve(NVRMatrixDouble(3, 1)); }).toStdString(),
              "矩阵维度不满足求解要求");
    EXPECT_EQ(wordedRefusal([] { throw std::runtime_error("no such text"); }).toStdString(), "no such text");
    // Texts holding values are worded when thrown.
    EXPECT_EQ(wordedRefusal([] { NVRMatrixDouble::ensureAllocatable(1LL << 20, 1LL << 20); }).toStdString(),
              "矩阵过大，无法分配: 1048576 x 1048576");
    // A 1 x 3 matrix has three elements, so 5 is out of range, and the message must carry the
    // index asked for.
    EXPECT_EQ(wordedRefusal([] { NVRMatrixDouble(1, 3).indexLinear({5}); }).toStdString(), "线性索引超出范围: 5");
    // The same refusal is raised again after the switch, which shows that no Chinese wording is
    // kept from the first call.
    NVR_TranslationManager::instance()->showSourceTexts();
    EXPECT_EQ(wordedRefusal([] { NVRMatrixDouble(2, 3).inverse(); }).toStdString(),
              "Matrix must be square for inverse");
}

// In English the kernel's class name gives way to plain words.
TEST_F(ExceptionWording, EnglishNamesTheMatrix)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    EXPECT_EQ(wordedRefusal([] { NVRMatrixDouble(2, 3).inverse(); }).toStdString(), "Matrix must be square for inverse");
    // With no rows at all the matrix is still not square, as 0 differs from 3, so trace refuses it
    // instead of returning an empty sum.
    EXPECT_EQ(wordedRefusal([] { NVRMatrixDouble(0, 3).trace(); }).toStdString(), "Matrix must be square for trace");
}

TEST_F(ExceptionWording, ValueConversionRefusalsFollowTheLanguage)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    // A default value is null, and the message names that kind in brackets.
    EXPECT_EQ(wordedRefusal([] { NvrValue().toMatrix(); }).toStdString(), "NvrValue: 值不是矩阵 (null)");
    // 1 + 2i has no real equivalent, so the conversion must refuse instead of dropping the 2i.
    EXPECT_EQ(wordedRefusal([] { NvrValue(NVRComplex{1.0, 2.0}).toDouble(); }).toStdString(),
              "NvrValue: 虚部非零的复数无法转换为实数");
    NVR_TranslationManager::instance()->showSourceTexts();
    EXPECT_EQ(wordedRefusal([] { NvrValue().toMatrix(); }).toStdString(), "NvrValue: value is not a matrix (null)");
}

// A command printing its own failure shows Ctrl+C as the interruption
// alone, any other exception inside its pattern.
TEST_F(ExceptionWording, CommandFailureShowsAnInterruptionAlone)
{
    const QString pattern = QStringLiteral("svd failed: %1");
    // The pattern is passed here too, but none of it may show in the result.
    EXPECT_EQ(ExceptionText::failureText(pattern, InterruptPoll::Stopped()),
              NVRExpressionEvaluator::interruptedMessage());
    EXPECT_EQ(ExceptionText::failureText(pattern, std::runtime_error("no such text")),
              QStringLiteral("svd failed: no such text"));
}

} // namespace
