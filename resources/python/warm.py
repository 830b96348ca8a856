# Sent once when the shared interpreter starts in the background, with the
# modules of the numeric exchanges (which import only numpy, loaded by the
# driver at its start): their first calls find them compiled. scipy and sympy
# then load on a thread of their own, so the first filter
# design or symbolic line typed a few seconds after start finds them loaded,
# while an early numeric call does not wait behind them (a call that needs
# one of them while it loads waits for that import alone). matplotlib loads
# with the first figure.

import threading

_HEAVY = ('scipy', 'scipy.linalg', 'scipy.signal', 'scipy.stats', 'scipy.special', 'sympy',
          'sympy.parsing.sympy_parser')


def _load_heavy():
    import importlib
    for name in _HEAVY:
        try:
            importlib.import_module(name)
        except Exception:  # noqa: BLE001
            pass


def handle(data, ns):
    threading.Thread(target=_load_heavy, name='nuvrel-warm', daemon=True).start()
    return 'ready'
