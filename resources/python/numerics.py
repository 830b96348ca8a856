# Integration and optimisation for the command window. Every request is data:
# {"task", ...}. A function arrives as {"params": [names], "body": text}, a
# Python expression that the program's own translator built from a handle out
# of numbers, the parameters, operators and a fixed list of math names; it is
# checked again here, node by node, before it is compiled, so nothing else can
# run. Warnings are collected and returned, never fatal.
import ast
import math
import warnings

import numpy as np


def _at(v, k):
    # Element k (1-based) of a value, in column order.
    flat = np.ravel(np.asarray(v, dtype=float), order='F')
    index = int(round(float(k)))
    if index < 1 or index > flat.size:
        raise IndexError('索引超出范围: %d' % index)
    return flat[index - 1]


def _row(*parts):
    return np.hstack([np.ravel(np.asarray(p, dtype=float), order='F') for p in parts]) if parts else np.zeros(0)


def _rows(*rows):
    return np.vstack([np.atleast_1d(r) for r in rows])


def _mtimes(a, b):
    a = np.asarray(a, dtype=float)
    b = np.asarray(b, dtype=float)
    if a.ndim == 2 and b.ndim >= 1 and a.size > 1 and b.size > 1:
        return a @ b
    return a * b


def _mod(a, b):
    a = np.asarray(a, dtype=float)
    b = np.asarray(b, dtype=float)
    return np.where(b == 0, a, a - np.floor(a / np.where(b == 0, 1, b)) * b)


def _rem(a, b):
    a = np.asarray(a, dtype=float)
    b = np.asarray(b, dtype=float)
    return np.where(b == 0, a, np.fmod(a, np.where(b == 0, 1, b)))


def _fix(a):
    return np.trunc(a)


def _round(a):
    a = np.asarray(a, dtype=float)
    return np.sign(a) * np.floor(np.abs(a) + 0.5)


def _reduce(fn):
    def run(a, *rest):
        a = np.asarray(a, dtype=float)
        if rest:
            raise ValueError('只支持一个参数')
        return fn(a) if a.ndim < 2 or 1 in a.shape else fn(a, axis=0)
    return run


def _minmax(fn, pair):
    def run(a, b=None):
        if b is not None:
            return pair(np.asarray(a, dtype=float), np.asarray(b, dtype=float))
        return _reduce(fn)(a)
    return run


def _norm(a, p=2):
    a = np.asarray(a, dtype=float)
    if a.ndim < 2 or 1 in a.shape:
        return np.linalg.norm(np.ravel(a), p)
    return np.linalg.norm(a, p)


FUNCTIONS = {
    'sin': np.sin, 'cos': np.cos, 'tan': np.tan, 'asin': np.arcsin, 'acos': np.arccos,
    'atan': np.arctan, 'atan2': np.arctan2, 'sinh': np.sinh, 'cosh': np.cosh, 'tanh': np.tanh,
    'asinh': np.arcsinh, 'acosh': np.arccosh, 'atanh': np.arctanh, 'sec': lambda a: 1 / np.cos(a),
    'csc': lambda a: 1 / np.sin(a), 'cot': lambda a: 1 / np.tan(a),
    'exp': np.exp, 'log': np.log, 'log10': np.log10, 'log2': np.log2, 'log1p': np.log1p,
    'expm1': np.expm1, 'sqrt': np.sqrt, 'abs': np.abs, 'floor': np.floor, 'ceil': np.ceil,
    'round': _round, 'fix': _fix, 'sign': np.sign, 'hypot': np.hypot, 'power': np.power,
    'mod': _mod, 'rem': _rem, 'sum': _reduce(np.sum), 'prod': _reduce(np.prod),
    'mean': _reduce(np.mean), 'max': _minmax(np.max, np.maximum),
    'min': _minmax(np.min, np.minimum), 'norm': _norm, 'numel': np.size,
    'length': lambda a: max(np.shape(a)) if np.ndim(a) else 1,
    '_at': _at, '_row': _row, '_rows': _rows, '_mtimes': _mtimes,
}

CONSTANTS = {'pi': math.pi, 'e': math.e, 'Inf': math.inf, 'inf': math.inf, 'NaN': math.nan,
             'nan': math.nan, 'eps': float(np.finfo(float).eps)}

_NODES = (ast.Expression, ast.BinOp, ast.UnaryOp, ast.Compare, ast.Call, ast.Name, ast.Constant,
          ast.Load, ast.Add, ast.Sub, ast.Mult, ast.Div, ast.Pow, ast.USub, ast.UAdd, ast.Not,
          ast.Eq, ast.NotEq, ast.Lt, ast.LtE, ast.Gt, ast.GtE, ast.BitAnd, ast.BitOr, ast.Invert)


def _check(tree, params):
    for node in ast.walk(tree):
        if not isinstance(node, _NODES):
            raise ValueError('函数表达式含有不允许的内容: %s' % type(node).__name__)
        if isinstance(node, ast.Constant) and not isinstance(node.value, (int, float)):
            raise ValueError('函数表达式只允许数字常量')
        if isinstance(node, ast.Constant) and isinstance(node.value, bool):
            raise ValueError('函数表达式只允许数字常量')
        if isinstance(node, ast.Name) and node.id not in params and node.id not in FUNCTIONS \
                and node.id not in CONSTANTS:
            raise ValueError('函数表达式含有未知名称: %s' % node.id)
        if isinstance(node, ast.Call):
            if not isinstance(node.func, ast.Name) or node.func.id not in FUNCTIONS or node.keywords:
                raise ValueError('函数表达式含有不允许的调用')


def _function(spec):
    params = [str(p) for p in spec['params']]
    for p in params:
        if not p.isidentifier() or p.startswith('_') or p in FUNCTIONS or p in CONSTANTS:
            raise ValueError('无效的参数名: %s' % p)
    body = str(spec['body'])
    tree = ast.parse(body, mode='eval')
    _check(tree, set(params))
    code = compile(tree, '<handle>', 'eval')
    scope = {'__builtins__': {}}
    scope.update(FUNCTIONS)
    scope.update(CONSTANTS)

    def call(*values):
        local = dict(zip(params, values))
        with np.errstate(all='ignore'):
            return eval(code, scope, local)
    return call


def _scalar(fn):
    def run(*values):
        r = np.asarray(fn(*values), dtype=float)
        if r.size != 1:
            raise ValueError('函数必须返回标量')
        return float(r.reshape(-1)[0])
    return run


def _vector(fn):
    return lambda *values: np.ravel(np.asarray(fn(*values), dtype=float), order='F')


def _array(value):
    return np.asarray(value, dtype=float)


def _matrix(value):
    a = np.asarray(value, dtype=float)
    if a.ndim == 0:
        a = a.reshape(1, 1)
    elif a.ndim == 1:
        a = a.reshape(1, -1)
    return a


def _column(value):
    return np.ravel(np.asarray(value, dtype=float), order='F')


def _shape(values, like):
    # A solution takes the shape of the start point.
    like = np.asarray(like, dtype=float)
    if like.ndim == 2:
        return np.asarray(values, dtype=float).reshape(like.shape, order='F').tolist()
    return np.asarray(values, dtype=float).reshape(-1, 1).tolist()


# Integration.

def integral(d):
    from scipy import integrate
    f = _scalar(_function(d['fun']))
    kwargs = {'limit': int(d.get('limit', 50))}
    if d.get('tol') is not None:
        kwargs['epsabs'] = kwargs['epsrel'] = float(d['tol'])
    else:
        kwargs['epsabs'], kwargs['epsrel'] = 1e-10, 1e-6
    value, error = integrate.quad(f, float(d['a']), float(d['b']), **kwargs)
    return {'value': value, 'error': error}


def quadl(d):
    from scipy import integrate
    f = _function(d['fun'])
    kwargs = {}
    if d.get('tol') is not None:
        kwargs['tol'] = kwargs['rtol'] = float(d['tol'])
    vec = lambda x: np.broadcast_to(np.asarray(f(x), dtype=float), np.shape(x))
    value, error = integrate.quadrature(vec, float(d['a']), float(d['b']), **kwargs)
    return {'value': float(value), 'error': float(error)}


def quadv(d):
    from scipy import integrate
    fn = _function(d['fun'])
    f = lambda x: np.asarray(fn(x), dtype=float)
    value, error = integrate.quad_vec(f, float(d['a']), float(d['b']), limit=int(d.get('limit', 100)))
    return {'value': np.asarray(value).tolist(), 'error': float(error)}


def integral2(d):
    from scipy import integrate
    f = _scalar(_function(d['fun']))
    x0, x1, y0, y1 = (float(v) for v in d['bounds'])
    value, error = integrate.dblquad(lambda y, x: f(x, y), x0, x1, y0, y1, epsabs=1e-10, epsrel=1e-6)
    return {'value': value, 'error': error}


def integral3(d):
    from scipy import integrate
    f = _scalar(_function(d['fun']))
    x0, x1, y0, y1, z0, z1 = (float(v) for v in d['bounds'])
    value, error = integrate.tplquad(lambda z, y, x: f(x, y, z), x0, x1, y0, y1, z0, z1,
                                     epsabs=1e-10, epsrel=1e-6)
    return {'value': value, 'error': error}


def cumtrapz(d):
    from scipy import integrate
    y = _array(d['y'])
    axis = int(d['axis'])
    if d.get('x') is not None:
        x = _column(d['x'])
        result = integrate.cumulative_trapezoid(y, x=x, axis=axis, initial=0.0)
    else:
        result = integrate.cumulative_trapezoid(y, dx=float(d.get('dx', 1.0)), axis=axis, initial=0.0)
    return {'value': np.asarray(result).tolist()}


# Scattered data.

def griddata(d):
    from scipy import interpolate
    points = (_column(d['x']), _column(d['y']))
    xq = _matrix(d['xq'])
    yq = _matrix(d['yq'])
    value = interpolate.griddata(points, _column(d['v']), (xq, yq), method=str(d['method']))
    return {'value': np.asarray(value, dtype=float).tolist()}


# Optimisation.

def fminbnd(d):
    from scipy import optimize
    f = _scalar(_function(d['fun']))
    res = optimize.minimize_scalar(f, bounds=(float(d['a']), float(d['b'])), method='bounded',
                                   options={'xatol': 1e-4})
    return {'x': float(res.x), 'fval': float(res.fun), 'success': bool(res.success),
            'message': str(res.message)}


def _minimize(method):
    def run(d):
        from scipy import optimize
        f = _scalar(_function(d['fun']))
        x0 = _column(d['x0'])
        like = d['x0']
        shaped = lambda v: f(np.asarray(v, dtype=float).reshape(np.shape(like), order='F')
                             if np.ndim(like) == 2 else v)
        options = {'xatol': 1e-4, 'fatol': 1e-4, 'maxiter': 200 * x0.size,
                   'maxfev': 200 * x0.size} if method == 'Nelder-Mead' else {'gtol': 1e-6}
        res = optimize.minimize(shaped, x0, method=method, options=options)
        return {'x': _shape(res.x, like), 'fval': float(res.fun), 'success': bool(res.success),
                'message': str(res.message)}
    return run


def fsolve(d):
    from scipy import optimize
    f = _vector(_function(d['fun']))
    like = d['x0']
    x0 = _column(like)
    shaped = lambda v: f(np.asarray(v, dtype=float).reshape(np.shape(like), order='F')
                         if np.ndim(like) == 2 else v)
    root, info, ier, msg = optimize.fsolve(shaped, x0, full_output=True)
    return {'x': _shape(root, like), 'ier': int(ier), 'message': str(msg),
            'fval': np.ravel(info['fvec']).tolist()}


def _bracket(f, x0):
    # Widening search for a sign change around x0, as the standard fzero does.
    fx0 = f(x0)
    if fx0 == 0:
        return x0, x0
    dx = abs(x0) / 50 if x0 != 0 else 1 / 50
    for _ in range(200):
        for a, b in ((x0 - dx, x0), (x0, x0 + dx)):
            fa, fb = f(a), f(b)
            if np.isfinite(fa) and np.isfinite(fb) and np.sign(fa) != np.sign(fb):
                return a, b
        lo, hi = x0 - dx, x0 + dx
        flo, fhi = f(lo), f(hi)
        if np.isfinite(flo) and np.isfinite(fx0) and np.sign(flo) != np.sign(fx0):
            return lo, x0
        if np.isfinite(fhi) and np.isfinite(fx0) and np.sign(fhi) != np.sign(fx0):
            return x0, hi
        dx *= math.sqrt(2)
    raise ValueError('在初始值附近未找到变号区间')


def fzero(d):
    from scipy import optimize
    f = _scalar(_function(d['fun']))
    if d.get('b') is not None:
        a, b = float(d['a']), float(d['b'])
    else:
        a, b = _bracket(f, float(d['a']))
    if a == b:
        return {'root': a, 'converged': True, 'message': 'converged'}
    fa, fb = f(a), f(b)
    if fa == 0:
        return {'root': a, 'converged': True, 'message': 'converged'}
    if fb == 0:
        return {'root': b, 'converged': True, 'message': 'converged'}
    if np.sign(fa) == np.sign(fb):
        raise ValueError('区间端点的函数值必须异号')
    res = optimize.root_scalar(f, bracket=(a, b), method='brentq', xtol=1e-15, rtol=4 * np.finfo(float).eps)
    return {'root': float(res.root), 'converged': bool(res.converged), 'message': str(res.flag)}


def _bounds(lb, ub, n):
    lo = np.full(n, -np.inf)
    hi = np.full(n, np.inf)
    notes = []
    for values, target, label in ((lb, lo, '下界'), (ub, hi, '上界')):
        if values is None:
            continue
        flat = _column(values)
        if flat.size == 1 and n > 1:
            target[:] = flat[0]
        else:
            if flat.size < n:
                notes.append('%s的长度小于变量个数，缺少的按无界处理' % label)
            if flat.size > n:
                notes.append('%s的长度大于变量个数，多余的被忽略' % label)
            target[:min(n, flat.size)] = flat[:n]
    return lo, hi, notes


def linprog(d):
    from scipy import optimize
    c = _column(d['f'])
    n = c.size
    A = _matrix(d['A']) if d.get('A') is not None else None
    b = _column(d['b']) if d.get('b') is not None else None
    Aeq = _matrix(d['Aeq']) if d.get('Aeq') is not None else None
    beq = _column(d['beq']) if d.get('beq') is not None else None
    if (A is None) != (b is None):
        raise ValueError('A 与 b 必须同时给出')
    if (Aeq is None) != (beq is None):
        raise ValueError('Aeq 与 beq 必须同时给出')
    for M, v, label in ((A, b, 'A'), (Aeq, beq, 'Aeq')):
        if M is not None and (M.shape[1] != n or M.shape[0] != v.size):
            raise ValueError('%s 的尺寸与目标向量或右端向量不匹配' % label)
    lo, hi, notes = _bounds(d.get('lb'), d.get('ub'), n)
    bounds = list(zip([None if math.isinf(v) else v for v in lo],
                      [None if math.isinf(v) else v for v in hi]))
    res = optimize.linprog(c, A_ub=A, b_ub=b, A_eq=Aeq, b_eq=beq, bounds=bounds, method='highs')
    ok = res.status == 0 and res.x is not None
    return {'x': res.x.reshape(-1, 1).tolist() if ok else [], 'fun': float(res.fun) if ok else None,
            'success': bool(ok), 'message': str(res.message), 'notes': notes}


def lsqlin(d):
    # min ||C x - d||^2 subject to A x <= b, Aeq x = beq, lb <= x <= ub.
    from scipy import optimize
    C = _matrix(d['C'])
    rhs = _column(d['d'])
    if C.shape[0] != rhs.size:
        raise ValueError('C 的行数必须等于 d 的长度')
    n = C.shape[1]
    lo, hi, notes = _bounds(d.get('lb'), d.get('ub'), n)
    A = _matrix(d['A']) if d.get('A') is not None else None
    b = _column(d['b']) if d.get('b') is not None else None
    Aeq = _matrix(d['Aeq']) if d.get('Aeq') is not None else None
    beq = _column(d['beq']) if d.get('beq') is not None else None
    if (A is None) != (b is None) or (Aeq is None) != (beq is None):
        raise ValueError('约束矩阵与右端向量必须同时给出')
    for M, v, label in ((A, b, 'A'), (Aeq, beq, 'Aeq')):
        if M is not None and (M.shape[1] != n or M.shape[0] != v.size):
            raise ValueError('%s 的尺寸与变量个数或右端向量不匹配' % label)
    if A is None and Aeq is None:
        res = optimize.lsq_linear(C, rhs, bounds=(lo, hi), tol=1e-12)
        x, ok, message = res.x, bool(res.success), str(res.message)
    else:
        constraints = []
        if A is not None:
            constraints.append({'type': 'ineq', 'fun': lambda x: b - A @ x, 'jac': lambda x: -A})
        if Aeq is not None:
            constraints.append({'type': 'eq', 'fun': lambda x: Aeq @ x - beq, 'jac': lambda x: Aeq})
        start = np.clip(np.linalg.lstsq(C, rhs, rcond=None)[0], lo, hi)
        res = optimize.minimize(lambda x: 0.5 * np.sum((C @ x - rhs) ** 2), start,
                                jac=lambda x: C.T @ (C @ x - rhs), method='SLSQP',
                                bounds=list(zip(lo, hi)), constraints=constraints,
                                options={'ftol': 1e-15, 'maxiter': 1000})
        x, ok, message = res.x, bool(res.success), str(res.message)
    return {'x': np.asarray(x).reshape(-1, 1).tolist(), 'success': ok, 'message': message,
            'resnorm': float(np.sum((C @ x - rhs) ** 2)), 'notes': notes}


def lsqnonneg(d):
    from scipy.optimize import nnls
    A = _matrix(d['A'])
    b = _column(d['b'])
    if A.shape[0] != b.size:
        raise ValueError('A 的行数必须等于 b 的长度')
    x, rnorm = nnls(A, b)
    return {'x': x.reshape(-1, 1).tolist(), 'resnorm': float(rnorm ** 2)}


def lsqminnorm(d):
    A = _matrix(d['A'])
    B = np.asarray(d['b'], dtype=float)
    if B.ndim < 2:
        B = B.reshape(-1, 1)
    elif B.shape[0] == 1 and A.shape[0] != 1:
        B = B.reshape(-1, 1)
    if A.shape[0] != B.shape[0]:
        raise ValueError('A 的行数必须等于 b 的行数')
    return {'x': (np.linalg.pinv(A) @ B).tolist()}


TASKS = {
    'integral': integral, 'quadl': quadl, 'quadv': quadv, 'integral2': integral2,
    'integral3': integral3, 'cumtrapz': cumtrapz, 'fminbnd': fminbnd,
    'fminsearch': _minimize('Nelder-Mead'), 'fminunc': _minimize('BFGS'), 'fsolve': fsolve,
    'fzero': fzero, 'linprog': linprog, 'lsqlin': lsqlin, 'lsqnonneg': lsqnonneg,
    'lsqminnorm': lsqminnorm, 'griddata': griddata,
}


def _decode(value):
    # Packed arrays arrive as numpy arrays (the driver decodes them); the
    # data is copied out of the request's block, a complex one refused.
    if isinstance(value, np.ndarray):
        return value.astype(float, casting='same_kind')
    if isinstance(value, dict):
        return {k: _decode(v) for k, v in value.items()}
    return value


def handle(data, ns):
    # The snippet runner's request: {"snippet": task, "args": [values]}.
    task = data.get('snippet')
    if task not in TASKS:
        return {'refused': '不支持的计算: %s' % str(task)[:40]}
    args = data.get('args') or [{}]
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter('always')
        result = TASKS[task](_decode(args[0]))
    result['warnings'] = [str(w.message) for w in caught]
    return result
