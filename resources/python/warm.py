# Sent once when the shared interpreter starts in the background, with the
# modules of the numeric exchanges (which import only numpy, loaded by the
# driver at its start): their first calls find them compiled. scipy and sympy
# then load on a thread of their own, so the first filter
# design or symbolic line typed a few seconds after start finds them loaded,
# while an early numeric call does not wait behind them (a call that needs
# one of them while it loads waits for that import alone). matplotlib loads
# first, and draws one picture nobody sees, so the first figure of a session
# costs what a later one does.
#
# Loaded is not yet warm: sympy builds its derivative and assumption tables,
# its parser and its printer on their first use (the first diff of a session
# costs about 60 ms, the next one under 1 ms), scipy.signal its design paths.
# The thread then makes a few small calls of each kind, on values of its own
# (nothing typed by the user), so that the first typed line costs what a
# later one does.

import threading

_HEAVY = ('scipy', 'scipy.linalg', 'scipy.signal', 'scipy.stats', 'scipy.special', 'sympy',
          'sympy.parsing.sympy_parser')


def _exercise_sympy():
    import sympy
    from sympy.parsing.sympy_parser import parse_expr, standard_transformations, convert_xor
    from sympy.printing.str import sstr
    x = sympy.Symbol('x')
    names = {'sin': sympy.sin, 'cos': sympy.cos, 'exp': sympy.exp, 'log': sympy.log,
             'sqrt': sympy.sqrt, 'Symbol': sympy.Symbol, 'Integer': sympy.Integer,
             'Float': sympy.Float, 'Rational': sympy.Rational, '__builtins__': {}}
    expr = parse_expr('x^3*cos(2*x) + exp(x)/x - log(x) + sqrt(x)/3', {'x': x},
                      standard_transformations + (convert_xor,), names)
    sstr(sympy.diff(expr, x))
    sstr(sympy.expand((x + 2) ** 3))
    sstr(sympy.factor(x ** 2 - 4))
    sstr(sympy.solve(x ** 2 - 3 * x + 2, x))
    sympy.latex(expr)


def _exercise_scipy():
    import numpy as np
    import scipy.signal as signal
    b, a = signal.butter(3, 0.3)
    signal.lfilter(b, a, np.ones(16))
    signal.freqz(b, a, worN=16)
    signal.windows.kaiser(9, 3)
    signal.firwin(9, 0.4)


def _exercise_matplotlib():
    # A figure of its own, outside pyplot's numbered figures, drawn into
    # memory: the drawing paths and the font list load now.
    import io
    import matplotlib
    matplotlib.use('Agg')
    import matplotlib.pyplot  # noqa: F401
    from matplotlib.backends.backend_agg import FigureCanvasAgg
    from matplotlib.figure import Figure
    fig = Figure(figsize=(2, 1.5), dpi=50)
    FigureCanvasAgg(fig)
    ax = fig.add_subplot(111)
    ax.plot([1, 2, 3], [1, 3, 2])
    ax.set_title('t')
    ax.set_xlabel('x')
    ax.legend(['a'])
    fig.savefig(io.BytesIO(), format='png')


def _load_heavy():
    import importlib
    try:
        _exercise_matplotlib()
    except Exception:  # noqa: BLE001
        pass
    for name in _HEAVY:
        try:
            importlib.import_module(name)
        except Exception:  # noqa: BLE001
            pass
    for exercise in (_exercise_scipy, _exercise_sympy):
        try:
            exercise()
        except Exception:  # noqa: BLE001
            pass


_threads = []


def _quietly(work):
    def run():
        try:
            work()
        except Exception:  # noqa: BLE001
            pass
    return run


def handle(data, ns):
    # {"wait": seconds}: returns once the loading thread has ended (the
    # benchmarks time warm calls only), at most after that many seconds.
    if isinstance(data, dict) and 'wait' in data:
        for thread in _threads:
            thread.join(float(data['wait']))
        return 'ready'
    # {"only": "matplotlib"}: an interpreter that draws figures and little else.
    only = data.get('only') if isinstance(data, dict) else None
    target = _exercise_matplotlib if only == 'matplotlib' else _load_heavy
    thread = threading.Thread(target=_quietly(target), name='nuvrel-warm', daemon=True)
    _threads.append(thread)
    thread.start()
    return 'ready'
