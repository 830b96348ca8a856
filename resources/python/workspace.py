# Workspace synchronisation with the user's interpreter. inject() sets the
# program's variables (sent as JSON data) before a run; query() answers the
# "WORKSPACE_VAR" exchange after it: one record per variable the program can
# hold, values as numbers and nested lists (never display text). Both remember
# the names that travelled, so that clearing the program's workspace can
# remove them here too (handle()); the user's other Python names stay.
import builtins as _builtins
import math as _math
import types as _types

_SKIP = set(dir(_builtins)) | {'np', 'numpy', 'os', 'pickle', 'tempfile', 'sys', 'math',
                               'matplotlib', 'types', 'builtins', 'plt', 'scipy'}


_synced = set()

# Names the program's language can hold: a letter first, then letters, digits
# and underscores, and none of its keywords (which are case-sensitive: End
# and END are names). Other Python names stay here.
_KEYWORDS = {'if', 'else', 'elseif', 'end', 'for', 'while', 'do', 'break', 'continue', 'function',
             'return', 'switch', 'case', 'otherwise', 'try', 'catch', 'global', 'persistent',
             'classdef', 'properties', 'methods', 'events', 'parfor', 'spmd'}


def _crosses(name):
    return (isinstance(name, str) and 0 < len(name) <= 63 and name.isascii() and name[0].isalpha()
            and name.replace('_', 'a').isalnum() and name not in _KEYWORDS)


def _matrix(item, value):
    import numpy as np
    if isinstance(value, np.ndarray):
        # Raw doubles from the request's block (decoded by the driver), in
        # column order; copied out of the block.
        return value.astype(float).reshape(item['rows'], item['cols'], order='F')
    return np.array(value, dtype=float).reshape(item['rows'], item['cols'])


def inject(ns, variables):
    import numpy as np
    ns.setdefault('np', np)
    for item in variables:
        name, kind, value = item['name'], item['type'], item['value']
        _synced.add(name)
        _named.pop(name, None)
        if kind == 'matrix':
            ns[name] = _matrix(item, value)
        elif kind == 'complex_matrix':
            # Parts set on their own: 1j * inf would make the real part NaN.
            real = _matrix(item, value)
            ns[name] = np.empty(real.shape, dtype=complex)
            ns[name].real, ns[name].imag = real, _matrix(item, item['imag'])
        elif kind == 'complex':
            ns[name] = complex(float(value[0]), float(value[1]))
        elif kind == 'int':
            ns[name] = int(value)
        elif kind == 'bool':
            ns[name] = bool(value)
        elif kind == 'string':
            ns[name] = str(value)
        else:
            ns[name] = float(value)


def _record(name, kind, size, value):
    return {'name': name, 'type': kind, 'size': size, 'value': value}


_PACKED_MINIMUM = 256


def _rows(part):
    # Large parts stay arrays: the driver sends them as raw doubles.
    part = part.astype(float)
    if part.size >= _PACKED_MINIMUM:
        return part
    return [[float(x) for x in row] for row in part]


# One answer carries at most this many bytes of packed arrays (the program
# refuses a larger block whole); a value that would pass it is named and
# left out, so that every other variable still arrives.
_REPLY_BUDGET = 448 << 20


def _packed_bytes(value):
    # Bytes a value adds to the answer, decided from its type and size alone
    # before anything is converted.
    import numpy as np
    kind = type(value)
    if kind is str:
        return 6 * len(value)
    if kind is np.ndarray or kind is np.matrix or kind is np.memmap:
        return 8 * np.ndarray.view(value, np.ndarray).size * (2 if value.dtype.kind == 'c' else 1)
    return 0


def _array_record(name, value):
    kind = getattr(value.dtype, 'kind', '')
    shape = tuple(value.shape)
    size = 'x'.join(str(d) for d in shape) if shape else '1x1'
    if len(shape) == 0:
        if kind == 'b':
            return _record(name, 'logical', size, bool(value))
        if kind in 'iuf':
            return _record(name, 'double', size, float(value))
        if kind == 'c':
            return _record(name, 'complex', size, [float(value.real), float(value.imag)])
        return _record(name, 'unsupported', size, kind)
    if kind == 'c' and len(shape) <= 2:
        rows = value.reshape(shape[0], -1) if len(shape) == 2 else value.reshape(-1, 1)
        record = _record(name, 'complex_matrix', '%dx%d' % rows.shape, _rows(rows.real))
        record['imag'] = _rows(rows.imag)
        return record
    if kind not in 'biuf' or len(shape) > 2:
        return _record(name, 'unsupported', size, kind)
    if value.size >= _PACKED_MINIMUM:
        # Left as an array: the driver sends it as raw doubles.
        rows = value.astype(float).reshape(shape[0], -1)
        return _record(name, 'matrix', '%dx%d' % rows.shape, rows)
    if len(shape) == 1:
        return _record(name, 'matrix', '%dx1' % shape[0], [[float(x)] for x in value])
    return _record(name, 'matrix', size, [[float(x) for x in row] for row in value])


# Read straight from the type object's slots: a metaclass's own
# __getattribute__, __mro__ or __name__ never runs.
_mro_of = type.__dict__['__mro__'].__get__
_name_of = type.__dict__['__name__'].__get__
_dict_of = type.__dict__['__dict__'].__get__

# Builtin types that cross by their exact type; a subclass of one is named
# as skipped (its methods and properties are the user's code).
_PLAIN = (bool, int, float, complex, str, bytes)


def _defines(kind, attribute):
    # Whether a class defines the attribute, read from the classes' own
    # dictionaries: nothing of the value runs (no property getter).
    return any(attribute in _dict_of(k) for k in _mro_of(kind))


def _has(mro, base):
    # By identity: `in` would call a metaclass's __eq__.
    return any(k is base for k in mro)


def _numpy():
    # numpy and the ids of its exact scalar types (ids, so that a look-up
    # never hashes a user's class).
    import numpy as np
    scalars = getattr(_numpy, 'scalars', None)
    if scalars is None:
        scalars = _numpy.scalars = frozenset(id(t) for t in np.sctypeDict.values() if type(t) is type)
    return np, scalars


def _subclass_text(mro):
    # "F (a subclass of float64)": the nearest base that would cross.
    np, scalars = _numpy()
    for base in mro[1:]:
        if _has(_PLAIN, base) or base is np.ndarray or base is np.generic or id(base) in scalars:
            return '%s (a subclass of %s)' % (_name_of(mro[0]), _name_of(base))
    return None


def _variable_record(name, value):
    # Types are told by type(value) and its MRO alone, compared by identity:
    # the user's code (a property, __float__, a metaclass) never runs here.
    kind = type(value)
    if kind is bool:
        return _record(name, 'logical', '1x1', value)
    if kind is int or kind is float:
        return _record(name, 'double', '1x1', float(value))
    if kind is complex:
        return _record(name, 'complex', '1x1', [value.real, value.imag])
    if kind is str:
        return _record(name, 'string', '1x%d' % len(value), value)
    np, scalars = _numpy()
    if kind is np.ndarray or id(kind) in scalars:
        return _array_record(name, value)
    if kind is np.matrix or kind is np.memmap:
        # numpy's own subclasses (no user code): their data as a plain array.
        return _array_record(name, np.ndarray.view(value, np.ndarray))
    mro = _mro_of(kind)
    subclass = _subclass_text(mro)
    if subclass is not None:
        return _record(name, 'unsupported', '1x1', subclass)
    if _defines(kind, 'dtype') and _defines(kind, 'shape'):
        # Array-like but not an array (a scipy sparse matrix, a pandas
        # frame): named as skipped, never sent half-converted.
        return _record(name, 'unsupported', '1x1', _name_of(kind))
    return None


# The value each skipped name was last named for: a value is named once,
# not after every run.
_named = {}


def query(ns):
    # The variables that cross, and the names synchronised before that are
    # gone (deleted here), which the program removes too. A skipped value
    # is named (once) and stops being a synchronised name: it never
    # travelled, so the program holds no copy of it to remove.
    records = []
    budget = _REPLY_BUDGET
    for name, value in list(ns.items()):
        if type(name) is not str or not _crosses(name) or name in _SKIP:
            continue
        if name in ('pi', 'e', 'inf', 'nan', 'tau') and value is getattr(_math, name, None):
            continue
        if callable(value) or _has(_mro_of(type(value)), _types.ModuleType):
            continue
        try:
            cost = _packed_bytes(value)
            if cost > budget:
                record = _record(name, 'too_large', '1x1', round(cost / 1048576.0))
            else:
                record = _variable_record(name, value)
                if record is not None:
                    budget -= cost
        except Exception as e:  # noqa: BLE001 - one value never stops the others
            record = _record(name, 'unsupported', '1x1', '%s: %s' % (_name_of(type(value)), _name_of(type(e))))
        if record is None:
            continue
        if record['type'] == 'unsupported':
            _synced.discard(name)
            if _named.get(name, _named) is value:
                continue
            _named[name] = value
        else:
            _named.pop(name, None)
            _synced.add(name)
        records.append(record)
    removed = sorted(name for name in _synced if name not in ns)
    _synced.difference_update(removed)
    for name in [n for n in _named if n not in ns]:
        del _named[name]
    return {'WORKSPACE_VAR': records, 'removed': removed}


def handle(data, ns):
    # {"forget": [names]} removes those synchronised names, {"forget": null}
    # all of them. Answers the names removed.
    names = data.get('forget')
    chosen = set(_synced) if names is None else _synced.intersection(names)
    removed = []
    for name in sorted(chosen):
        _synced.discard(name)
        if name in ns:
            del ns[name]
            removed.append(name)
    return removed
