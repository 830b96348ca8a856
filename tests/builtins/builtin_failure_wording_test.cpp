// A built-in's exception reaches the user in the wording its family
// registered with the name: calls known to throw inside a kernel keep their
// message, and every registered wording keeps a place for the exception's
// text and has an English form.
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "core/BuiltinTable.h"

#include <QRegularExpression>
#include <ostream>

namespace {

struct ThrowingCall {
    const char* typed;
    int status;
    const char* message;
};

inline void PrintTo(const ThrowingCall& c, std::ostream* os) { *os << c.typed; }

class ThrowingCalls : public EvaluatorFixture, public ::testing::WithParamInterface<ThrowingCall> {};

TEST_P(ThrowingCalls, KeepTheirMessage)
{
    const ThrowingCall& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.typed));
    EXPECT_EQ(r.status, c.status) << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage.toStdString(), c.message);
}

// Calls whose kernel throws, with the message users saw before the wording
// moved to the dispatcher.
INSTANTIATE_TEST_SUITE_P(
    Kernels, ThrowingCalls,
    ::testing::Values(
        ThrowingCall{"integral(@(x) undefined_q(x), 0, 1)", 5,
                     "integral计算错误: Undefined function or variable 'undefined_q'"},
        ThrowingCall{"condest([1 2 3; 4 5 6])", 5, "Condest计算错误: Matrix must be square for condition number"},
        ThrowingCall{"eig([Inf 0; 0 1])", 5, "特征值计算失败: matrix has NaN or Inf elements"},
        ThrowingCall{"balance([1 Inf; 1 1])", 5, "balance 失败: matrix has NaN or Inf elements"},
        ThrowingCall{"power(zeros(1e6,1), rand(1,1000003))", 5,
                     "幂运算计算错误: Matrix too large to allocate: 1000000 x 1000003"},
        ThrowingCall{"ode45(@(t, y) [y; y], [0 1], 1)", 5, "ode45计算错误: 函数返回值的长度必须与初始条件相同 (1)"}),
    [](const ::testing::TestParamInfo<ThrowingCall>& info) { return "Call" + std::to_string(info.index); });

bool hasChinese(const QString& text)
{
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(chinese);
}

QStringList everyName()
{
    return BuiltinTable::names() + BuiltinTable::fallbackNames();
}

class RegisteredWordings : public ::testing::Test {
protected:
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }
};

// Generated over the name table: a wording without %1 left after the name
// would drop the exception's text.
TEST_F(RegisteredWordings, KeepThePlaceOfTheExceptionText)
{
    const BuiltinTable& table = BuiltinTable::instance();
    int worded = 0;
    for (const QString& name : everyName()) {
        const BuiltinTable::Failure* f = table.failureOf(name);
        if (!f)
            continue;
        ++worded;
        const QString shown = f->pattern().arg(QStringLiteral("<kernel text>"));
        EXPECT_TRUE(shown.contains(QStringLiteral("<kernel text>"))) << name.toStdString() << ": " << shown.toStdString();
        EXPECT_FALSE(shown.contains(QLatin1Char('%'))) << name.toStdString() << ": " << shown.toStdString();
    }
    // The families that word their failures: linear algebra, statistics,
    // signal, elementary, matrices, strings, time and the rest.
    EXPECT_GT(worded, 180) << worded;
}

TEST_F(RegisteredWordings, HaveAnEnglishForm)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    const BuiltinTable& table = BuiltinTable::instance();
    for (const QString& name : everyName()) {
        const BuiltinTable::Failure* f = table.failureOf(name);
        if (!f)
            continue;
        EXPECT_FALSE(hasChinese(f->pattern())) << name.toStdString() << ": " << f->pattern().toStdString();
    }
}

}  // namespace
