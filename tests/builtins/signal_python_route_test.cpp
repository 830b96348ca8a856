#include "BuiltinCaseTables.h"

// Signal functions answered in Python: arguments are evaluated here and
// travel as data; an optional argument that does not convert is refused
// instead of silently taking its default. dct, idct, dst, idst, dct2 and
// idct2 are computed natively now, with the values and refusals they had
// when Python answered them. Values under /usr/bin/python3:
// scipy.signal.sawtooth and square (period 2*pi, duty in percent / 100),
// scipy.fft.dct/idct(norm='ortho') and dctn/idctn, scipy.fft.dst(type=1) / 2
// for the sine transform, np.fft.fft2.

namespace {

using builtincases::ErrorCase;
using builtincases::ValueCase;

#define T_ "[0 1 pi 4 6 7]"

NVR_VALUE_TABLE(PythonRoutedValues,
    ValueCase{"sawtooth(" T_ ")", {{-1.0, -0.6816901138162093, 0.0, 0.27323954473516276, 0.909859317102744, -0.7718307967134652}}},
    ValueCase{"sawtooth(" T_ ", 0.5)", {{-1.0, -0.3633802276324186, 1.0, 0.4535209105296745, -0.8197186342054882, -0.5436615934269304}}},
    ValueCase{"square(" T_ ")", {{1, 1, -1, -1, -1, 1}}},
    ValueCase{"square(" T_ ", 50)", {{1, 1, -1, -1, -1, 1}}},
    ValueCase{"square(" T_ ", 25)", {{1, 1, -1, -1, -1, 1}}},
    ValueCase{"square([0.5 1.6 2], 25)", {{1, -1, -1}}},
    // 1 on [-w/2, w/2): the left edge is in the pulse, the right one is not.
    ValueCase{"rectpuls([-0.5 -0.25 0 0.25 0.5])", {{1, 1, 1, 1, 0}}},
    ValueCase{"rectpuls([-1 0 0.99 1], 2)", {{1, 1, 1, 0}}},
    ValueCase{"dct([1 1 1 1])", {{2, 0, 0, 0}}},
    ValueCase{"dct([1 2 3], 5)", {{2.6832815729997477, 1.3449970239279145, -1.7765783376690447, -0.8312538755549068, 1.0694715564824966}}},
    ValueCase{"dct([1 2 3], 2)", {{2.121320343559643, -0.7071067811865475}}},
    ValueCase{"dct([1; 2; 3])", {{3.4641016151377544}, {-1.414213562373095}, {0.0}}},
    ValueCase{"dct([1 2; 3 5])", {{2.8284271247461903, 4.949747468305833}, {-1.414213562373095, -2.1213203435596424}}},
    ValueCase{"dct([1 2; 3 5], [], 2)", {{2.121320343559643, -0.7071067811865475}, {5.656854249492381, -1.414213562373095}}},
    ValueCase{"idct([1 2 3])", {{3.2163087029543096, -1.872139473593552, 0.3878815782081195}}},
    ValueCase{"idct(dct([4 -1 2 7]))", {{4, -1, 2, 7}}},
    ValueCase{"dst([1 2 3])", {{4.82842712474619, -2.0, 0.8284271247461898}}},
    ValueCase{"idst([1 2 3])", {{2.414213562373095, -1.0, 0.4142135623730949}}},
    ValueCase{"idst(dst([4 -1 2 7]))", {{4, -1, 2, 7}}},
    ValueCase{"dct2([1 2; 3 5])", {{5.5, -1.5}, {-2.5, 0.5}}},
    ValueCase{"idct2([1 2; 3 5])", {{5.5, -1.5}, {-2.5, 0.5}}},
    ValueCase{"dct2([1 2; 3 5], 3, 3)", {{3.666666666666667, 1.6329931618554518, -2.3570226039551585},
                                          {1.2247448713915892, 0.4999999999999999, -0.8660254037844385},
                                          {-3.0641293851417055, -1.443375672974064, 1.8333333333333326}}},
    ValueCase{"dct2([1 2; 3 5], [3 3])", {{3.666666666666667, 1.6329931618554518, -2.3570226039551585},
                                           {1.2247448713915892, 0.4999999999999999, -0.8660254037844385},
                                           {-3.0641293851417055, -1.443375672974064, 1.8333333333333326}}},
    ValueCase{"fft2([1 2; 3 4])", {{10, -2}, {-4, 0}}});

NVR_ERROR_TABLE(PythonRoutedRefusals,
    ErrorCase{"sawtooth([0 0.25], 'wide')", 5, "Python执行失败: 第2个参数无效: 'wide'"},
    ErrorCase{"square([0 0.25], [0.2 0.4])", 5, "Python执行失败: 第2个参数无效: [0.2, 0.4]"},
    ErrorCase{"square([0 0.25], 150)", 5, "Python执行失败: 第2个参数必须在 0 到 100 之间"},
    ErrorCase{"sawtooth([0 0.25], 2)", 5, "Python执行失败: 第2个参数必须在 0 到 1 之间"},
    ErrorCase{"dct([1 2 3], 0)", 5, "dct执行失败: 第2个参数必须是正整数"},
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
    EXPECT_NE(r.status, Success);
    EXPECT_EQ(r.errorMessage, NVRExpressionEvaluator::undefinedMessage(QStringLiteral("undefined_signal_q")));
}

}  // namespace
