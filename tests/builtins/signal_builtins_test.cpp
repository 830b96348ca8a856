#include "BuiltinCaseTables.h"

#include "builtins/signal/SignalLibrary.h"

// Expected values from numpy/scipy under /usr/bin/python3 (np.convolve,
// np.fft, scipy.signal.lfilter, windows, find_peaks, welch, csd,
// coherence; scipy.linalg.solve_toeplitz for Yule-Walker).
// S = [0.3 1.2 -0.7 2.1 0.4 -1.5 0.8 1.9 -0.2 0.6 1.1 -0.9 0.5 1.4 -1.2 0.7],
// T = [1.0 -0.3 0.8 0.2 -1.1 0.9 1.5 -0.4 0.3 0.7 -0.6 1.2 0.1 -0.8 1.0 0.4].

namespace {

using builtincases::ErrorCase;
using builtincases::kNaN;
using builtincases::OutputsCase;
using builtincases::ValueCase;

#define S_ "[0.3 1.2 -0.7 2.1 0.4 -1.5 0.8 1.9 -0.2 0.6 1.1 -0.9 0.5 1.4 -1.2 0.7]"
#define T_ "[1.0 -0.3 0.8 0.2 -1.1 0.9 1.5 -0.4 0.3 0.7 -0.6 1.2 0.1 -0.8 1.0 0.4]"

NVR_VALUE_TABLE(ConvolutionAndFiltering,
    // np.convolve; 'same' and 'valid' are the language's central and inner parts.
    ValueCase{"conv([1 2 3], [1 1 1 1])", {{1, 3, 6, 6, 5, 3}}},
    ValueCase{"conv([1; 2; 3], [1 1])", {{1}, {3}, {5}, {3}}},
    ValueCase{"conv(2, 3)", {{6}}},
    ValueCase{"conv([1 2 3], [1 1 1 1], 'same')", {{6, 6, 5}}},
    ValueCase{"conv([1 2 3 4], [1 1], 'valid')", {{3, 5, 7}}},
    ValueCase{"convmtx([1; 2; 3], 2)", {{1, 0}, {2, 1}, {3, 2}, {0, 3}}},
    ValueCase{"convmtx([1 2 3], 2)", {{1, 2, 3, 0}, {0, 1, 2, 3}}},
    ValueCase{"corrmtx([1 2 3], 2)", {{0.5773502691896258, 0, 0}, {1.1547005383792517, 0.5773502691896258, 0},
                                      {1.7320508075688772, 1.1547005383792517, 0.5773502691896258},
                                      {0, 1.7320508075688772, 1.1547005383792517}, {0, 0, 1.7320508075688772}}},
    // scipy.signal.lfilter: a(1) normalises, initial conditions, columns.
    ValueCase{"filter([1 2], [2 -1], [1 2 3 4])", {{0.5, 2.25, 4.625, 7.3125}}},
    ValueCase{"filter(1, [1 -0.5], [1 1 1])", {{1, 1.5, 1.75}}},
    ValueCase{"filter([1 1], [1 -0.5], [1 1 1], 0.5)", {{1.5, 2.75, 3.375}}},
    ValueCase{"filter(1, [1 -0.5], [1 2; 1 0; 1 1])", {{1, 2}, {1.5, 1}, {1.75, 1.5}}},
    // Windows: scipy.signal.windows (symmetric unless 'periodic').
    ValueCase{"hamming(5)", {{0.08000000000000007}, {0.54}, {1.0}, {0.54}, {0.08000000000000007}}},
    ValueCase{"hamming(4, 'periodic')", {{0.08000000000000007}, {0.54}, {1.0}, {0.54}}},
    ValueCase{"blackman(5)", {{-1.3877787807814457e-17}, {0.34}, {1.0}, {0.34}, {-1.3877787807814457e-17}}, 1e-15},
    ValueCase{"hamming(2*2)", {{0.08}, {0.77}, {0.77}, {0.08}}},
    ValueCase{"hamming(1)", {{1}}},
    // scipy.signal.find_peaks (values first, as the language gives them).
    ValueCase{"findpeaks([1 3 2 5 4 4 1 7 2])", {{3, 5, 7}}},
    ValueCase{"findpeaks([1 2 2 1])", {{2}}},
    ValueCase{"findpeaks([1 2])", {}},
    // np.fft: real results stay real (complex ones are in complex_values_test).
    ValueCase{"fft([1 2 3 2])", {{8, -2, 0, -2}}},
    ValueCase{"fft([1 2; 3 4])", {{4, 6}, {-2, -2}}},
    ValueCase{"ifft([10 -2 -2 -2])", {{1, 3, 3, 3}}},
    ValueCase{"fftshift([1 2 3 4 5])", {{4, 5, 1, 2, 3}}},
    ValueCase{"ifftshift([1 2 3 4 5])", {{3, 4, 5, 1, 2}}},
    ValueCase{"fftshift([1 2; 3 4])", {{4, 3}, {2, 1}}});

NVR_OUTPUTS_TABLE(SignalOutputs,
    OutputsCase{"[y, zf] = filter([1 1], [1 -0.5], [1 1 1], 0.5)", {"y", "zf"}, {{{1.5, 2.75, 3.375}}, {{2.6875}}}},
    OutputsCase{"[p, k] = findpeaks([1 3 2 5 4 4 1 7 2])", {"p", "k"}, {{{3, 5, 7}}, {{2, 4, 8}}}},
    OutputsCase{"[p, k] = findpeaks([1 3 2 5 4 4 1 7 2], 'MinPeakHeight', 4)", {"p", "k"}, {{{5, 7}}, {{4, 8}}}},
    OutputsCase{"[p, k] = findpeaks([1 3 2 5 4 4 1 7 2], 'MinPeakDistance', 3)", {"p", "k"}, {{{5, 7}}, {{4, 8}}}},
    OutputsCase{"[X, R] = corrmtx([1 2 3], 1)", {"X", "R"},
                {{{0.5773502691896258, 0}, {1.1547005383792517, 0.5773502691896258},
                  {1.7320508075688772, 1.1547005383792517}, {0, 1.7320508075688772}},
                 {{4.666666666666667, 2.6666666666666665}, {2.6666666666666665, 4.666666666666667}}}});

NVR_VALUE_TABLE(Spectra,
    // scipy.signal.welch(S, window=hamming(8), nperseg=8, noverlap=4, nfft=8, detrend=False)
    ValueCase{"pwelch(" S_ ", 8, 4, 8)", {{0.0, 1.1529820305029057}, {0.125, 1.6641063486188967},
                                           {0.25, 3.7577234573682055}, {0.375, 4.311718205112068},
                                           {0.5, 0.4075846623889224}}},
    ValueCase{"pwelch(" S_ ", hamming(8), [], 8)", {{0.0, 1.1529820305029057}, {0.125, 1.6641063486188967},
                                                      {0.25, 3.7577234573682055}, {0.375, 4.311718205112068},
                                                      {0.5, 0.4075846623889224}}},
    // One rectangular segment: welch(..., window='boxcar', nperseg=len(x)).
    ValueCase{"pwelch([1 2 3])", {{0, 12}, {0.25, 5.333333333333333}, {0.5, 1.3333333333333333}}},
    ValueCase{"pwelch([1 2 3], [], [], 2)", {{0, 12}, {0.25, 5.333333333333333}, {0.5, 1.3333333333333333}}},
    ValueCase{"cpsd(" S_ ", " T_ ", 8, 4, 8)", {{0.0, 0.624749083492283}, {0.125, 0.43452588404845055},
                                                  {0.25, 2.3173411593904065}, {0.375, 2.765461098613632},
                                                  {0.5, 0.02720025368239004}}},
    ValueCase{"mscohere(" S_ ", " T_ ", 8, 4, 8)", {{0.0, 0.9463159116336439}, {0.125, 0.37814454520273416},
                                                      {0.25, 0.824354915971921}, {0.375, 0.7513481763633845},
                                                      {0.5, 0.009179151803063291}}},
    ValueCase{"tfestimate(" S_ ", " T_ ", 8, 4, 8)", {{0.0, 0.5418550046437246}, {0.125, 0.2611166554403687},
                                                        {0.25, 0.6166875198989235}, {0.375, 0.641382615249494},
                                                        {0.5, 0.06673522385009478}}},
    ValueCase{"tfe(" S_ ", " T_ ", 8, 4, 8)", {{0.0, 0.5418550046437246}, {0.125, 0.2611166554403687},
                                                 {0.25, 0.6166875198989235}, {0.375, 0.641382615249494},
                                                 {0.5, 0.06673522385009478}}},
    // Yule-Walker by solve_toeplitz, E / |A|^2 on the 16-point grid.
    ValueCase{"pyulear(" S_ ", 2)", {{0.0, 0.4559098503249059}, {0.0625, 0.49890491894052164},
                                      {0.125, 0.6552558624948751}, {0.1875, 1.0242191234650349},
                                      {0.25, 1.7131659125097778}, {0.3125, 2.1366942108550995},
                                      {0.375, 1.7040712265385598}, {0.4375, 1.2867587063767314},
                                      {0.5, 1.1559927345534855}}},
    ValueCase{"pyulear([5], 2)", {{0, 25}, {0.5, 25}}},
    // One sine taper, |FFT|^2 / nfft, interior bins doubled.
    ValueCase{"pmtm(" S_ ", 1)", {{0.0, 2.386756541680108}, {0.0625, 0.9083238415962359},
                                   {0.125, 0.43894044110086156}, {0.1875, 2.0753967172410834},
                                   {0.25, 1.4548646548993476}, {0.3125, 10.944059593086234},
                                   {0.375, 2.034632776107747}, {0.4375, 0.4711821996401455},
                                   {0.5, 0.22493382146765842}}},
    ValueCase{"pburg(zeros(1, 8), 2)", {{0, 1e-12}, {0.125, 1e-12}, {0.25, 1e-12}, {0.375, 1e-12}, {0.5, 1e-12}}},
    ValueCase{"peig(zeros(1, 8), 2)", {{0, 1e12}, {0.125, 1e12}, {0.25, 1e12}, {0.375, 1e12}, {0.5, 1e12}}});

NVR_ERROR_TABLE(SignalMessages,
    ErrorCase{"conv([1 2])", 4, "conv函数需要至少2个参数 [A, B]"},
    ErrorCase{"conv([1 2; 3 4], [1 1])", 4, "A必须是向量"},
    ErrorCase{"conv([1 2], [1 1], 'middle')", 4, "conv的形状参数必须是'full'、'same'或'valid'"},
    ErrorCase{"convmtx([1 2 3], 0)", 4, "convmtx的列数参数必须是正整数"},
    ErrorCase{"convmtx2([1 2; 3 4], 0, 2)", 4, "convmtx2的参数m必须是正整数"},
    ErrorCase{"corrmtx([1 2 3], -1)", 4, "corrmtx的阶数必须是非负整数"},
    ErrorCase{"filter(1, [1 2])", 4, "filter函数需要3个参数 [B, A, X]"},
    ErrorCase{"filter(1, [0 1], [1 2])", 4, "filter的a(1)不能为0"},
    ErrorCase{"filter([1 1], 1, [1 2], [1 2])", 4, "filter的初始条件长度必须是max(length(a), length(b))-1"},
    ErrorCase{"hamming(0)", 4, "hamming函数的参数N必须是正整数"},
    ErrorCase{"hamming(2.5)", 4, "hamming函数的参数N必须是正整数"},
    ErrorCase{"blackman(4, 'round')", 4, "blackman的第二个参数必须是'symmetric'或'periodic'"},
    ErrorCase{"fft()", 4, "fft函数需要至少一个参数"},
    ErrorCase{"fft([1 2], 0)", 4, "fft的长度参数必须是正整数"},
    ErrorCase{"findpeaks()", 4, "findpeaks函数需要至少1个参数"},
    ErrorCase{"findpeaks([1 2; 3 4])", 4, "数据必须是向量"},
    ErrorCase{"findpeaks([1 3 1], 'Threshold', 1)", 4, "findpeaks不支持的选项: Threshold"},
    ErrorCase{"pwelch()", 4, "pwelch函数需要至少1个参数: pwelch(x, ...)"},
    ErrorCase{"pwelch([])", 4, "输入信号为空"},
    ErrorCase{"pwelch([1 2 3], 8)", 4, "pwelch的窗口长度不能超过信号长度"},
    ErrorCase{"pwelch([1 2 3 4], 4, 4)", 4, "pwelch的重叠样本数必须是小于窗口长度的非负整数"},
    ErrorCase{"cpsd([1 2])", 4, "cpsd函数需要至少2个参数: cpsd(x, y, ...)"},
    ErrorCase{"tfe([1 2])", 4, "tfestimate函数需要至少2个参数: tfestimate(x, y, ...)"},
    ErrorCase{"pburg([5], 2)", 5, "pburg计算失败: 无法估计AR模型"},
    ErrorCase{"pyulear(zeros(1, 8), 2)", 5, "pyulear计算失败: 无法估计AR模型"},
    ErrorCase{"pmusic([3], 2)", 5, "pmusic计算失败: 结果为空"},
    ErrorCase{"pburg([1 2 3])", 4, "pburg函数需要至少2个参数: pburg(x, order, ...)"},
    ErrorCase{"peig([1 2 3])", 4, "peig函数需要至少2个参数: peig(x, p, ...)"},
    ErrorCase{"rooteig(zeros(1, 8), 2)", 5, "rooteig计算失败: 无法估计AR模型"},
    ErrorCase{"pmtm()", 4, "pmtm函数需要至少1个参数: pmtm(x, ...)"});

class SignalLibraryRoutes : public EvaluatorFixture {};

// A long sampled cosine: both roots of the order-2 model sit at its frequency.
TEST_F(SignalLibraryRoutes, RootFrequenciesFindASinusoid)
{
    const EvaluationResult r = run(QStringLiteral("rooteig(cos(2*pi*0.1*(0:63)), 2)"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    const NVRMatrixDouble f = matrixOf(r);
    ASSERT_EQ(f.rows(), 2);
    EXPECT_NEAR(f(0, 0), 0.1, 5e-3);
    EXPECT_NEAR(f(1, 0), 0.1, 5e-3);
}

// fft gives a complex matrix in full with nothing to warn about; a real
// result is real.
TEST_F(SignalLibraryRoutes, ComplexResultsFollowTheValueModel)
{
    const EvaluationResult complexMatrix = run(QStringLiteral("fft([1 3 2 5])"));
    ASSERT_EQ(complexMatrix.status, Success);
    EXPECT_TRUE(complexMatrix.errorMessage.isEmpty()) << complexMatrix.errorMessage.toStdString();
    EXPECT_EQ(complexMatrix.valueType, ComplexType);
    const EvaluationResult real = run(QStringLiteral("fft([1 2 3 2])"));
    ASSERT_EQ(real.status, Success);
    EXPECT_TRUE(real.errorMessage.isEmpty()) << real.errorMessage.toStdString();
    given({"x = [1 2 3 2];"});
    const EvaluationResult fromVariable = run(QStringLiteral("ifft(fft(x))"));
    EXPECT_TRUE(builtincases::matches(fromVariable.value, {{1, 2, 3, 2}}, 1e-12));
}

TEST_F(SignalLibraryRoutes, LibraryNamesAndStubs)
{
    EXPECT_EQ(SignalLibrary::names().size(), 58);
    EXPECT_TRUE(SignalLibrary::isSignalProcessingFunction(QStringLiteral("FFT")));
    EXPECT_FALSE(SignalLibrary::isSignalProcessingFunction(QStringLiteral("sum")));
    const EvaluationResult stub =
        SignalLibrary::evaluateSignalFunction(ev, QStringLiteral("butter"), {QStringLiteral("2"), QStringLiteral("0.5")});
    EXPECT_EQ(stub.status, Unsupported);
    EXPECT_EQ(stub.errorMessage, QStringLiteral("butter函数需要信号处理库支持，当前为存根实现"));
    const EvaluationResult few = SignalLibrary::evaluateSignalFunction(ev, QStringLiteral("Resample1"),
                                                                       {QStringLiteral("[1 2]"), QStringLiteral("2")});
    EXPECT_EQ(few.status, ArgumentError);
    EXPECT_EQ(few.errorMessage, QStringLiteral("resample1函数需要3个参数 [x, p, q]"));
    const EvaluationResult unknown = SignalLibrary::evaluateSignalFunction(ev, QStringLiteral("Nosuch"), {});
    EXPECT_EQ(unknown.status, Unsupported);
    EXPECT_EQ(unknown.errorMessage, QStringLiteral("信号处理工具箱中未找到函数: Nosuch"));
    const EvaluationResult hann = SignalLibrary::evaluateSignalFunction(ev, QStringLiteral("hann"), {QStringLiteral("3")});
    EXPECT_TRUE(builtincases::matches(hann.value, {{0}, {1}, {0}}, 1e-15));
}

}  // namespace
