/*
 * Writes the Python source of one function, compute_function, for a signal routine, built from the
 * routine's name and its number of arguments. generateSignalBody checks the count and picks one of
 * four body builders, which join fixed lines with small pieces from the helpers below. Argument
 * values are not known here: the text reads them from _args when it runs, so bad ones raise or
 * fall back to a default in Python. The text uses np, sp_fft, sp_signal, sp_ndimage and _args
 * without defining them, so they must exist where it runs.
 */
#include "PythonFunctionBridge.h"

#include <QStringList>

namespace {

// Arguments count from 1 here and from 0 in Python: A(1) is "_args[0]".
QString A(int i) { return QStringLiteral("_args[%1]").arg(i - 1); }

// Ends with a line feed so that the next piece can be appended directly. The strings must bring
// their own indentation, since Python reads its blocks from it.
QString lines(const QStringList& l) { return l.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

// Default, then (when given) an override that falls back to the default when
// Python cannot convert the argument.
QString guarded(const QString& var, const QString& conv, const QString& def, int argIndex, int argc)
{
    // The default comes first so that the variable is bound in either case. With ("n", "int", "4",
    // 3, 2) only "n = 4" is written; with argc 3 a try block using int(_args[2]) follows.
    QString s = QStringLiteral("    %1 = %2\n").arg(var, def);
    if (argIndex <= argc)
        s += QStringLiteral("    try:\n        %1 = %2(%3)\n    except Exception:\n        %1 = %4\n")
                 .arg(var, conv, A(argIndex), def);
    return s;
}

// Has no try block, so an argument that does not convert raises in Python. The default is Python
// text and may use a variable set by earlier lines: czt passes data.size, so its data line must
// come first.
QString plain(const QString& var, const QString& conv, const QString& def, int argIndex, int argc)
{
    QString s = QStringLiteral("    %1 = %2\n").arg(var, def);
    if (argIndex <= argc)
        s += QStringLiteral("    %1 = %2(%3)\n").arg(var, conv, A(argIndex));
    return s;
}

// Reads a variable named result, which the lines before it must set. np.iscomplexobj looks at the
// type, not the values, so a body working in complex128 returns both parts even when the imaginary
// one is all zeros.
const QString kComplexTail = QStringLiteral(
    "    if np.iscomplexobj(result):\n"
    "        return {'real': np.real(result).tolist(), 'imag': np.imag(result).tolist()}\n"
    "    return result.tolist()\n");

const QString kSplitReturn = QStringLiteral(
    "    return {'real': np.real(result).tolist(), 'imag': np.imag(result).tolist()}\n");

} // namespace

// Returns an empty string when there are too few arguments. The name must already be one of the
// signal names: one in neither list below, pulstran aside, goes to generatePulseBody, whose last
// branch takes whatever is left. A new transform or rate routine therefore has to be entered in
// its list.
QString PythonFunctionBridge::generateSignalBody(const QString& name, int argc)
{
    // This lets the builders use required arguments unchecked: resample1 reads A(2) and A(3)
    // outright because its minimum is 3.
    if (argc < minimumArguments(name))
        return {};
    static const QStringList transforms{"fft", "ifft", "fft2", "ifft2", "fftn", "fftw", "ifftn",
                                        "dct", "idct", "dst", "idst", "dct2", "idct2", "del2",
                                        "laplacian", "divergence", "curl", "conv"};
    static const QStringList rates{"interp", "upsample", "downsample", "resample1", "upfirdn",
                                   "intfilt", "czt", "goertzel", "dftmtx"};
    if (transforms.contains(name))
        return generateTransformBody(name, argc);
    if (rates.contains(name))
        return generateRateBody(name, argc);
    if (name == QLatin1String("pulstran"))
        return generatePulstranBody(argc);
    return generatePulseBody(name, argc);
}

QString PythonFunctionBridge::generateTransformBody(const QString& name, int argc)
{
    QString b = QStringLiteral("def compute_function():\n");
    if (name == QLatin1String("fft") || name == QLatin1String("ifft")) {
        // Along the first dimension of a matrix, with an optional length.
        b += QStringLiteral("    data = np.array(%1)\n").arg(A(1));
        b += QStringLiteral("    n = None\n");
        // Only a one-element argument counts as a length. An empty list keeps n at None, the full
        // length, so a dimension can be given third without a length.
        if (argc >= 2)
            b += QStringLiteral("    if np.size(%1) == 1:\n        n = int(np.ravel(%1)[0])\n").arg(A(2));
        b += QStringLiteral("    axis = 0 if data.ndim > 1 else -1\n");
        // The dimension counts from 1 and the axis from 0, so 2 becomes axis 1.
        if (argc >= 3)
            b += QStringLiteral("    axis = int(%1) - 1\n").arg(A(3));
        b += QStringLiteral("    result = np.fft.%1(data, n=n, axis=axis)\n").arg(name);
        return b + kSplitReturn;
    }
    if (name == QLatin1String("fft2") || name == QLatin1String("ifft2")) {
        b += QStringLiteral("    data = np.array(%1)\n    result = np.fft.%2(data)\n").arg(A(1), name);
        return b + kSplitReturn;
    }
    if (name == QLatin1String("fftn") || name == QLatin1String("fftw") || name == QLatin1String("ifftn")) {
        b += QStringLiteral("    data = np.array(%1)\n    result = sp_fft.%2(data)\n")
                 .arg(A(1), name == QLatin1String("ifftn") ? QStringLiteral("ifftn") : QStringLiteral("fftn"));
        return b + kSplitReturn;
    }
    if (name == QLatin1String("dct") || name == QLatin1String("idct") || name == QLatin1String("dst") ||
        name == QLatin1String("idst")) {
        b += QStringLiteral("    data = np.array(%1)\n").arg(A(1));
        b += QStringLiteral("    type_arg = int(%1)\n").arg(argc >= 2 ? A(2) : QStringLiteral("2"));
        b += QStringLiteral("    axis_arg = %1\n").arg(argc >= 3 ? A(3) : QStringLiteral("None"));
        b += QStringLiteral("    norm_arg = %1\n").arg(argc >= 4 ? A(4) : QStringLiteral("None"));
        // Axis and norm go in only when given, so scipy's own defaults hold otherwise. The type is
        // set in either case: without a second argument the text above reads int(2).
        b += lines({"    if axis_arg is not None:", "        axis_arg = int(axis_arg)",
                    "    kwargs = {'type': type_arg}", "    if axis_arg is not None:",
                    "        kwargs['axis'] = axis_arg", "    if norm_arg is not None:",
                    "        kwargs['norm'] = norm_arg"});
        b += QStringLiteral("    result = sp_fft.%1(data, **kwargs)\n    return result.tolist()\n").arg(name);
        return b;
    }
    // No axis is taken here, so the norm is the third argument and not the fourth. dctn and idctn
    // work over all axes of the data.
    if (name == QLatin1String("dct2") || name == QLatin1String("idct2")) {
        b += QStringLiteral("    data = np.array(%1)\n").arg(A(1));
        b += QStringLiteral("    type_arg = int(%1)\n").arg(argc >= 2 ? A(2) : QStringLiteral("2"));
        b += QStringLiteral("    norm_arg = %1\n").arg(argc >= 3 ? A(3) : QStringLiteral("None"));
        b += lines({"    kwargs = {'type': type_arg}", "    if norm_arg is not None:",
                    "        kwargs['norm'] = norm_arg"});
        b += QStringLiteral("    result = sp_fft.%1(data, **kwargs)\n    return result.tolist()\n")
                 .arg(name == QLatin1String("dct2") ? QStringLiteral("dctn") : QStringLiteral("idctn"));
        return b;
    }
    // Both names give the same unscaled sum of second differences. The edge sample is repeated
    // outward: [1, 4, 9] gives [3, 2, -5]. The float type matters because laplace returns the type
    // of its input.
    if (name == QLatin1String("del2") || name == QLatin1String("laplacian")) {
        b += QStringLiteral("    data = np.array(%1, dtype=float)\n"
                            "    result = sp_ndimage.laplace(data)\n    return result.tolist()\n")
                 .arg(A(1));
        return b;
    }
    // Both inputs are flattened and the full length is kept, the sum of the sizes less one: [1, 2]
    // with [1, 3] gives [1, 5, 6].
    if (name == QLatin1String("conv")) {
        b += QStringLiteral("    a = np.array(%1)\n    b = np.array(%2)\n"
                            "    result = np.convolve(np.ravel(a), np.ravel(b))\n"
                            "    return result.tolist()\n")
                 .arg(A(1), A(2));
        return b;
    }
    // divergence and curl: every argument is a component.
    b += QStringLiteral("    components = [\n");
    for (int i = 1; i <= argc; ++i)
        b += QStringLiteral("        np.array(%1, dtype=float)%2\n").arg(A(i), i < argc ? "," : "");
    b += QStringLiteral("    ]\n");
    if (name == QLatin1String("divergence")) {
        // Shapes are compared first because the gradients are added element by element. 2-D data
        // has no third axis, so three 2-D components raise at idx 2.
        b += lines({"    if len(components) < 2:",
                    "        raise ValueError('divergence requires at least two components')",
                    "    base_shape = components[0].shape", "    for comp in components:",
                    "        if comp.shape != base_shape:",
                    "            raise ValueError('All components must share the same shape for divergence')",
                    "    result = np.zeros_like(components[0], dtype=float)",
                    "    for idx, comp in enumerate(components):", "        if idx >= comp.ndim:",
                    "            raise ValueError('Component dimensionality mismatch for divergence')",
                    "        result = result + np.gradient(comp, axis=idx)", "    return result.tolist()"});
    } else {
        // Axis 0 is y and axis 1 is x, with a spacing of 1. For u = -y and v = x, du_dy is -1 and
        // dv_dx is 1, so the result is 2 everywhere. Python checks the count because
        // minimumArguments lets more than two through.
        b += lines({"    if len(components) != 2:",
                    "        raise ValueError('curl currently supports exactly two components for 2-D fields')",
                    "    if components[0].shape != components[1].shape:",
                    "        raise ValueError('All components must share the same shape for curl')",
                    "    if components[0].ndim < 2:", "        raise ValueError('curl requires at least 2-D data')",
                    "    du_dy = np.gradient(components[0], axis=0)",
                    "    dv_dx = np.gradient(components[1], axis=1)", "    result = dv_dx - du_dy",
                    "    return result.tolist()"});
    }
    return b;
}

QString PythonFunctionBridge::generateRateBody(const QString& name, int argc)
{
    QString b = QStringLiteral("def compute_function():\n");
    // Complex for real input too, so one text serves both. Only branches that append it have data
    // defined.
    const QString complexData = QStringLiteral("    data = np.asarray(%1, dtype=np.complex128)\n").arg(A(1));
    if (name == QLatin1String("interp")) {
        b += complexData;
        b += QStringLiteral("    r = int(%1)\n    if r <= 0:\n"
                            "        raise ValueError('Interpolation factor r must be positive')\n").arg(A(2));
        b += guarded("n", "int", "4", 3, argc) + guarded("cutoff", "float", "0.5", 4, argc);
        // The new rate is r times higher, so the cutoff is divided by r; the clamp keeps it
        // strictly between 0 and 1, as firwin demands. With r = 4, n = 4 and cutoff 0.5 there are
        // 33 taps at 0.125 and a delay of 16, and ten samples give y[16:56], 40 values. The odd
        // tap count makes the delay a whole number.
        b += lines({"    cutoff = max(1e-6, min(cutoff / r, 0.999))",
                    "    taps = sp_signal.firwin(2 * n * r + 1, cutoff, window='hamming')",
                    "    y = sp_signal.upfirdn(taps, data, up=r, down=1)",
                    "    delay = (len(taps) - 1) // 2", "    expected = data.size * r", "    if delay > 0:",
                    "        y = y[delay:delay + expected]", "    else:", "        y = y[:expected]",
                    "    if np.iscomplexobj(y):",
                    "        return {'real': np.real(y).tolist(), 'imag': np.imag(y).tolist()}",
                    "    return y.tolist()"});
        return b;
    }
    if (name == QLatin1String("upsample") || name == QLatin1String("downsample")) {
        const bool up = name == QLatin1String("upsample");
        b += complexData;
        b += QStringLiteral("    factor = int(%1)\n    if factor <= 0:\n        raise ValueError('%2')\n")
                 .arg(A(2), up ? QStringLiteral("Upsampling factor must be positive")
                               : QStringLiteral("Downsampling factor must be positive"));
        b += plain("phase", "int", "0", 3, argc);
        // A phase below the factor leaves exactly one slot per sample: three samples with factor 2
        // and phase 1 fill slots 1, 3 and 5 of 6. Downsampling has no upper limit, and a phase
        // past the end gives an empty result.
        if (up)
            b += lines({"    if phase < 0 or phase >= factor:",
                        "        raise ValueError('Phase must satisfy 0 <= phase < factor')",
                        "    result = np.zeros(data.size * factor, dtype=data.dtype)",
                        "    result[phase::factor] = data"});
        else
            b += lines({"    if phase < 0:", "        raise ValueError('Phase must be non-negative')",
                        "    result = data[phase::factor]"});
        return b + kComplexTail;
    }
    if (name == QLatin1String("resample1")) {
        b += complexData;
        b += QStringLiteral("    p = int(%1)\n    q = int(%2)\n    if p <= 0 or q <= 0:\n"
                            "        raise ValueError('Resample factors must be positive')\n").arg(A(2), A(3));
        // p is the factor up and q the factor down: ten samples with p = 3 and q = 2 give 15. A
        // bad beta falls back to 5.0, while a bad p or q raises.
        b += guarded("beta", "float", "5.0", 4, argc);
        b += QStringLiteral("    result = sp_signal.resample_poly(data, p, q, window=('kaiser', beta))\n");
        return b + kComplexTail;
    }
    if (name == QLatin1String("upfirdn")) {
        b += QStringLiteral("    x = np.asarray(%1, dtype=np.complex128)\n"
                            "    h = np.asarray(%2, dtype=np.complex128)\n").arg(A(1), A(2));
        b += plain("up", "int", "1", 3, argc) + plain("down", "int", "1", 4, argc);
        // The signal is the first argument but scipy wants the filter first, hence h before x.
        // Four samples, three taps, up 2 and down 1 give (4 - 1) * 2 + 3 = 9 values.
        b += lines({"    if up <= 0 or down <= 0:", "        raise ValueError('upfirdn factors must be positive')",
                    "    result = sp_signal.upfirdn(h, x, up=up, down=down)"});
        return b + kComplexTail;
    }
    if (name == QLatin1String("intfilt")) {
        b += QStringLiteral("    n = int(%1)\n    if n <= 0:\n"
                            "        raise ValueError('Interpolation factor must be positive')\n").arg(A(1));
        // The filter design is that of interp, but here n is the factor and l the half length that
        // interp calls n.
        b += guarded("l", "int", "4", 2, argc) + guarded("cutoff", "float", "0.5", 3, argc);
        b += lines({"    norm_cutoff = max(1e-6, min(cutoff / n, 0.999))",
                    "    taps = sp_signal.firwin(2 * l * n + 1, norm_cutoff, window='hamming')",
                    "    return taps.tolist()"});
        return b;
    }
    if (name == QLatin1String("czt")) {
        b += complexData;
        b += plain("m", "int", "data.size", 2, argc);
        // While w stays None scipy picks the step itself; with a at 1 and m at the data's size the
        // result is then the plain DFT. A list given for w or a counts by its first element.
        b += QStringLiteral("    w = None\n");
        if (argc >= 3)
            b += QStringLiteral("    w = np.asarray(%1, dtype=np.complex128)\n    if np.ndim(w) > 0:\n"
                                "        w = np.asarray(w).flatten()[0]\n").arg(A(3));
        b += QStringLiteral("    a = 1.0\n");
        if (argc >= 4)
            b += QStringLiteral("    a = np.asarray(%1, dtype=np.complex128)\n    if np.ndim(a) > 0:\n"
                                "        a = np.asarray(a).flatten()[0]\n").arg(A(4));
        b += lines({"    if w is None:", "        result = sp_signal.czt(data, m=m, a=a)", "    else:",
                    "        result = sp_signal.czt(data, m=m, w=w, a=a)"});
        return b + kSplitReturn;
    }
    if (name == QLatin1String("goertzel")) {
        // DFT values at the 1-based bin indices, as the FFT would give them.
        b += complexData;
        b += QStringLiteral("    k = np.asarray(%1, dtype=float)\n").arg(A(2));
        b += plain("n", "int", "None", 3, argc);
        // n pads or cuts the data: with three samples, n = 5 adds two zeros and n = 2 drops the
        // last. Bins are lowered by 1, so k = 1 gives the plain sum, 6 for [1, 2, 3]. k stays a
        // float, so bins between whole numbers work.
        b += lines({"    if n is None:", "        n = data.size",
                    "    x = np.zeros(n, dtype=np.complex128)", "    x[:min(n, data.size)] = data[:n]",
                    "    idx = np.arange(n)",
                    "    result = np.array([np.sum(x * np.exp(-2j * np.pi * kk * idx / n)) for kk in np.ravel(k) - 1])"});
        return b + kSplitReturn;
    }
    // dftmtx
    b += QStringLiteral("    n = int(%1)\n    if n <= 0:\n"
                        "        raise ValueError('DFT matrix dimension must be positive')\n").arg(A(1));
    // The outer product holds row times column index, and nothing is scaled: n = 2 gives the rows
    // [1, 1] and [1, -1].
    b += lines({"    j = np.arange(n)", "    exponent = -2j * np.pi / n",
                "    matrix = np.exp(exponent * np.outer(j, j))",
                "    return {'real': np.real(matrix).tolist(), 'imag': np.imag(matrix).tolist()}"});
    return b;
}

QString PythonFunctionBridge::generatePulseBody(const QString& name, int argc)
{
    QString b = QStringLiteral("def compute_function():\n");
    if (name == QLatin1String("diric")) {
        b += QStringLiteral("    x = np.asarray(%1, dtype=float)\n    n = int(%2)\n").arg(A(1), A(2));
        // At x = 0 both sines are 0, so the quotient is computed only outside the mask.
        b += lines({"    if n <= 0:", "        raise ValueError('diric参数n必须为正整数')",
                    "    denom = np.sin(x / 2.0)", "    numer = np.sin(n * x / 2.0)",
                    "    result = np.empty_like(x, dtype=float)", "    mask = np.abs(denom) < 1e-12",
                    "    result[~mask] = numer[~mask] / (n * denom[~mask])", "    result[mask] = 1.0",
                    "    return result.tolist()"});
        return b;
    }
    b += QStringLiteral("    t = np.asarray(%1, dtype=float)\n").arg(A(1));
    if (name == QLatin1String("rectpuls")) {
        b += guarded("width", "float", "1.0", 2, argc);
        // The strict comparison leaves the edges at 0 and isclose then sets them to 0.5, rounding
        // errors included: width 2 gives 1 at 0.9, 0.5 at 1 and 0 at 1.1.
        b += lines({"    if width <= 0:", "        return np.zeros_like(t, dtype=float).tolist()",
                    "    half = width / 2.0", "    result = np.where(np.abs(t) < half, 1.0, 0.0)",
                    "    result = np.where(np.isclose(np.abs(t), half), 0.5, result)",
                    "    return result.tolist()"});
    } else if (name == QLatin1String("tripuls")) {
        b += guarded("width", "float", "1.0", 2, argc) + guarded("skew", "float", "0.0", 3, argc);
        // The peak sits at skew times half the width. Width 2 and skew 0.5 put it at 0.5: t = 0
        // gives 1 / 1.5, about 0.67, and t = 0.75 gives 0.25 / 0.5 = 0.5. At a skew of -1 or 1 one
        // slope has no length, and comparing peak with that end avoids dividing by zero.
        b += lines({"    if width <= 0:", "        return np.zeros_like(t, dtype=float).tolist()",
                    "    half = width / 2.0", "    peak = np.clip(skew, -1.0, 1.0) * half",
                    "    left = -half", "    right = half", "    result = np.zeros_like(t, dtype=float)",
                    "    left_mask = (t >= left) & (t <= peak)", "    right_mask = (t > peak) & (t <= right)",
                    "    if peak != left:", "        result[left_mask] = (t[left_mask] - left) / (peak - left)",
                    "    elif np.any(left_mask):", "        result[left_mask] = 1.0", "    if peak != right:",
                    "        result[right_mask] = (right - t[right_mask]) / (right - peak)",
                    "    elif np.any(right_mask):", "        result[right_mask] = 1.0",
                    "    return result.tolist()"});
    } else if (name == QLatin1String("gauspuls")) {
        b += guarded("fc", "float", "1.0", 2, argc) + guarded("bw", "float", "0.5", 3, argc) +
             guarded("bwr", "float", "-6.0", 4, argc) + guarded("tpr", "float", "-40.0", 5, argc);
        // tpr does not change the samples: scipy uses it only when asked for a cutoff time, and t
        // is an array here.
        b += lines({"    pulse = sp_signal.gausspulse(t, fc=fc, bw=bw, bwr=bwr, tpr=tpr)",
                    "    if isinstance(pulse, tuple):", "        pulse = pulse[0]",
                    "    return np.asarray(pulse, dtype=float).tolist()"});
    } else if (name == QLatin1String("sawtooth")) {
        b += guarded("width", "float", "1.0", 2, argc);
        // scipy's period is 2 pi, so the factor makes it 1 in units of t; t = 0.25 with width 1
        // gives -0.5.
        b += lines({"    result = sp_signal.sawtooth(2 * np.pi * t, width=width)", "    return result.tolist()"});
    } else {
        // duty is the share of the period spent at 1: with 0.5, t = 0.25 gives 1 and t = 0.75
        // gives -1.
        b += guarded("duty", "float", "0.5", 2, argc);
        b += lines({"    result = sp_signal.square(2 * np.pi * t, duty=duty)", "    return result.tolist()"});
    }
    return b;
}

// Sums one pulse per delay. A flat d gives delays with gain 1; with two dimensions its first two
// columns are delay and gain; a lone number raises. At t = 1.2 a rectpuls of width 1 with delay 1,
// gain 2 and fs 1 is read at 0.2, inside the half width 0.5, and adds 2.
QString PythonFunctionBridge::generatePulstranBody(int argc)
{
    QString b = QStringLiteral("def compute_function():\n");
    b += QStringLiteral("    t = np.asarray(%1, dtype=float)\n    d = np.asarray(%2, dtype=float)\n"
                        "    fun_spec = %3\n    raw_extras = []\n").arg(A(1), A(2), A(3));
    // The first of these is tried as fs, the divisor of the shifted time, and the rest become the
    // pulse's parameters: 1 and 0.5 after rectpuls mean fs 1 and width 0.5. If the first does not
    // convert, fs is 1 and the whole list goes to the pulse.
    for (int i = 4; i <= argc; ++i)
        b += QStringLiteral("    raw_extras.append(%1)\n").arg(A(i));
    // The pulse functions repeat formulas of generatePulseBody with u in place of the arguments,
    // because this body calls them on shifted times; a change to a formula there belongs here too.
    // _p supplies a default for a missing parameter but does not convert a given one. An unknown
    // template name raises only when the first pulse is computed, so an empty d gives zeros for
    // whatever name.
    b += lines({
        "    fs = 1.0", "    extras = raw_extras", "    if raw_extras:", "        try:",
        "            fs_candidate = float(np.asarray(raw_extras[0]).flatten()[0])",
        "            fs = fs_candidate", "            extras = raw_extras[1:]", "        except Exception:",
        "            fs = 1.0", "            extras = raw_extras",
        "    def _rectpuls(u, width=1.0):", "        half = width / 2.0",
        "        result = np.where(np.abs(u) < half, 1.0, 0.0)",
        "        result = np.where(np.isclose(np.abs(u), half), 0.5, result)", "        return result",
        "    def _tripuls(u, width=1.0, skew=0.0):", "        if width <= 0:",
        "            return np.zeros_like(u, dtype=float)", "        half = width / 2.0",
        "        peak = np.clip(skew, -1.0, 1.0) * half", "        left = -half", "        right = half",
        "        res = np.zeros_like(u, dtype=float)", "        left_mask = (u >= left) & (u <= peak)",
        "        right_mask = (u > peak) & (u <= right)", "        if peak != left:",
        "            res[left_mask] = (u[left_mask] - left) / (peak - left)", "        elif np.any(left_mask):",
        "            res[left_mask] = 1.0", "        if peak != right:",
        "            res[right_mask] = (right - u[right_mask]) / (right - peak)",
        "        elif np.any(right_mask):", "            res[right_mask] = 1.0", "        return res",
        "    def _gauspuls(u, fc=1.0, bw=0.5, bwr=-6.0, tpr=-40.0):",
        "        return np.asarray(sp_signal.gausspulse(u, fc=fc, bw=bw, bwr=bwr, tpr=tpr), dtype=float)",
        "    def _sawtooth(u, width=1.0):", "        return sp_signal.sawtooth(2 * np.pi * u, width=width)",
        "    def _square(u, duty=0.5):", "        return sp_signal.square(2 * np.pi * u, duty=duty)",
        "    def _diric(u, n=1):", "        n = max(1, int(n))", "        denom = np.sin(u / 2.0)",
        "        numer = np.sin(n * u / 2.0)", "        out = np.empty_like(u, dtype=float)",
        "        mask = np.abs(denom) < 1e-12", "        out[~mask] = numer[~mask] / (n * denom[~mask])",
        "        out[mask] = 1.0", "        return out",
        "    if isinstance(fun_spec, str):", "        name = fun_spec.strip().lower()", "    else:",
        "        raise ValueError('pulstran当前仅支持字符串脉冲模板')",
        "    def _p(i, default):", "        return extras[i] if len(extras) > i else default",
        "    def _select_pulse(u):", "        if name in ('rectpuls', 'rectpulse'):",
        "            return _rectpuls(u, width=_p(0, 1.0))", "        if name in ('tripuls', 'tripulse'):",
        "            return _tripuls(u, width=_p(0, 1.0), skew=_p(1, 0.0))",
        "        if name in ('gauspuls', 'gauspulse'):",
        "            return _gauspuls(u, fc=_p(0, 1.0), bw=_p(1, 0.5), bwr=_p(2, -6.0), tpr=_p(3, -40.0))",
        "        if name == 'sawtooth':", "            return _sawtooth(u, width=_p(0, 1.0))",
        "        if name == 'square':", "            return _square(u, duty=_p(0, 0.5))",
        "        if name in ('diric', 'dirichlet'):", "            return _diric(u, n=_p(0, 1))",
        "        raise ValueError(f'Unsupported pulse template: {fun_spec}')",
        "    if d.ndim == 1:", "        delays = d.astype(float)", "        gains = np.ones_like(delays)",
        "    elif d.ndim >= 2:", "        delays = d[:, 0].astype(float)", "        gains = d[:, 1].astype(float)",
        "    else:", "        raise ValueError('Invalid delay argument for pulstran')",
        "    output = np.zeros_like(t, dtype=float)", "    for delay, gain in zip(delays, gains):",
        "        shifted = (t - delay) / fs", "        output += gain * _select_pulse(shifted)",
        "    return output.tolist()"});
    return b;
}
