# The snippets of the signal-processing, statistics and convolution commands.
# A request's data is {"snippet", "args", "globals"}: args are values the
# program has already evaluated (numbers, nested row lists, strings, complex
# numbers as {"real", "imag"}, large matrices as packed doubles), never code.
# The answer is {"value", "outputs", "info", "globals"}: the result for "ans",
# further named results, information lines and the kept globals.
import math

import numpy as np


class Refused(ValueError):
    pass


def _decode(value):
    if isinstance(value, dict) and set(value) == {'real', 'imag'}:
        return complex(_decode(value['real']), _decode(value['imag']))
    if isinstance(value, list):
        return [_decode(v) for v in value]
    return value


def _signal():
    import scipy.signal as sp_signal
    return sp_signal


def _stats():
    import scipy.stats as sp_stats
    return sp_stats


# Argument readers: each names the argument it refuses.

def _arg(args, i, what):
    if len(args) <= i:
        raise Refused('缺少参数: %s' % what)
    return args[i]


def _matrix(value, what):
    if isinstance(value, str):
        raise Refused('%s必须是数值' % what)
    m = np.asarray(value, dtype=float if not _is_complex(value) else complex)
    if m.ndim == 0:
        m = m.reshape(1, 1)
    elif m.ndim == 1:
        m = m.reshape(1, -1)
    return m


def _is_complex(value):
    if isinstance(value, np.ndarray):
        return np.iscomplexobj(value)
    if isinstance(value, complex):
        return True
    if isinstance(value, list):
        return any(_is_complex(v) for v in value)
    return False


def _vector(value, what):
    m = _matrix(value, what)
    if min(m.shape) > 1:
        raise Refused('%s必须是向量' % what)
    return m.ravel()


def _number(value, what):
    m = _matrix(value, what)
    if m.size != 1:
        raise Refused('%s必须是标量' % what)
    return float(np.real(m.ravel()[0]))


def _integer(value, what, low=None):
    x = _number(value, what)
    if not math.isfinite(x) or abs(x - round(x)) > 1e-9:
        raise Refused('%s必须是整数' % what)
    n = int(round(x))
    if low is not None and n < low:
        raise Refused('%s必须不小于 %d' % (what, low))
    return n


def _word(value, what, allowed):
    if not isinstance(value, str) or value.strip().lower() not in allowed:
        raise Refused('%s必须是 %s 之一' % (what, ', '.join(allowed)))
    return allowed[value.strip().lower()]


def _optional(args, i, default, read):
    return read(args[i]) if len(args) > i else default


def _like(result, shape_of):
    # A vector result in the orientation of the vector it came from.
    result = np.asarray(result)
    if shape_of.shape[0] == 1:
        return result.reshape(1, -1)
    return result.reshape(-1, 1)


def _column(result):
    return np.asarray(result).reshape(-1, 1)


def _row(result):
    return np.asarray(result).reshape(1, -1)


def _first_dim(m):
    # The language's default dimension (0-based): first whose size is not 1.
    for axis, size in enumerate(m.shape):
        if size != 1:
            return axis
    return 0


# Windows.

def _length(args, what='窗长度'):
    n = _integer(_arg(args, 0, what), what)
    if n <= 0:
        raise Refused('窗长度必须大于 0')
    return n


def hanning(args, g):
    n = _length(args)
    return _column(_signal().windows.hann(n + 2)[1:-1])


def rectwin(args, g):
    return _column(np.ones(_length(args)))


def bartlett(args, g):
    return _column(np.bartlett(_length(args)))


def kaiser(args, g):
    n = _length(args)
    beta = _optional(args, 1, 0.5, lambda v: _number(v, 'beta'))
    return _column(np.kaiser(n, beta))


# Filter design: the numerator is the answer, the denominator goes to "a".

_IIR_TYPES = {'low': 'lowpass', 'lowpass': 'lowpass', 'high': 'highpass', 'highpass': 'highpass',
              'bandpass': 'bandpass', 'stop': 'bandstop', 'bandstop': 'bandstop'}


def _design_type(args, i, wn):
    default = 'lowpass' if np.size(wn) == 1 else 'bandpass'
    if len(args) <= i:
        return default, False
    word = args[i]
    if isinstance(word, str) and word.strip().lower() == 's':
        return default, True
    kind = _word(word, '滤波器类型', _IIR_TYPES)
    analog = len(args) > i + 1 and isinstance(args[i + 1], str) and args[i + 1].strip().lower() == 's'
    return kind, analog


def _cutoff(value):
    wn = _vector(value, '截止频率')
    return float(wn[0]) if wn.size == 1 else wn


def _order(args):
    n = _integer(_arg(args, 0, '阶数'), '阶数')
    if n < 1:
        raise Refused('阶数必须为正整数')
    return n


def _iir(b, a, g, name):
    g['b'] = b.tolist()
    g['a'] = a.tolist()
    g['design'] = name
    return {'value': _row(b), 'outputs': [['a', _row(a)]]}


def butter(args, g):
    n = _order(args)
    wn = _cutoff(_arg(args, 1, '截止频率'))
    kind, analog = _design_type(args, 2, wn)
    b, a = _signal().butter(n, wn, btype=kind, analog=analog)
    return _iir(b, a, g, 'butter')


def cheby1(args, g):
    n = _order(args)
    rp = _number(_arg(args, 1, '通带波纹'), '通带波纹')
    wn = _cutoff(_arg(args, 2, '截止频率'))
    kind, analog = _design_type(args, 3, wn)
    b, a = _signal().cheby1(n, rp, wn, btype=kind, analog=analog)
    return _iir(b, a, g, 'cheby1')


def cheby2(args, g):
    n = _order(args)
    rs = _number(_arg(args, 1, '阻带衰减'), '阻带衰减')
    if rs <= 0:
        raise Refused('参数无效')
    wn = _cutoff(_arg(args, 2, '截止频率'))
    kind, analog = _design_type(args, 3, wn)
    b, a = _signal().cheby2(n, rs, wn, btype=kind, analog=analog)
    return _iir(b, a, g, 'cheby2')


def ellip(args, g):
    n = _order(args)
    rp = _number(_arg(args, 1, '通带波纹'), '通带波纹')
    rs = _number(_arg(args, 2, '阻带衰减'), '阻带衰减')
    wn = _cutoff(_arg(args, 3, '截止频率'))
    kind, analog = _design_type(args, 4, wn)
    b, a = _signal().ellip(n, rp, rs, wn, btype=kind, analog=analog)
    return _iir(b, a, g, 'ellip')


def besself(args, g):
    # An analog design normalised for group delay.
    n = _order(args)
    wo = _cutoff(_arg(args, 1, '截止频率'))
    kind = 'lowpass' if np.size(wo) == 1 else 'bandpass'
    if len(args) > 2:
        kind = _word(args[2], '滤波器类型', _IIR_TYPES)
    b, a = _signal().bessel(n, wo, btype=kind, analog=True, norm='delay')
    return _iir(b, a, g, 'besself')


_FIR_TYPES = {'low': 'low', 'lowpass': 'low', 'high': 'high', 'highpass': 'high',
              'bandpass': 'bandpass', 'stop': 'stop', 'bandstop': 'stop',
              'dc-0': 'dc-0', 'dc-1': 'dc-1'}


def _fir_window(value, numtaps):
    if isinstance(value, str):
        name = value.strip().lower()
        if name not in ('hamming', 'hann', 'hanning', 'blackman', 'bartlett', 'boxcar',
                        'rectwin', 'triang'):
            raise Refused('不支持的窗函数: %s' % value[:40])
        return {'hanning': 'hann', 'rectwin': 'boxcar'}.get(name, name)
    w = _vector(value, '窗函数')
    if w.size != numtaps:
        raise Refused('窗函数长度必须为 %d' % numtaps)
    return w


def _scaled_fir(numtaps, cutoff, pass_zero, window):
    sp_signal = _signal()
    if not isinstance(window, np.ndarray):
        return sp_signal.firwin(numtaps, cutoff, pass_zero=pass_zero, window=window)
    h = sp_signal.firwin(numtaps, cutoff, pass_zero=pass_zero, window='boxcar', scale=False) * window
    edges = np.atleast_1d(cutoff)
    if pass_zero is True or pass_zero in ('lowpass', 'bandstop'):
        frequency = 0.0
    elif edges.size == 1:
        frequency = 1.0
    else:
        frequency = 0.5 * (edges[0] + edges[1])
    m = np.arange(numtaps) - 0.5 * (numtaps - 1)
    return h / np.sum(h * np.cos(np.pi * m * frequency))


def fir1(args, g):
    n = _integer(_arg(args, 0, '阶数'), '阶数')
    if n <= 0:
        raise Refused('滤波器阶数必须为正')
    wn = _vector(_arg(args, 1, '截止频率'), '截止频率')
    if wn.size == 0:
        raise Refused('截止频率不能为空')
    kind = 'low' if wn.size == 1 else 'bandpass'
    window_index = 2
    if len(args) > 2 and isinstance(args[2], str) and args[2].strip().lower() in _FIR_TYPES:
        kind = _FIR_TYPES[args[2].strip().lower()]
        window_index = 3
    pass_zero = {'low': True, 'high': False, 'bandpass': False, 'stop': True,
                 'dc-0': False, 'dc-1': True}[kind]
    numtaps = n + 1
    info = None
    if not pass_zero and wn.size % 2 == 1 and numtaps % 2 == 0:
        # A filter that passes the Nyquist frequency needs an even order.
        numtaps += 1
        info = '阶数已增加到 %d（高通或带阻需要偶数阶）' % (numtaps - 1)
    window = _optional(args, window_index, 'hamming', lambda v: _fir_window(v, numtaps))
    cutoff = float(wn[0]) if wn.size == 1 else wn
    b = _scaled_fir(numtaps, cutoff, pass_zero, window)
    g['b'] = b.tolist()
    return {'value': _row(b), 'info': info}


def fir2(args, g):
    n = _integer(_arg(args, 0, '阶数'), '阶数')
    if n <= 0:
        raise Refused('滤波器阶数必须为正')
    f = _vector(_arg(args, 1, '频率向量'), '频率向量')
    m = _vector(_arg(args, 2, '幅值向量'), '幅值向量')
    if f.size == 0 or f.size != m.size:
        raise Refused('频率和幅值向量长度必须一致且非空')
    window = _optional(args, 3, 'hamming', lambda v: _fir_window(v, n + 1))
    b = _signal().firwin2(n + 1, f, m, window=window)
    g['b'] = b.tolist()
    return _row(b)


def freqz(args, g):
    b = _vector(_arg(args, 0, '分子系数'), '分子系数')
    a = _optional(args, 1, np.array([1.0]), lambda v: _vector(v, '分母系数'))
    n = _optional(args, 2, 512, lambda v: _integer(v, '频率点数', 1))
    w, h = _signal().freqz(b, a, worN=n)
    return {'value': _column(h), 'outputs': [['w', _column(w)]]}


# Spectra.

def _nfft(n):
    return max(256, 1 << max(0, int(math.ceil(math.log2(max(n, 1))))))


def periodogram(args, g):
    x = _vector(_arg(args, 0, '数据'), '数据')
    if x.size == 0:
        raise Refused('输入数据不能为空')
    nfft = _optional(args, 2, _nfft(x.size), lambda v: _integer(v, 'nfft', 1))
    fs = _optional(args, 3, None, lambda v: _number(v, '采样频率'))
    window = 'boxcar'
    if len(args) > 1 and not (isinstance(args[1], list) and len(args[1]) == 0):
        window = _vector(args[1], '窗函数')
    f, pxx = _signal().periodogram(x, fs=2 * np.pi if fs is None else fs, window=window,
                                   nfft=nfft, detrend=False, scaling='density')
    return {'value': _column(pxx), 'outputs': [['w' if fs is None else 'f', _column(f)]]}


def spectrogram(args, g):
    # The short-time Fourier transform: Hamming segments, half overlap.
    x = _vector(_arg(args, 0, '数据'), '数据')
    if x.size < 2:
        raise Refused('输入数据长度至少为 2')
    nwin = _optional(args, 1, max(1, int(x.size // 4.5)), lambda v: _integer(v, '窗长度', 1))
    noverlap = _optional(args, 2, nwin // 2, lambda v: _integer(v, '重叠长度', 0))
    nfft = _optional(args, 3, _nfft(nwin), lambda v: _integer(v, 'nfft', 1))
    if nwin > x.size or noverlap >= nwin:
        raise Refused('窗长度或重叠长度无效')
    window = _signal().windows.hamming(nwin, sym=True)
    step = nwin - noverlap
    count = (x.size - noverlap) // step
    columns = [np.fft.fft(x[k * step:k * step + nwin] * window, nfft)[:nfft // 2 + 1]
               for k in range(count)]
    return np.array(columns).T


# Filtering.

def _pad_length(b, a):
    return 3 * (max(len(a), len(b)) - 1)


def filtfilt(args, g):
    b = _vector(_arg(args, 0, '分子系数'), '分子系数')
    a = _vector(_arg(args, 1, '分母系数'), '分母系数')
    xm = _matrix(_arg(args, 2, '数据'), '数据')
    axis = _first_dim(xm)
    if xm.shape[axis] <= _pad_length(b, a):
        raise Refused('数据长度必须大于 %d' % _pad_length(b, a))
    return _signal().filtfilt(b, a, xm, axis=axis, padtype='odd', padlen=_pad_length(b, a))


def medfilt1(args, g):
    xm = _matrix(_arg(args, 0, '数据'), '数据')
    if min(xm.shape) > 1:
        raise Refused('medfilt1 目前仅支持向量输入')
    n = _optional(args, 1, 3, lambda v: _integer(v, '窗口长度'))
    if n <= 0:
        raise Refused('窗口长度必须为正')
    x = xm.ravel()
    # Zero padding; an even window holds n/2 samples before and n/2 - 1 after.
    before = n // 2
    after = n - 1 - before
    padded = np.concatenate([np.zeros(before), x, np.zeros(after)])
    y = np.array([np.median(padded[k:k + n]) for k in range(x.size)])
    return _like(y, xm)


def sgolayfilt(args, g):
    xm = _matrix(_arg(args, 0, '数据'), '数据')
    order = _integer(_arg(args, 1, '多项式阶次'), '多项式阶次')
    framelen = _integer(_arg(args, 2, '窗口长度'), '窗口长度')
    if framelen <= 0 or framelen % 2 == 0:
        raise Refused('窗口长度必须为正奇数')
    if order < 0 or order >= framelen:
        raise Refused('多项式阶次必须小于窗口长度')
    axis = _optional(args, 3, _first_dim(xm) + 1, lambda v: _integer(v, '维度', 1)) - 1
    if axis > 1:
        raise Refused('维度参数必须是 1 或 2')
    if xm.shape[axis] < framelen:
        raise Refused('数据长度必须不小于窗口长度')
    return _signal().savgol_filter(xm, framelen, order, axis=axis, mode='interp')


def _detrended(x, degree):
    # Each column less its least-squares polynomial of the degree.
    t = np.linspace(-1.0, 1.0, x.shape[0]) if x.shape[0] > 1 else np.zeros(1)
    basis = np.vander(t, degree + 1)
    coefficients, *_ = np.linalg.lstsq(basis, x, rcond=None)
    return x - basis @ coefficients


def detrend(args, g):
    # detrend(x [, n]): n is the polynomial degree (0 or 'constant', 1 or
    # 'linear'); a vector along its length, a matrix down each column.
    xm = _matrix(_arg(args, 0, '数据'), '数据')
    degree = 1
    if len(args) > 1:
        if isinstance(args[1], str):
            degree = {'constant': 0, 'linear': 1}[_word(args[1], '去趋势类型',
                                                       {'constant': 'constant', 'linear': 'linear'})]
        else:
            degree = _integer(args[1], '多项式阶次', 0)
    if len(args) > 2:
        raise Refused('detrend 不支持断点参数')
    if xm.size == 0:
        return xm
    if min(xm.shape) == 1:
        return _like(_detrended(xm.reshape(-1, 1), degree), xm)
    return _detrended(xm, degree)


def chirp(args, g):
    t = _matrix(_arg(args, 0, '时间'), '时间')
    f0 = _optional(args, 1, 0.0, lambda v: _number(v, 'f0'))
    t1 = _optional(args, 2, 1.0, lambda v: _number(v, 't1'))
    f1 = _optional(args, 3, 100.0, lambda v: _number(v, 'f1'))
    method = 'linear'
    if len(args) > 4:
        method = _word(args[4], '方法', {'linear': 'linear', 'quadratic': 'quadratic',
                                         'logarithmic': 'logarithmic'})
    phi = _optional(args, 5, 0.0, lambda v: _number(v, 'phi'))
    return _signal().chirp(t, f0, t1, f1, method=method, phi=phi)


def resample(args, g):
    xm = _matrix(_arg(args, 0, '数据'), '数据')
    if xm.size == 0:
        raise Refused('输入数据不能为空')
    p = _integer(_arg(args, 1, 'p'), 'p')
    q = _integer(_arg(args, 2, 'q'), 'q')
    if p < 1 or q < 1:
        raise Refused('p 和 q 必须为正整数')
    if min(xm.shape) == 1:
        y = _signal().resample_poly(xm.ravel(), p, q, window=('kaiser', 5.0))
        return _like(y, xm)
    return _signal().resample_poly(xm, p, q, axis=0, window=('kaiser', 5.0))


def decimate(args, g):
    xm = _matrix(_arg(args, 0, '数据'), '数据')
    if xm.size == 0:
        raise Refused('输入数据不能为空')
    if min(xm.shape) > 1:
        raise Refused('decimate 需要向量输入')
    r = _integer(_arg(args, 1, 'factor'), 'factor')
    if r <= 1:
        raise Refused('factor 必须大于 1')
    ftype = 'iir'
    n = None
    for extra in args[2:]:
        if isinstance(extra, str):
            ftype = _word(extra, 'ftype', {'iir': 'iir', 'fir': 'fir'})
        else:
            n = _integer(extra, '滤波器阶数', 1)
    y = _signal().decimate(xm.ravel(), r, n=n, ftype=ftype, zero_phase=True)
    return _like(y, xm)


_ENVELOPE_METHODS = {'analytic': 'analytic', 'hilbert': 'analytic', 'rms': 'rms', 'peak': 'peak',
                     'absolute': 'absolute', 'abs': 'absolute'}


def _envelope_form(args):
    # envelope(x, method [, n]) and envelope(x, n, method): the method word
    # and the window (rms), peak separation (peak) wherever they stand.
    method, n = 'analytic', None
    for value in args[1:3]:
        if isinstance(value, str):
            method = _word(value, 'method', _ENVELOPE_METHODS)
        else:
            n = _integer(value, '窗口长度')
    return method, n


def _moving_rms(xc, n):
    # Centred window of n samples, zero beyond the ends (np.convolve 'same').
    kernel = np.ones(n) / n
    return np.sqrt(np.maximum(np.convolve(xc ** 2, kernel, mode='same'), 0.0))


def _peak_line(x, n):
    # Cubic spline (not-a-knot) through the local maxima at least n samples
    # apart; the end samples are knots too, so the line never runs off past
    # the outer peaks.
    from scipy.interpolate import CubicSpline
    if x.size < 2:
        return x.copy()
    peaks, _ = _signal().find_peaks(x, distance=n)
    knots = np.unique(np.concatenate(([0], peaks, [x.size - 1])))
    return CubicSpline(knots, x[knots])(np.arange(x.size))


def _envelope_pair(x, method, n):
    if method == 'absolute':
        return np.abs(x), None
    if method == 'peak':
        return _peak_line(x, n), -_peak_line(-x, n)
    mean = np.mean(x)
    if method == 'rms':
        spread = _moving_rms(x - mean, n)
    else:
        spread = np.abs(_signal().hilbert(x - mean))
    return mean + spread, mean - spread


def envelope(args, g):
    xm = _matrix(_arg(args, 0, '数据'), '数据')
    if xm.size == 0:
        raise Refused('输入数据不能为空')
    method, n = _envelope_form(args)
    if method == 'analytic' and n is not None:
        raise Refused('不支持 FIR 希尔伯特滤波器长度; 请用 envelope(x)')
    vector = min(xm.shape) == 1
    columns = [xm.ravel()] if vector else [xm[:, j] for j in range(xm.shape[1])]
    if method == 'peak' and n is not None and n < 1:
        raise Refused('峰间距必须为正')
    if method in ('rms', 'peak') and (n is None or (method == 'rms' and n <= 1)):
        n = max(8, int(columns[0].size * 0.05))
    pairs = [_envelope_pair(c, method, n) for c in columns]
    upper = _like(pairs[0][0], xm) if vector else np.column_stack([p[0] for p in pairs])
    if pairs[0][1] is None:
        return upper
    lower = _like(pairs[0][1], xm) if vector else np.column_stack([p[1] for p in pairs])
    return {'value': upper, 'outputs': [['lower', lower]]}


def hilbert(args, g):
    xm = _matrix(_arg(args, 0, '数据'), '数据')
    if xm.size == 0:
        # An empty array is its own transform, as the function call answers.
        return xm
    if min(xm.shape) == 1:
        return _like(_signal().hilbert(xm.ravel()), xm)
    return _signal().hilbert(xm, axis=0)


# Image filtering.

_SHAPES = {'full': 'full', 'same': 'same', 'valid': 'valid'}


def filter2(args, g):
    h = _matrix(_arg(args, 0, '滤波核'), '滤波核')
    if h.size == 0:
        raise Refused('滤波核不能为空')
    x = _matrix(_arg(args, 1, '数据'), '数据')
    shape = _optional(args, 2, 'same', lambda v: _word(v, 'shape', _SHAPES))
    return _signal().correlate2d(x, h, mode=shape, boundary='fill', fillvalue=0.0)


def _window_size(args, i):
    if len(args) <= i:
        return 3, 3
    size = _vector(args[i], '窗口大小')
    if size.size == 1:
        m = n = size[0]
    elif size.size == 2:
        m, n = size
    else:
        raise Refused('第二个参数必须是标量或包含两个元素的向量')
    if abs(m - round(m)) > 1e-9 or abs(n - round(n)) > 1e-9:
        raise Refused('窗口大小必须是整数')
    m, n = int(round(m)), int(round(n))
    if m < 1 or n < 1:
        raise Refused('窗口大小必须为正')
    return m, n


def medfilt2(args, g):
    a = _matrix(_arg(args, 0, '矩阵'), '矩阵')
    if a.size == 0:
        raise Refused('输入矩阵不能为空')
    m, n = _window_size(args, 1)
    mode = _optional(args, 2, 'constant', lambda v: _word(
        v, 'padopt', {'zeros': 'constant', 'symmetric': 'reflect', 'replicate': 'nearest'}))
    import scipy.ndimage as sp_ndimage
    return sp_ndimage.median_filter(a, size=(m, n), mode=mode, cval=0.0)


def ordfilt2(args, g):
    a = _matrix(_arg(args, 0, '矩阵'), '矩阵')
    order = _integer(_arg(args, 1, '排序值'), '排序值')
    domain = _matrix(_arg(args, 2, '域模板'), '域模板')
    count = int(np.count_nonzero(domain))
    if count == 0:
        raise Refused('域模板必须包含至少一个非零元素')
    if order < 1 or order > count:
        raise Refused('排序值必须在 1 到 %d 之间' % count)
    if domain.shape[0] % 2 == 0 or domain.shape[1] % 2 == 0:
        raise Refused('域模板的每一维长度必须为奇数')
    return _signal().order_filter(a, domain != 0, order - 1)


def wiener2(args, g):
    a = _matrix(_arg(args, 0, '矩阵'), '矩阵')
    if a.size == 0:
        raise Refused('输入矩阵不能为空')
    m, n = _window_size(args, 1)
    noise = _optional(args, 2, None, lambda v: _number(v, '噪声'))
    if noise is not None and noise < 0:
        raise Refused('噪声参数必须非负')
    return _signal().wiener(a, mysize=(m, n), noise=noise)


# Convolution.

def conv2(args, g):
    a = _matrix(_arg(args, 0, 'A'), 'A')
    b = _matrix(_arg(args, 1, 'B'), 'B')
    shape = _optional(args, 2, 'full', lambda v: _word(v, 'shape', _SHAPES))
    if shape == 'valid' and (b.shape[0] > a.shape[0] or b.shape[1] > a.shape[1]):
        return np.zeros((max(0, a.shape[0] - b.shape[0] + 1), max(0, a.shape[1] - b.shape[1] + 1)))
    result = _signal().convolve2d(a, b, mode='full')
    if shape == 'same':
        top, left = b.shape[0] // 2, b.shape[1] // 2
        return result[top:top + a.shape[0], left:left + a.shape[1]]
    if shape == 'valid':
        return result[b.shape[0] - 1:a.shape[0], b.shape[1] - 1:a.shape[1]]
    return result


def convn(args, g):
    return conv2(args, g)


def xcorr2(args, g):
    a = _matrix(_arg(args, 0, 'A'), 'A')
    b = _optional(args, 1, a, lambda v: _matrix(v, 'B'))
    return _signal().correlate2d(a, np.conj(b), mode='full')


# Statistical analysis.

def _distribution(args, kind):
    x = _matrix(_arg(args, 0, 'x'), 'x')
    mu = _optional(args, 1, 0.0, lambda v: _number(v, 'mu'))
    sigma = _optional(args, 2, 1.0, lambda v: _number(v, 'sigma'))
    if sigma <= 0:
        raise Refused('sigma 必须为正')
    return getattr(_stats().norm, kind)(x, loc=mu, scale=sigma)


def normpdf(args, g):
    return _distribution(args, 'pdf')


def normcdf(args, g):
    return _distribution(args, 'cdf')


def norminv(args, g):
    return _distribution(args, 'ppf')


_DISTRIBUTIONS = {'norm': 'normal', 'normal': 'normal', 'unif': 'uniform', 'uniform': 'uniform',
                  'exp': 'exponential', 'exponential': 'exponential', 'poiss': 'poisson',
                  'poisson': 'poisson'}


def random(args, g):
    kind = _word(_arg(args, 0, '分布名称'), '分布名称', _DISTRIBUTIONS)
    count = {'normal': 2, 'uniform': 2, 'exponential': 1, 'poisson': 1}[kind]
    params = [_number(_arg(args, 1 + i, '分布参数'), '分布参数') for i in range(count)]
    dims = [_integer(v, '尺寸', 0) for v in args[1 + count:]]
    if len(dims) == 0:
        shape = (1, 1)
    elif len(dims) == 1:
        shape = (dims[0], dims[0])
    else:
        shape = tuple(dims[:2])
    rng = np.random.default_rng()
    if kind == 'normal':
        return rng.normal(params[0], params[1], shape)
    if kind == 'uniform':
        return rng.uniform(params[0], params[1], shape)
    if kind == 'exponential':
        return rng.exponential(params[0], shape)
    return rng.poisson(params[0], shape).astype(float)


def _test_answer(p, alpha=0.05):
    return {'value': float(p <= alpha), 'outputs': [['p', float(p)]]}


def _sample(args, i, what):
    x = _vector(_arg(args, i, what), what)
    x = x[~np.isnan(x)]
    if x.size < 2:
        raise Refused('%s至少需要两个观测值' % what)
    return x


def ttest(args, g):
    x = _sample(args, 0, '数据')
    m = _optional(args, 1, 0.0, lambda v: _number(v, 'm'))
    return _test_answer(_stats().ttest_1samp(x, m).pvalue)


def ttest2(args, g):
    x = _sample(args, 0, '第一组数据')
    y = _sample(args, 1, '第二组数据')
    return _test_answer(_stats().ttest_ind(x, y, equal_var=True).pvalue)


def kstest(args, g):
    x = _vector(_arg(args, 0, '数据'), '数据')
    return _test_answer(_stats().kstest(x, 'norm').pvalue)


def chi2test(args, g):
    observed = _vector(_arg(args, 0, '观测频数'), '观测频数')
    expected = _optional(args, 1, None, lambda v: _vector(v, '期望频数'))
    return _test_answer(_stats().chisquare(observed, expected).pvalue)


def _design(value, rows):
    x = _matrix(value, 'X')
    if x.shape[0] == 1 and x.shape[1] == rows and rows > 1:
        x = x.T
    if x.shape[0] != rows:
        raise Refused('X 与 y 的观测数必须一致')
    return x


def fitlm(args, g):
    y = _vector(_arg(args, 1, 'y'), 'y')
    x = _design(_arg(args, 0, 'X'), y.size)
    design = np.column_stack([np.ones(y.size), x])
    coefficients = np.linalg.lstsq(design, y, rcond=None)[0]
    residual = y - design @ coefficients
    total = np.sum((y - y.mean()) ** 2)
    r2 = 1.0 - np.sum(residual ** 2) / total if total > 0 else float('nan')
    return {'value': _column(coefficients), 'info': 'R² = %.6g' % r2}


def regress(args, g):
    y = _vector(_arg(args, 0, 'y'), 'y')
    x = _design(_arg(args, 1, 'X'), y.size)
    return _column(np.linalg.lstsq(x, y, rcond=None)[0])


def iqr(args, g):
    x = _matrix(_arg(args, 0, '数据'), '数据')
    axis = _first_dim(x)
    q = np.percentile(x, [25, 75], axis=axis, method='hazen', keepdims=True)
    return q[1] - q[0]


def kurtosis(args, g):
    x = _matrix(_arg(args, 0, '数据'), '数据')
    return _stats().kurtosis(x, axis=_first_dim(x), fisher=False, bias=True, keepdims=True)


def skewness(args, g):
    x = _matrix(_arg(args, 0, '数据'), '数据')
    return _stats().skew(x, axis=_first_dim(x), bias=True, keepdims=True)


def autocorr(args, g):
    y = _vector(_arg(args, 0, '数据'), '数据')
    if y.size < 2:
        raise Refused('数据至少需要两个观测值')
    lags = _optional(args, 1, min(20, y.size - 1), lambda v: _integer(v, '滞后数', 0))
    if lags >= y.size:
        raise Refused('滞后数必须小于数据长度')
    d = y - y.mean()
    denominator = np.sum(d * d)
    acf = [np.sum(d[:y.size - k] * d[k:]) / denominator for k in range(lags + 1)]
    return {'value': _column(acf), 'outputs': [['lags', _column(np.arange(lags + 1))]]}


def signrank(args, g):
    x = _vector(_arg(args, 0, '数据'), '数据')
    if len(args) > 1:
        other = _vector(args[1], 'm')
        x = x - (other if other.size == x.size else other[0])
    return {'value': float(_stats().wilcoxon(x).pvalue)}


def ranksum(args, g):
    x = _vector(_arg(args, 0, 'x'), 'x')
    y = _vector(_arg(args, 1, 'y'), 'y')
    return {'value': float(_stats().mannwhitneyu(x, y, alternative='two-sided').pvalue)}


def check(args, g):
    missing = []
    try:
        import numpy  # noqa: F401
    except ImportError:
        missing.append('numpy')
    try:
        import scipy.signal  # noqa: F401
        import scipy.fft  # noqa: F401
    except ImportError:
        missing.append('scipy')
    return {'value': missing}


SNIPPETS = {name: function for name, function in dict(globals()).items()
            if callable(function) and not name.startswith('_') and name not in ('handle', 'Refused')}
SNIPPETS.pop('math', None)
SNIPPETS.pop('np', None)

# Globals kept between runs: small plain values only.
_KEEP_LIMIT = 100000


def _keep(globals_in):
    kept = {}
    for key, value in (globals_in or {}).items():
        if isinstance(key, str) and key.isidentifier() and not key.startswith('_'):
            kept[key] = value
    return kept


def _answer(result):
    if isinstance(result, dict) and 'value' in result:
        answer = dict(result)
    else:
        answer = {'value': result}
    answer['outputs'] = [[name, value] for name, value in answer.get('outputs') or []]
    return answer


def _plain(value):
    # Complex vectors and matrices go whole (the driver packs both parts);
    # other complex arrays split into real and imaginary parts.
    if isinstance(value, np.ndarray) and np.iscomplexobj(value):
        if value.ndim in (1, 2):
            return value
        return {'real': np.real(value), 'imag': np.imag(value)}
    if isinstance(value, (complex, np.complexfloating)):
        return {'real': float(np.real(value)), 'imag': float(np.imag(value))}
    return value


def handle(data, ns):
    name = data.get('snippet')
    if name not in SNIPPETS:
        raise Refused('不支持的函数: %s' % str(name)[:40])
    kept = _keep(data.get('globals'))
    try:
        answer = _answer(SNIPPETS[name]([_decode(a) for a in data.get('args') or []], kept))
    except Refused as e:
        return {'refused': str(e)}
    answer['value'] = _plain(answer['value'])
    answer['outputs'] = [[n, _plain(v)] for n, v in answer['outputs']]
    answer['globals'] = {k: v for k, v in kept.items() if len(str(v)) <= _KEEP_LIMIT}
    return answer
