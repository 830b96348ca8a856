#include "BuiltinCaseTables.h"

// Signal functions answered in Python: arguments are evaluated here and
// travel as data; an optional argument that does not convert is refused
// instead of silently taking its default. Values from scipy.signal
// (sawtooth, square with 2*pi*t) and np.fft.fft2 under /usr/bin/python3.

namespace {

using builtincases::ErrorCase;
using builtincases::ValueCase;

NVR_VALUE_TABLE(PythonRoutedValues,
    ValueCase{"sawtooth([0 0.1 0.25 0.6], 0.5)", {{-1.0, -0.6, 0.0, 0.6}}},
    ValueCase{"square([0 0.1 0.25 0.6], 0.3)", {{1, 1, 1, -1}}},
    ValueCase{"fft2([1 2; 3 4])", {{10, -2}, {-4, 0}}});

NVR_ERROR_TABLE(PythonRoutedRefusals,
    ErrorCase{"sawtooth([0 0.25], 'wide')", 5, "Python执行失败: 第2个参数无效: 'wide'"},
    ErrorCase{"square([0 0.25], [0.2 0.4])", 5, "Python执行失败: 第2个参数无效: [0.2, 0.4]"},
    ErrorCase{"tripuls([0 0.25], 1, 'left')", 5, "Python执行失败: 第3个参数无效: 'left'"},
    ErrorCase{"gauspuls([0 0.25], 'fast')", 5, "Python执行失败: 第2个参数无效: 'fast'"},
    ErrorCase{"interp([1 2 3], 2, 'x')", 5, "Python执行失败: 第3个参数无效: 'x'"},
    ErrorCase{"intfilt(2, 'four')", 5, "Python执行失败: 第2个参数无效: 'four'"},
    ErrorCase{"resample1([1 2 3 4], 2, 1, 'kaiser')", 5, "Python执行失败: 第4个参数无效: 'kaiser'"});

class PythonRoutedArguments : public EvaluatorFixture {};

// An argument that cannot be evaluated is an error, never pasted as source.
TEST_F(PythonRoutedArguments, UnevaluableArgumentsAreRefused)
{
    const EvaluationResult r = run(QStringLiteral("dct2(undefined_signal_q)"));
    EXPECT_EQ(r.status, ArgumentError);
    EXPECT_TRUE(r.errorMessage.startsWith(QStringLiteral("dct2: 参数1无法求值"))) << r.errorMessage.toStdString();
}

}  // namespace
