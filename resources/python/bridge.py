# The function bridge: one function call of the command language answered
# with numpy/scipy. The request's data is {"name", "args", "image"?}; args are
# values already evaluated by the program (numbers, nested lists, strings,
# complex numbers and matrices as {"real", "imag"}, large matrices as packed doubles). The returned value goes back as JSON,
# arrays packed as doubles (complex ones with both parts); a complex number
# is split into "real" and "imag".
import numpy as np


def _decode(value):
    if isinstance(value, dict) and set(value) == {'real', 'imag'}:
        real, imag = _decode(value['real']), _decode(value['imag'])
        if isinstance(real, (list, np.ndarray)):
            # A complex matrix: its two parts, of one shape.
            # Parts set on their own: 1j * inf would make the real part NaN.
            out = np.empty(np.shape(real), dtype=complex)
            out.real, out.imag = real, imag
            return out
        return complex(real, imag)
    if isinstance(value, list):
        return [_decode(v) for v in value]
    return value


def _guarded(args, i, conv, default):
    # An optional argument that was given must convert; it never falls back
    # to the default silently.
    if len(args) <= i:
        return default
    try:
        return conv(args[i])
    except Exception:
        raise ValueError('第%d个参数无效: %r' % (i + 1, args[i])) from None


def _plain(args, i, conv, default):
    return conv(args[i]) if len(args) > i else default


def _split(result):
    # Vectors and matrices go whole: the driver packs both parts as doubles.
    # A complex number goes as its two parts.
    result = np.asarray(result)
    if result.ndim in (1, 2):
        return result.astype(complex, copy=False)
    return {'real': np.real(result), 'imag': np.imag(result)}


def _complex_tail(result):
    if np.iscomplexobj(result):
        return _split(result)
    return result


def _signal():
    import scipy.signal as sp_signal
    return sp_signal


# Linear algebra: one matrix argument.

def _matrix(args):
    matrix = np.array(args[0], dtype=float)
    if matrix.ndim < 2:
        matrix = matrix.reshape(1, -1)
    return matrix


def qr(args, data):
    Q, R = np.linalg.qr(_matrix(args), mode='complete')
    return {'Q': Q.tolist(), 'R': R.tolist()}


def svd(args, data):
    U, S, Vt = np.linalg.svd(_matrix(args))
    return {'U': U.tolist(), 'S': S.tolist(), 'Vt': Vt.tolist()}


def chol(args, data):
    return np.linalg.cholesky(_matrix(args)).tolist()


def lu(args, data):
    import scipy.linalg
    P, L, U = scipy.linalg.lu(_matrix(args))
    return {'P': P.tolist(), 'L': L.tolist(), 'U': U.tolist()}


# Statistics.

def corrcoef(args, data):
    return np.corrcoef(np.array(args[0])).tolist()


def cov(args, data):
    return np.cov(np.array(args[0])).tolist()


def hist(args, data):
    counts, bins = np.histogram(np.array(args[0]))
    return {'counts': counts.tolist(), 'bins': bins.tolist()}


# Plots: the figure is written to the image path the request names.

def _plot(draw):
    def run(args, data):
        import matplotlib
        matplotlib.use('Agg')
        import matplotlib.pyplot as plt
        # A figure of its own: the session's current figure may hold a
        # colorbar or 3-D axes a plain drawing cannot share.
        fig = plt.figure()
        try:
            draw(plt, args)
            fig.savefig(data['image'], dpi=150, bbox_inches='tight')
        finally:
            plt.close(fig)
        return {'image_path': data['image'], 'type': 'plot'}
    return run


def _draw_plot(plt, args):
    if len(args) >= 2:
        plt.plot(np.array(args[0]), np.array(args[1]))
    else:
        plt.plot(np.array(args[0]))


def _draw_scatter(plt, args):
    if len(args) >= 2:
        plt.scatter(np.array(args[0]), np.array(args[1]))


def _draw_bar(plt, args):
    data = np.array(args[0])
    if len(args) >= 2:
        plt.bar(data, np.array(args[1]))
    else:
        plt.bar(np.arange(1, data.size + 1), data.ravel())


# Transforms.

def _fft(kind):
    def run(args, data):
        # Along the first dimension of a matrix, with an optional length.
        x = np.array(args[0])
        n = None
        if len(args) >= 2 and np.size(args[1]) == 1:
            n = int(np.ravel(args[1])[0])
        axis = 0 if x.ndim > 1 else -1
        if len(args) >= 3:
            axis = int(args[2]) - 1
        return _split(getattr(np.fft, kind)(x, n=n, axis=axis))
    return run


def _fft_all(kind):
    def run(args, data):
        return _split(getattr(np.fft, kind)(np.array(args[0])))
    return run


def _sp_fft(kind):
    def run(args, data):
        import scipy.fft as sp_fft
        return _split(getattr(sp_fft, kind)(np.array(args[0])))
    return run


def _length_arg(args, i):
    # An optional transform length; [] (an empty list) keeps the data's own.
    if len(args) <= i or (isinstance(args[i], list) and not args[i]):
        return None
    n = _guarded(args, i, lambda v: int(np.ravel(v)[0]) if np.size(v) == 1 else None, None)
    if n is None or n <= 0:
        raise ValueError('第%d个参数必须是正整数' % (i + 1))
    return n


def _transform_axis(x, args, i):
    # A vector along its length, a matrix along its columns unless dim is given.
    if len(args) <= i:
        return x.ndim - 1 if x.ndim == 1 else 0
    dim = _guarded(args, i, int, None)
    if dim not in (1, 2):
        raise ValueError('第%d个参数必须是维度 1 或 2' % (i + 1))
    return dim - 1 if x.ndim > 1 else 0


def _dst1(x, n, axis, inverse):
    # The sine transform y(k) = sum x(j) sin(pi k j / (N + 1)), which is half
    # scipy's type-1 transform; its inverse scales by 2 / (N + 1).
    import scipy.fft as sp_fft
    y = sp_fft.dst(x, type=1, n=n, axis=axis) / 2.0
    length = n if n is not None else x.shape[axis]
    return y * (2.0 / (length + 1)) if inverse else y


def _trig(kind):
    # dct/idct: the orthonormal type-2 transform and its inverse;
    # dst/idst: the type-1 sine transform. (x [, n] [, dim]).
    def run(args, data):
        import scipy.fft as sp_fft
        x = _transform_data(args)
        if x.ndim == 0:
            x = x.reshape(1)
        n = _length_arg(args, 1)
        axis = _transform_axis(x, args, 2)
        if kind in ('dst', 'idst'):
            y = _dst1(x, n, axis, kind == 'idst')
        else:
            y = getattr(sp_fft, kind)(x, type=2, n=n, axis=axis, norm='ortho')
        return _complex_tail(y)
    return run


def _transform_data(args):
    # The transforms are linear: complex data keeps both parts.
    x = np.asarray(args[0])
    return x.astype(complex if np.iscomplexobj(x) else float)


def _trig2(kind):
    # dct2/idct2 (A [, m, n] or A [, [m n]]): orthonormal along both
    # dimensions, A padded or cut to m x n first.
    def run(args, data):
        import scipy.fft as sp_fft
        x = _transform_data(args)
        x = x.reshape(1, -1) if x.ndim < 2 else x
        shape = None
        if len(args) == 2:
            size = np.ravel(np.asarray(args[1], dtype=float))
            if size.size != 2:
                raise ValueError('第2个参数必须是 [m n]')
            shape = [int(v) for v in size]
        elif len(args) >= 3:
            shape = [_guarded(args, 1, int, None), _guarded(args, 2, int, None)]
        if shape is not None and min(shape) <= 0:
            raise ValueError('变换尺寸必须是正整数')
        y = getattr(sp_fft, kind)(x, type=2, s=shape, axes=(0, 1), norm='ortho')
        return _complex_tail(y)
    return run


def laplacian(args, data):
    import scipy.ndimage as sp_ndimage
    return sp_ndimage.laplace(np.array(args[0], dtype=float))


def conv(args, data):
    return np.convolve(np.ravel(np.array(args[0])), np.ravel(np.array(args[1])))


def divergence(args, data):
    components = [np.array(a, dtype=float) for a in args]
    if len(components) < 2:
        raise ValueError('divergence requires at least two components')
    base_shape = components[0].shape
    for comp in components:
        if comp.shape != base_shape:
            raise ValueError('All components must share the same shape for divergence')
    result = np.zeros_like(components[0], dtype=float)
    for idx, comp in enumerate(components):
        if idx >= comp.ndim:
            raise ValueError('Component dimensionality mismatch for divergence')
        result = result + np.gradient(comp, axis=idx)
    return result


def curl(args, data):
    components = [np.array(a, dtype=float) for a in args]
    if len(components) != 2:
        raise ValueError('curl currently supports exactly two components for 2-D fields')
    if components[0].shape != components[1].shape:
        raise ValueError('All components must share the same shape for curl')
    if components[0].ndim < 2:
        raise ValueError('curl requires at least 2-D data')
    du_dy = np.gradient(components[0], axis=0)
    dv_dx = np.gradient(components[1], axis=1)
    return (dv_dx - du_dy)


# Rates, filters and special transforms.

def _complex_data(args):
    return np.asarray(args[0], dtype=np.complex128)


def interp(args, data):
    sp_signal = _signal()
    x = _complex_data(args)
    r = int(args[1])
    if r <= 0:
        raise ValueError('Interpolation factor r must be positive')
    n = _guarded(args, 2, int, 4)
    cutoff = _guarded(args, 3, float, 0.5)
    cutoff = max(1e-6, min(cutoff / r, 0.999))
    taps = sp_signal.firwin(2 * n * r + 1, cutoff, window='hamming')
    y = sp_signal.upfirdn(taps, x, up=r, down=1)
    delay = (len(taps) - 1) // 2
    expected = x.size * r
    if delay > 0:
        y = y[delay:delay + expected]
    else:
        y = y[:expected]
    return _complex_tail(y)


def upsample(args, data):
    x = _complex_data(args)
    factor = int(args[1])
    if factor <= 0:
        raise ValueError('Upsampling factor must be positive')
    phase = _plain(args, 2, int, 0)
    if phase < 0 or phase >= factor:
        raise ValueError('Phase must satisfy 0 <= phase < factor')
    result = np.zeros(x.size * factor, dtype=x.dtype)
    result[phase::factor] = x
    return _complex_tail(result)


def downsample(args, data):
    x = _complex_data(args)
    factor = int(args[1])
    if factor <= 0:
        raise ValueError('Downsampling factor must be positive')
    phase = _plain(args, 2, int, 0)
    if phase < 0:
        raise ValueError('Phase must be non-negative')
    return _complex_tail(x[phase::factor])


def resample1(args, data):
    x = _complex_data(args)
    p = int(args[1])
    q = int(args[2])
    if p <= 0 or q <= 0:
        raise ValueError('Resample factors must be positive')
    beta = _guarded(args, 3, float, 5.0)
    return _complex_tail(_signal().resample_poly(x, p, q, window=('kaiser', beta)))


def upfirdn(args, data):
    x = np.asarray(args[0], dtype=np.complex128)
    h = np.asarray(args[1], dtype=np.complex128)
    up = _plain(args, 2, int, 1)
    down = _plain(args, 3, int, 1)
    if up <= 0 or down <= 0:
        raise ValueError('upfirdn factors must be positive')
    return _complex_tail(_signal().upfirdn(h, x, up=up, down=down))


def intfilt(args, data):
    n = int(args[0])
    if n <= 0:
        raise ValueError('Interpolation factor must be positive')
    l = _guarded(args, 1, int, 4)
    cutoff = _guarded(args, 2, float, 0.5)
    norm_cutoff = max(1e-6, min(cutoff / n, 0.999))
    return _signal().firwin(2 * l * n + 1, norm_cutoff, window='hamming')


def _first_complex(value):
    value = np.asarray(value, dtype=np.complex128)
    if np.ndim(value) > 0:
        value = np.asarray(value).flatten()[0]
    return value


def czt(args, data):
    sp_signal = _signal()
    x = _complex_data(args)
    m = _plain(args, 1, int, x.size)
    w = _first_complex(args[2]) if len(args) >= 3 else None
    a = _first_complex(args[3]) if len(args) >= 4 else 1.0
    if w is None:
        result = sp_signal.czt(x, m=m, a=a)
    else:
        result = sp_signal.czt(x, m=m, w=w, a=a)
    return _split(result)


def goertzel(args, data):
    # DFT values at the 1-based bin indices, as the FFT would give them.
    x0 = _complex_data(args)
    k = np.asarray(args[1], dtype=float)
    n = _plain(args, 2, int, None)
    if n is None:
        n = x0.size
    x = np.zeros(n, dtype=np.complex128)
    x[:min(n, x0.size)] = x0[:n]
    idx = np.arange(n)
    result = np.array([np.sum(x * np.exp(-2j * np.pi * kk * idx / n)) for kk in np.ravel(k) - 1])
    return _split(result)


def dftmtx(args, data):
    n = int(args[0])
    if n <= 0:
        raise ValueError('DFT matrix dimension must be positive')
    j = np.arange(n)
    exponent = -2j * np.pi / n
    return _split(np.exp(exponent * np.outer(j, j)))


# Pulses and waveforms.

def _rect(u, width=1.0):
    # 1 on [-width/2, width/2): the left edge belongs to the pulse.
    half = width / 2.0
    return np.where((u >= -half) & (u < half), 1.0, 0.0)


def _tri(u, width=1.0, skew=0.0):
    if width <= 0:
        return np.zeros_like(u, dtype=float)
    half = width / 2.0
    peak = np.clip(skew, -1.0, 1.0) * half
    left = -half
    right = half
    res = np.zeros_like(u, dtype=float)
    left_mask = (u >= left) & (u <= peak)
    right_mask = (u > peak) & (u <= right)
    if peak != left:
        res[left_mask] = (u[left_mask] - left) / (peak - left)
    elif np.any(left_mask):
        res[left_mask] = 1.0
    if peak != right:
        res[right_mask] = (right - u[right_mask]) / (right - peak)
    elif np.any(right_mask):
        res[right_mask] = 1.0
    return res


def _gaus(u, fc=1.0, bw=0.5, bwr=-6.0, tpr=-40.0):
    pulse = _signal().gausspulse(u, fc=fc, bw=bw, bwr=bwr, tpr=tpr)
    if isinstance(pulse, tuple):
        pulse = pulse[0]
    return np.asarray(pulse, dtype=float)


def _diric(u, n):
    denom = np.sin(u / 2.0)
    numer = np.sin(n * u / 2.0)
    out = np.empty_like(u, dtype=float)
    mask = np.abs(denom) < 1e-12
    out[~mask] = numer[~mask] / (n * denom[~mask])
    out[mask] = 1.0
    return out


def _time(args):
    return np.asarray(args[0], dtype=float)


def rectpuls(args, data):
    t = _time(args)
    width = _guarded(args, 1, float, 1.0)
    if width <= 0:
        return np.zeros_like(t, dtype=float)
    return _rect(t, width)


def tripuls(args, data):
    t = _time(args)
    width = _guarded(args, 1, float, 1.0)
    skew = _guarded(args, 2, float, 0.0)
    return _tri(t, width, skew)


def gauspuls(args, data):
    return _gaus(_time(args), fc=_guarded(args, 1, float, 1.0), bw=_guarded(args, 2, float, 0.5),
                 bwr=_guarded(args, 3, float, -6.0), tpr=_guarded(args, 4, float, -40.0))


def _width(args, i):
    width = _guarded(args, i, float, 1.0)
    if not 0.0 <= width <= 1.0:
        raise ValueError('第%d个参数必须在 0 到 1 之间' % (i + 1))
    return width


def _duty(args, i):
    # Percent of the period that is positive.
    duty = _guarded(args, i, float, 50.0)
    if not 0.0 <= duty <= 100.0:
        raise ValueError('第%d个参数必须在 0 到 100 之间' % (i + 1))
    return duty / 100.0


def sawtooth(args, data):
    # Period 2*pi: -1 at multiples of 2*pi, rising to 1 at 2*pi*width.
    return _signal().sawtooth(_time(args), width=_width(args, 1))


def square(args, data):
    # Period 2*pi: 1 for the first duty percent of each period, -1 after.
    return _signal().square(_time(args), duty=_duty(args, 1))


def diric(args, data):
    x = np.asarray(args[0], dtype=float)
    n = int(args[1])
    if n <= 0:
        raise ValueError('diric参数n必须为正整数')
    return _diric(x, n)


def pulstran(args, data):
    t = np.asarray(args[0], dtype=float)
    d = np.asarray(args[1], dtype=float)
    fun_spec = args[2]
    raw_extras = list(args[3:])
    fs = 1.0
    extras = raw_extras
    if raw_extras:
        try:
            fs = float(np.asarray(raw_extras[0]).flatten()[0])
            extras = raw_extras[1:]
        except Exception:
            fs = 1.0
            extras = raw_extras
    if not isinstance(fun_spec, str):
        raise ValueError('pulstran当前仅支持字符串脉冲模板')
    name = fun_spec.strip().lower()

    def p(i, default):
        return extras[i] if len(extras) > i else default

    def select_pulse(u):
        if name in ('rectpuls', 'rectpulse'):
            return _rect(u, width=p(0, 1.0))
        if name in ('tripuls', 'tripulse'):
            return _tri(u, width=p(0, 1.0), skew=p(1, 0.0))
        if name in ('gauspuls', 'gauspulse'):
            return _gaus(u, fc=p(0, 1.0), bw=p(1, 0.5), bwr=p(2, -6.0), tpr=p(3, -40.0))
        if name == 'sawtooth':
            return _signal().sawtooth(u, width=p(0, 1.0))
        if name == 'square':
            return _signal().square(u, duty=p(0, 50.0) / 100.0)
        if name in ('diric', 'dirichlet'):
            return _diric(u, max(1, int(p(0, 1))))
        raise ValueError(f'Unsupported pulse template: {fun_spec}')

    if d.ndim == 1:
        delays = d.astype(float)
        gains = np.ones_like(delays)
    elif d.ndim >= 2:
        delays = d[:, 0].astype(float)
        gains = d[:, 1].astype(float)
    else:
        raise ValueError('Invalid delay argument for pulstran')
    output = np.zeros_like(t, dtype=float)
    for delay, gain in zip(delays, gains):
        output += gain * select_pulse((t - delay) / fs)
    return output


FUNCTIONS = {
    'qr': qr, 'svd': svd, 'chol': chol, 'lu': lu,
    'corrcoef': corrcoef, 'cov': cov, 'hist': hist,
    'plot': _plot(_draw_plot), 'scatter': _plot(_draw_scatter), 'bar': _plot(_draw_bar),
    'fft': _fft('fft'), 'ifft': _fft('ifft'),
    'fft2': _fft_all('fft2'), 'ifft2': _fft_all('ifft2'),
    'fftn': _sp_fft('fftn'), 'fftw': _sp_fft('fftn'), 'ifftn': _sp_fft('ifftn'),
    'dct': _trig('dct'), 'idct': _trig('idct'), 'dst': _trig('dst'), 'idst': _trig('idst'),
    'dct2': _trig2('dctn'), 'idct2': _trig2('idctn'),
    'del2': laplacian, 'laplacian': laplacian, 'conv': conv,
    'divergence': divergence, 'curl': curl,
    'interp': interp, 'upsample': upsample, 'downsample': downsample,
    'resample1': resample1, 'upfirdn': upfirdn, 'intfilt': intfilt,
    'czt': czt, 'goertzel': goertzel, 'dftmtx': dftmtx,
    'rectpuls': rectpuls, 'tripuls': tripuls, 'gauspuls': gauspuls,
    'sawtooth': sawtooth, 'square': square, 'diric': diric, 'pulstran': pulstran,
}


def handle(data, ns):
    name = data['name']
    if name not in FUNCTIONS:
        raise ValueError('不支持的函数: %s' % name)
    return FUNCTIONS[name]([_decode(a) for a in data['args']], data)
