# Sent once when the shared interpreter starts in the background, with the
# other exchanges' modules: the heavy imports happen before the first real
# call needs them. A library that is missing is left to the call that needs it.
import importlib

_LIBRARIES = ('numpy', 'scipy.fft', 'scipy.signal', 'scipy.stats', 'scipy.ndimage', 'scipy.linalg',
              'scipy.interpolate', 'scipy.optimize', 'scipy.integrate', 'scipy.special')

for _name in _LIBRARIES:
    try:
        importlib.import_module(_name)
    except Exception:  # noqa: BLE001
        pass


def handle(data, ns):
    return 'ready'
