# The symbolic engine's exchange. Every formula arrives as string data and is
# parsed with parse_expr over SymPy's own names only (no builtins); names it
# does not know become symbols. The answer is the text SymPy prints.
from sympy import *
import numpy as np
from sympy.printing.str import sstr
from sympy.parsing.sympy_parser import parse_expr, standard_transformations, convert_xor

# 预定义常用符号
x, y, z, t = symbols('x y z t')
a, b, c, d = symbols('a b c d')
n, m, k = symbols('n m k', integer=True)

# 预定义常用函数
E = exp(1)  # 自然常数e

_GLOBALS = {}
exec('from sympy import *', _GLOBALS)
_GLOBALS['__builtins__'] = {}
_GLOBALS['E'] = E
_LOCALS = {'x': x, 'y': y, 'z': z, 't': t, 'a': a, 'b': b, 'c': c, 'd': d,
           'n': n, 'm': m, 'k': k, 'E': E}


def handle(req, ns):
    op = req['op']
    if op == 'init':
        return 'SymPy initialized successfully'
    name = req.get('var') or ''
    local = dict(_LOCALS)
    var = None
    if name:
        var = Symbol(name)
        local[name] = var

    def p(text):
        return parse_expr(text, local_dict=dict(local), global_dict=_GLOBALS,
                          transformations=standard_transformations + (convert_xor,))

    if op == 'solve':
        if 'rhs' in req:
            lhs = p(req['lhs'])
            eq = lhs if req['rhs'].strip() == '0' else Eq(lhs, p(req['rhs']))
        else:
            eq = p(req['expr'])
        solutions = solve(eq, var)
        result = solutions if isinstance(solutions, list) else [solutions]
        if len(result) == 1:
            return f"{name} = {result[0]}"
        return '\n'.join(f"{name}_{i + 1} = {sol}" for i, sol in enumerate(result))
    expr = p(req['expr'])
    if op == 'latex':
        return latex(expr)
    if op == 'python':
        from sympy.printing.python import python
        return python(expr)
    if op == 'diff':
        result = diff(expr, var)
    elif op == 'integrate':
        if req.get('lower') and req.get('upper'):
            result = integrate(expr, (var, p(req['lower']), p(req['upper'])))
        else:
            result = integrate(expr, var)
    elif op == 'limit':
        if req.get('dir'):
            result = limit(expr, var, p(req['point']), dir=req['dir'])
        else:
            result = limit(expr, var, p(req['point']))
    elif op == 'series':
        result = series(expr, var, p(req['point']), n=int(req['order'])).removeO()
    elif op == 'simplify':
        result = simplify(expr)
    elif op == 'expand':
        result = expand(expr)
    elif op == 'factor':
        result = factor(expr)
    elif op == 'subs':
        result = expr.subs(var, p(req['value']))
    else:
        raise ValueError('unknown operation: %s' % op)
    return sstr(result)
