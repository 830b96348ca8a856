#include "BuiltinCaseTables.h"

#include "builtins/signal/SignalLibrary.h"
#include "core/CallArguments.h"

// Expected values from numpy/scipy under /usr/bin/python3 (np.convolve,
// np.fft, scipy.signal.lfilter, windows, find_peaks, welch, csd,
// coherence; scipy.linalg.solve_toeplitz for Yule-Walker).
// S = [0.3 1.2 -0.7 2.1 0.4 -1.5 0.8 1.9 -0.2 0.6 1.1 -0.9 0.5 1.4 -1.2 0.7],
// T = [1.0 -0.3 0.8 0.2 -1.1 0.9 1.5 -0.4 0.3 0.7 -0.6 1.2 0.1 -0.8 1.0 0.4].

namespace {

using builtincases::ErrorCase;
using builtincases::FieldCase;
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
    ValueCase{"convmtx([1 2], 3)", {{1, 2, 0, 0}, {0, 1, 2, 0}, {0, 0, 1, 2}}},
    ValueCase{"convmtx([4; 5], 3)", {{4, 0, 0}, {5, 4, 0}, {0, 5, 4}, {0, 0, 5}}},
    ValueCase{"convmtx(5, 2)", {{5, 0}, {0, 5}}},
    // T * X(:) is scipy.signal.convolve2d(H, X) in column order.
    ValueCase{"convmtx2([1 2; 3 4], 2, 3)", {{1, 0, 0, 0, 0, 0}, {3, 1, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0}, {2, 0, 1, 0, 0, 0}, {4, 2, 3, 1, 0, 0}, {0, 4, 0, 3, 0, 0}, {0, 0, 2, 0, 1, 0}, {0, 0, 4, 2, 3, 1}, {0, 0, 0, 4, 0, 3}, {0, 0, 0, 0, 2, 0}, {0, 0, 0, 0, 4, 2}, {0, 0, 0, 0, 0, 4}}},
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
    // Peaks of int32 data are double values; an empty column has none.
    ValueCase{"findpeaks([0 int32([1 2 3]) 0])", {{3}}},
    ValueCase{"size(findpeaks(zeros(0, 1)))", {{0, 1}}},
    ValueCase{"size(findpeaks([]))", {{1, 0}}},
    // np.fft: real results stay real (complex ones are in complex_values_test).
    ValueCase{"fft([1 2 3 2])", {{8, -2, 0, -2}}},
    ValueCase{"fft([1 2; 3 4])", {{4, 6}, {-2, -2}}},
    ValueCase{"ifft([10 -2 -2 -2])", {{1, 3, 3, 3}}},
    ValueCase{"fftshift([1 2 3 4 5])", {{4, 5, 1, 2, 3}}},
    ValueCase{"ifftshift([1 2 3 4 5])", {{3, 4, 5, 1, 2}}},
    ValueCase{"fftshift([1 2; 3 4])", {{4, 3}, {2, 1}}},
    // np.fft.fftshift(a, axes=1) and np.fft.ifftshift(a).
    ValueCase{"fftshift([1 2 3; 4 5 6], 2)", {{3, 1, 2}, {6, 4, 5}}},
    ValueCase{"ifftshift([1 2 3; 4 5 6; 7 8 9])", {{5, 6, 4}, {8, 9, 7}, {2, 3, 1}}},
    ValueCase{"fftshift([1 2 3; 4 5 6], 3)", {{1, 2, 3}, {4, 5, 6}}});

NVR_OUTPUTS_TABLE(SignalOutputs,
    // The frequencies in rad/sample, or in Hz with fs.
    OutputsCase{"[p, w] = pwelch(" S_ ", 8, 4, 8)", {"p", "w"},
                {{{0.18350278945066786}, {0.2648507512133021}, {0.5980602630125168}, {0.6862312655629}, {0.0648691137476383}},
                 {{0.0}, {0.7853981633974483}, {1.5707963267948966}, {2.356194490192345}, {3.141592653589793}}}},
    OutputsCase{"[p, f] = pwelch(" S_ ", 8, 4, 8, 1000)", {"p", "f"},
                {{{0.0011529820305029056}, {0.0016641063486188964}, {0.0037577234573682046}, {0.004311718205112067},
                  {0.0004075846623889224}},
                 {{0.0}, {125.0}, {250.0}, {375.0}, {500.0}}}},
    OutputsCase{"[c, w] = mscohere(" S_ ", " T_ ", 8, 4, 8)", {"c", "w"},
                {{{0.9463159116336439}, {0.3781445452027342}, {0.8243549159719211}, {0.7513481763633848}, {0.00917915180306328}},
                 {{0.0}, {0.7853981633974483}, {1.5707963267948966}, {2.356194490192345}, {3.141592653589793}}}},
    OutputsCase{"[y, zf] = filter([1 1], [1 -0.5], [1 1 1], 0.5)", {"y", "zf"}, {{{1.5, 2.75, 3.375}}, {{2.6875}}}},
    // scipy.signal.lfilter(.., axis=1, zi=...): a biquad along the rows, each row's delays a column of zi and zf.
    OutputsCase{"[y, zf] = filter([1 2 1], [1 -0.5 0.25], [1 2 3 4 5; 0.5 -1 2 0 3], [0.1 0.3; 0.2 -0.4], 2)", {"y", "zf"},
                {{{1.1, 4.75, 10.1, 15.8625, 21.40625}, {0.8, 0.0, 0.30000000000000004, 3.15, 6.5}},
                 {{20.7375, 8.4625}, {-0.3515625, 1.375}}}},
    OutputsCase{"[y, zf] = filter([2 1], [4 -1], [1 2 3], 0.5)", {"y", "zf"}, {{{1.0, 1.5, 2.375}}, {{1.34375}}}},
    OutputsCase{"[p, k] = findpeaks([1 3 2 5 4 4 1 7 2])", {"p", "k"}, {{{3, 5, 7}}, {{2, 4, 8}}}},
    OutputsCase{"[p, k] = findpeaks([1 3 2 5 4 4 1 7 2], 'MinPeakHeight', 4)", {"p", "k"}, {{{5, 7}}, {{4, 8}}}},
    OutputsCase{"[p, k] = findpeaks([1 3 2 5 4 4 1 7 2], 'MinPeakDistance', 3)", {"p", "k"}, {{{5, 7}}, {{4, 8}}}},
    OutputsCase{"[X, R] = corrmtx([1 2 3], 1)", {"X", "R"},
                {{{0.5773502691896258, 0}, {1.1547005383792517, 0.5773502691896258},
                  {1.7320508075688772, 1.1547005383792517}, {0, 1.7320508075688772}},
                 {{4.666666666666667, 2.6666666666666665}, {2.6666666666666665, 4.666666666666667}}}},
    // X' * X of a longer signal, summed lag by lag: numpy's X.T @ X.
    OutputsCase{"[X, R] = corrmtx(cos(1:50), 3); X = size(X)", {"X", "R"},
                {{{53, 4}},
                 {{0.4976859261658412, 0.2563362945685618, -0.20652627573419244, -0.4642065925469629},
                  {0.2563362945685618, 0.4976859261658412, 0.2563362945685618, -0.20652627573419244},
                  {-0.20652627573419244, 0.2563362945685618, 0.4976859261658412, 0.2563362945685618},
                  {-0.4642065925469629, -0.20652627573419244, 0.2563362945685618, 0.4976859261658412}}}});

NVR_VALUE_TABLE(Spectra,
    // scipy.signal.welch(S, fs=2*pi, window=hamming(8), noverlap=4, nfft=8, detrend=False):
    // densities per rad/sample as a column.
    ValueCase{"pwelch(" S_ ", 8, 4, 8)", {{0.18350278945066786}, {0.2648507512133021}, {0.5980602630125168},
                                           {0.6862312655629}, {0.0648691137476383}}},
    ValueCase{"pwelch(" S_ ", hamming(8), [], 8)", {{0.18350278945066786}, {0.2648507512133021}, {0.5980602630125168},
                                                      {0.6862312655629}, {0.0648691137476383}}},
    // Default segments: floor(16 / 4.5) = 3 samples, Hamming, one shared.
    ValueCase{"pwelch(" S_ ", [], [], 8)", {{0.3208830886489461}, {0.6497908065150959}, {0.6686763292645922},
                                             {0.6868722165125394}, {0.34710360511409694}}},
    // With fs: densities per Hz.
    ValueCase{"pwelch(" S_ ", 8, 4, 8, 1000)", {{0.0011529820305029056}, {0.0016641063486188964}, {0.0037577234573682046},
                                                 {0.004311718205112067}, {0.0004075846623889224}}},
    // scipy.signal.csd, coherence and |csd| / welch with the same segments.
    ValueCase{"cpsd(" S_ ", " T_ ", 8, 4, 8)", {{0.09943190482992806}, {0.06915694234768664}, {0.36881630034728685},
                                                  {0.440136803772703}, {0.0043290548269059}}},
    ValueCase{"mscohere(" S_ ", " T_ ", 8, 4, 8)", {{0.9463159116336439}, {0.3781445452027342}, {0.8243549159719211},
                                                      {0.7513481763633848}, {0.00917915180306328}}},
    ValueCase{"tfestimate(" S_ ", " T_ ", 8, 4, 8)", {{0.5418550046437246}, {0.26111665544036883}, {0.6166875198989235},
                                                        {0.6413826152494941}, {0.06673522385009474}}},
    ValueCase{"tfe(" S_ ", " T_ ", 8, 4, 8)", {{0.5418550046437246}, {0.26111665544036883}, {0.6166875198989235},
                                                 {0.6413826152494941}, {0.06673522385009474}}},
    // Burg's recursion (shrinking forward and backward errors, as written
    // out in numpy), E / |A|^2 on the 16-point grid, one-sided: the bins
    // between DC and Nyquist doubled.
    ValueCase{"pburg(" S_ ", 2, 16, 1)", {{0.43331898180425465}, {0.9511570320895737}, {1.2623469366480586},
                                    {2.0200617619157533}, {3.5163490781221958}, {4.442208575995519},
                                    {3.408013693303569}, {2.5018521430811513}, {1.1147116594315074}},
              1e-10},
    ValueCase{"pburg(" S_ ", 4, 16, 1)", {{1.6334228603343761}, {1.3010934972122197}, {0.618196514623307},
                                    {0.55121178808061}, {0.9763863609171324}, {6.8154538496604955},
                                    {3.225691136996061}, {0.726073915520428}, {0.24952406871955998}},
              1e-10},
    // Yule-Walker by solve_toeplitz, E / |A|^2 on the 16-point grid, one-sided.
    ValueCase{"pyulear(" S_ ", 2, 16, 1)", {{0.4559098503249059}, {0.9978098378810433},
                                      {1.3105117249897502}, {2.0484382469300697},
                                      {3.4263318250195556}, {4.273388421710199},
                                      {3.4081424530771196}, {2.573517412753463},
                                      {1.1559927345534855}}},
    ValueCase{"pyulear([5], 2, 2, 1)", {{25}, {25}}},
    // One sine taper, |FFT|^2 / nfft, interior bins doubled.
    ValueCase{"pmtm(" S_ ", 1, 16, 1)", {{2.386756541680108}, {0.9083238415962359},
                                   {0.43894044110086156}, {2.0753967172410834},
                                   {1.4548646548993476}, {10.944059593086234},
                                   {2.034632776107747}, {0.4711821996401455},
                                   {0.22493382146765842}}},
    ValueCase{"pburg(zeros(1, 8), 2, 8, 1)", {{1e-12}, {2e-12}, {2e-12}, {2e-12}, {1e-12}}},
    ValueCase{"peig(zeros(1, 8), 2, 8, 1)", {{1e12}, {1e12}, {1e12}, {1e12}, {1e12}}},
    // Yule-Walker (scipy.linalg.solve_toeplitz) of the int32 data's values:
    // two real roots, one positive and one negative; [1 2 3] gives a
    // conjugate pair.
    ValueCase{"rooteig(int32([1 2 3 1 2 3]), 2)", {{0}, {0.5}}},
    ValueCase{"rooteig([1 2 3], 2)", {{0.09795663800765185}, {0.09795663800765185}}, 1e-12});

// AR spectra on longer signals. X = sin(0.7 t) + cos(t^2 / 7), t = 1:40;
// Y = sin(0.3 t) + cos(1.1 t) / 2 + sin(t^2 / 50), t = 1:200. Covariance
// fit by np.linalg.lstsq of the lagged samples, Burg's recursion written
// out in numpy; E / |np.fft.rfft(a, nfft)|^2, interior bins doubled. An
// order past 64 takes the powers of e^{-iw} afresh along the way.
#define X_ "(sin((1:40)*0.7) + cos((1:40).^2/7))"
#define Y_ "(sin((1:200)*0.3) + cos((1:200)*1.1)/2 + sin((1:200).^2/50))"
NVR_VALUE_TABLE(LongerSpectra,
    ValueCase{"pcov(" X_ ", 3, 16, 1)'", {{0.9448347477998954, 2.6929148953252677, 6.010347509405969,
                                          2.7311973590749488, 1.0092275136166722, 0.6507043063080529,
                                          0.6466755614292372, 0.8686440921377405, 0.5466908733438243}},
              1e-10},
    ValueCase{"sum(pburg(" Y_ ", 70, 256, 1))", {{756.5547713955616}}, 1e-8},
    ValueCase{"max(pburg(" Y_ ", 70, 256, 1))", {{632.5183162984118}}, 1e-8},
    ValueCase{"min(pburg(" Y_ ", 70, 256, 1))", {{0.0042642206810785555}}, 1e-8},
    ValueCase{"size(pburg(" X_ ", 3))", {{129, 1}}},
    ValueCase{"sum(pburg(" X_ ", 3, 256, 1))", {{285.17388142670575}}, 1e-10});

// scipy.signal.medfilt (zeros past the ends) for odd windows; an even
// window holds n/2 samples before and n/2 - 1 after; 'truncate' shrinks the
// window at the ends; a NaN spoils its windows unless 'omitnan'.
NVR_VALUE_TABLE(MedianFilter,
    ValueCase{"medfilt1([1 4 2 5 3])", {{1, 2, 4, 3, 3}}},
    ValueCase{"medfilt1([1 4 2 5 3], 3)", {{1, 2, 4, 3, 3}}},
    ValueCase{"medfilt1([1; 4; 2; 5; 3], 4)", {{0.5}, {1.5}, {3}, {3.5}, {2.5}}},
    ValueCase{"medfilt1([2.041 -2.556 0.418 -0.568 -0.453 -0.216 -2.02 -0.232 -0.865], 5)",
              {{0, 0, -0.453, -0.453, -0.453, -0.453, -0.453, -0.232, -0.232}}},
    ValueCase{"medfilt1([1 2; 3 4; 5 6; 7 8])", {{1, 2}, {3, 4}, {5, 6}, {5, 6}}},
    ValueCase{"medfilt1([1 2; 3 4; 5 6; 7 8], 3, [], 2)", {{1, 1}, {3, 3}, {5, 5}, {7, 7}}},
    ValueCase{"medfilt1([1 4 2 5 3], 3, [], 2, 'truncate')", {{2.5, 2, 4, 3, 4}}},
    ValueCase{"medfilt1([1 NaN 3 4 5])", {{kNaN, kNaN, kNaN, 4, 4}}},
    ValueCase{"medfilt1([1 NaN 3 4 5], 3, 'omitnan')", {{0.5, 2, 3.5, 4, 4}}},
    ValueCase{"medfilt1([1 4 2], 10)", {{0, 0, 0}}},
    ValueCase{"medfilt1([1 4 2], 1)", {{1, 4, 2}}},
    // int32 data: the middle pair's mean of an even window rounded half away.
    ValueCase{"medfilt1(int32([1 5 2 8]), 2)", {{1, 3, 4, 5}}},
    ValueCase{"medfilt1(int32([1 5 2 8]), 2, 'truncate')", {{1, 3, 4, 5}}});

NVR_ERROR_TABLE(SignalMessages,
    ErrorCase{"medfilt1([1 2 3], -1)", 4, "medfilt1 出错: 窗口长度必须为正"},
    ErrorCase{"medfilt1([1 2 3], 3, [], 3)", 4, "medfilt1 出错: 维度参数必须是1或2"},
    ErrorCase{"medfilt1([1 2 3], 3, 'sideways')", 4, "medfilt1 出错: 不支持的选项"},
    ErrorCase{"conv([1 2])", 4, "conv函数需要至少2个参数 [A, B]"},
    ErrorCase{"conv([1 2; 3 4], [1 1])", 4, "A必须是向量"},
    ErrorCase{"conv([1 2], [1 1], 'middle')", 4, "conv的形状参数必须是'full'、'same'或'valid'"},
    ErrorCase{"convmtx([1 2 3], 0)", 4, "convmtx的列数参数必须是正整数"},
    ErrorCase{"convmtx2([1 2; 3 4], 0, 2)", 4, "convmtx2的参数m必须是正整数"},
    ErrorCase{"corrmtx([1 2 3], -1)", 4, "corrmtx的阶数必须是非负整数"},
    ErrorCase{"filter(1, [1 2])", 4, "filter函数需要3个参数 [B, A, X]"},
    ErrorCase{"filter(1, [0 1], [1 2])", 4, "filter的a(1)不能为0"},
    ErrorCase{"filter([1 1], 1, [1 2], [1 2])", 4, "filter的初始条件长度必须是max(length(a), length(b))-1"},
    ErrorCase{"hamming(-1)", 4, "hamming函数的参数N必须是正整数"},
    ErrorCase{"hamming(true)", 4, "hamming函数的参数N必须是正整数"},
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
    ErrorCase{"pwelch([1 2 3 4], 4, 2, 2.5)", 4, "pwelch的FFT长度必须是正整数"},
    ErrorCase{"pwelch([1 2 3 4], 4, 2, 8, -1)", 4, "pwelch的采样频率必须是正数"},
    ErrorCase{"cpsd([1 2])", 4, "cpsd函数需要至少2个参数: cpsd(x, y, ...)"},
    ErrorCase{"tfe([1 2])", 4, "tfestimate函数需要至少2个参数: tfestimate(x, y, ...)"},
    ErrorCase{"pburg([5], 2)", 5, "pburg计算失败: 无法估计AR模型"},
    ErrorCase{"pyulear(zeros(1, 8), 2)", 5, "pyulear计算失败: 无法估计AR模型"},
    ErrorCase{"pmusic([3], 2)", 5, "pmusic计算失败: 结果为空"},
    ErrorCase{"pburg([1 2 3])", 4, "pburg函数需要至少2个参数: pburg(x, order, ...)"},
    ErrorCase{"peig([1 2 3])", 4, "peig函数需要至少2个参数: peig(x, p, ...)"},
    ErrorCase{"rooteig(zeros(1, 8), 2)", 5, "rooteig计算失败: 无法估计AR模型"},
    // Orders whose order-square matrices cannot be built are refused at once.
    ErrorCase{"rooteig(1:1e6, 1e6)", 4, "rooteig的阶数999999过大：阶数不能超过10000"},
    ErrorCase{"pburg(1:20001, 20000)", 4, "pburg的阶数20000过大：阶数不能超过10000"},
    ErrorCase{"pmusic(1:20001, 15000)", 4, "pmusic的阶数15000过大：阶数不能超过10000"},
    ErrorCase{"pmtm()", 4, "pmtm函数需要至少1个参数: pmtm(x, ...)"});

// An option is read from the argument's value, wherever it was typed: held
// in a variable or made by an expression, it is the option written out.
NVR_FIELD_TABLE(SignalOptionValues,
    FieldCase{"s = 'same';", "conv([1 2 3], [1 1 1 1], s)", {{6, 6, 5}}},
    FieldCase{"s = 'SAME';", "conv([1 2 3], [1 1 1 1], lower(s))", {{6, 6, 5}}},
    FieldCase{"w = 'periodic';", "hamming(4, w)", {{0.08000000000000007}, {0.54}, {1.0}, {0.54}}},
    FieldCase{"o = 'MinPeakHeight';", "findpeaks([1 3 2 5 4 4 1 7 2], o, 4)", {{5, 7}}},
    FieldCase{"o = 'omitnan';", "medfilt1([1 NaN 3 4 5], 3, o)", {{0.5, 2, 3.5, 4, 4}}});

class SignalLibraryRoutes : public EvaluatorFixture {
protected:
    // The library called as the dispatcher calls it: with the values of the texts.
    EvaluationResult library(const QString& name, const QList<QString>& texts)
    {
        CallArguments call;
        EvaluationResult failure;
        if (!call.evaluate(ev, texts, &failure))
            return failure;
        return SignalLibrary::evaluateSignalFunction(ev, name, call);
    }
};

// Without window arguments: eight segments of floor(n / 4.5) samples with
// half overlapping, a Hamming window and 256 FFT points.
// x = sin(0.3 k) + 0.5 cos(0.05 k^2), k = 1..100; scipy.signal.welch with
// window=hamming(22), noverlap=11, nfft=256, fs=2*pi, detrend=False.
TEST_F(SignalLibraryRoutes, WelchDefaultsMatchScipy)
{
    given({"x = sin(0.3*(1:100)) + 0.5*cos(0.05*(1:100).^2);"});
    const EvaluationResult r = run(QStringLiteral("pwelch(x)"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    const NVRMatrixDouble p = matrixOf(r);
    ASSERT_EQ(p.rows(), 129);
    ASSERT_EQ(p.cols(), 1);
    EXPECT_NEAR(p(0, 0), 0.21936654527113716, 1e-12);
    EXPECT_NEAR(p(10, 0), 1.1874172238163236, 1e-12);
    EXPECT_NEAR(p(64, 0), 0.04391059693506907, 1e-12);
    EXPECT_NEAR(p(128, 0), 0.009197528955751596, 1e-12);
    EXPECT_NEAR(p.eigen().sum(), 24.313112271680005, 1e-10);
}

// Segments of 2^21 samples, each transform long enough to run apart from
// the line (where Ctrl+C can leave it), half overlapping; scipy.signal.csd,
// welch and coherence with window=hamming(2^21), noverlap=2^20, nfft=2^21,
// fs=1, detrend=False; coherence as min(1, |Pxy|^2 / max(Pxx Pyy, 1e-12)),
// tfestimate as |Pxy| / Pxx.
TEST_F(SignalLibraryRoutes, WelchOfLongSegmentsMatchesScipy)
{
    given({"k = 1:3*2^20;", "x = sin(0.3*k) + 0.5*cos(1e-6*k.^2);", "y = cos(0.7*k) + 0.25*sin(3e-7*k.^2);"});
    struct Expected {
        const char* line;
        double bin0, bin100000, nyquist, largest, sum;
    };
    const Expected table[] = {
        {"cpsd(x, y, 2^21, 2^20, 2^21, 1)", 0.00034613211575914703, 0.03207029212916483, 1.2395946949481596e-05,
         124.81772262668018, 43028.92570493815},
        {"pwelch(x, 2^21, 2^20, 2^21, 1)", 0.0007535571087973966, 0.08735927128128615, 0.25491933975974124,
         619519.6859675377, 1310800.3320661697},
        {"mscohere(x, y, 2^21, 2^20, 2^21, 1)", 0.5083586477885218, 0.23463277467188026, 0.16933846112651213,
         0.9999895530181138, 523692.36986396974},
        {"tfestimate(x, y, 2^21, 2^20, 2^21, 1)", 0.4593309673788892, 0.36710805457502527, 4.862693807839234e-05,
         1824.5725044634114, 574256.4311379407},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.line);
        const EvaluationResult r = run(QString::fromLatin1(e.line));
        ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
        const NVRMatrixDouble p = matrixOf(r);
        ASSERT_EQ(p.rows(), (1 << 20) + 1);
        const double within = 1e-10 * e.largest;
        EXPECT_NEAR(p(0, 0), e.bin0, within);
        EXPECT_NEAR(p(100000, 0), e.bin100000, within);
        EXPECT_NEAR(p(1 << 20, 0), e.nyquist, within);
        EXPECT_NEAR(p.eigen().maxCoeff(), e.largest, within);
        EXPECT_NEAR(p.eigen().sum(), e.sum, 1e-10 * e.sum);
    }
}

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
    EXPECT_EQ(SignalLibrary::names().size(), 57);
    EXPECT_TRUE(SignalLibrary::isSignalProcessingFunction(QStringLiteral("FFT")));
    EXPECT_FALSE(SignalLibrary::isSignalProcessingFunction(QStringLiteral("sum")));
    const EvaluationResult stub = library(QStringLiteral("butter"), {QStringLiteral("2"), QStringLiteral("0.5")});
    EXPECT_EQ(stub.status, Unsupported);
    EXPECT_EQ(stub.errorMessage, QStringLiteral("butter函数需要信号处理库支持，当前为存根实现"));
    const EvaluationResult few = library(QStringLiteral("Resample1"), {QStringLiteral("[1 2]"), QStringLiteral("2")});
    EXPECT_EQ(few.status, ArgumentError);
    EXPECT_EQ(few.errorMessage, QStringLiteral("resample1函数需要3个参数 [x, p, q]"));
    const EvaluationResult unknown = library(QStringLiteral("Nosuch"), {});
    EXPECT_EQ(unknown.status, Unsupported);
    EXPECT_EQ(unknown.errorMessage, QStringLiteral("信号处理工具箱中未找到函数: Nosuch"));
    const EvaluationResult hann = library(QStringLiteral("hann"), {QStringLiteral("3")});
    EXPECT_TRUE(builtincases::matches(hann.value, {{0}, {1}, {0}}, 1e-15));
}

}  // namespace

// A long filter, a Bessel function over many elements, a moving MAD over
// long windows, lsqnonneg over a million unknowns and a convolution of two
// long operands (hours of products) stop at Ctrl+C (the
// interrupt flag) with the interruption instead of running to the end.
class LongKernelsInterrupted : public EvaluatorFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LongKernelsInterrupted, StopWithTheInterruption)
{
    NVRExpressionEvaluator::requestInterrupt();
    const EvaluationResult r = ev.evaluate(QString::fromLatin1(GetParam()));
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_NE(r.status, Success);
    EXPECT_EQ(r.errorMessage, NVRExpressionEvaluator::interruptedMessage());
}

INSTANTIATE_TEST_SUITE_P(Rows, LongKernelsInterrupted,
                         ::testing::Values("filter(ones(1, 2000), 1, ones(1, 20000))",
                                           "besselj((1:1e5)', 3)", "besselk(1, 1:1e5)", "gamma(1:1e5)",
                                           "movmad(1:20000, 40000)", "lsqnonneg(1:1e6, 1:101)",
                                           "conv(ones(1, 3e6), ones(1, 3e6))"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return nvrtest::caseName(info.index, info.param);
                         });
