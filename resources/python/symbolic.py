# The symbolic engine's exchange. Every formula arrives as string data and
# is read by parse() below: the text is first checked token by token (no
# strings, attributes, underscores, keywords, comments or statements), then
# parse_expr evaluates it over an explicit table of mathematical names and
# no builtins at all. Names outside the table become symbols. The answer is
# the text SymPy prints.
import io as _io
import keyword as _keyword
import tokenize as _tokenize

import sympy as _sp
from sympy.parsing.sympy_parser import (parse_expr as _parse_expr, standard_transformations,
                                        convert_xor)
from sympy.printing.str import sstr as _sstr

_TRANSFORMS = standard_transformations + (convert_xor,)

# Mathematical functions and constants a formula may name. Nothing here
# turns text into code (no sympify, S, srepr, sstr, lambdify, var, eval).
_FUNCTION_NAMES = (
    'sin cos tan cot sec csc asin acos atan acot asec acsc atan2 '
    'sinh cosh tanh coth sech csch asinh acosh atanh acoth '
    'exp log sqrt cbrt root Abs sign floor ceiling frac re im arg conjugate '
    'factorial factorial2 binomial gamma loggamma beta erf erfc erfi '
    'besselj bessely besseli besselk zeta Heaviside DiracDelta Min Max '
    'Eq Ne Lt Le Gt Ge pi E I oo zoo nan').split()

_GLOBALS = {name: getattr(_sp, name) for name in _FUNCTION_NAMES}
_GLOBALS.update({'ln': _sp.log, 'abs': _sp.Abs,
                 # What the parser's own transformations write.
                 'Symbol': _sp.Symbol, 'Function': _sp.Function, 'Integer': _sp.Integer,
                 'Float': _sp.Float, 'Rational': _sp.Rational})
_GLOBALS['__builtins__'] = {}

x, y, z, t = _sp.symbols('x y z t')
a, b, c, d = _sp.symbols('a b c d')
n, m, k = _sp.symbols('n m k', integer=True)
_LOCALS = {'x': x, 'y': y, 'z': z, 't': t, 'a': a, 'b': b, 'c': c, 'd': d,
           'n': n, 'm': m, 'k': k, 'E': _sp.E}

_OPERATORS = {'+', '-', '*', '/', '**', '^', '(', ')', '[', ']', ',', '<', '>', '<=', '>=',
              '==', '!=', '!'}
_MAX_LENGTH = 10000


class Refused(ValueError):
    pass


def _check_name(name):
    if not name.isidentifier() or name.startswith('_') or _keyword.iskeyword(name):
        raise Refused('name not allowed: %s' % name[:40])


def _check_text(text):
    if not isinstance(text, str):
        raise Refused('formula is not text')
    if len(text) > _MAX_LENGTH:
        raise Refused('formula too long')
    if any(ch in text for ch in '\n\r;#\'"\\`@$:{}'):
        raise Refused('formula holds a character that is not allowed')
    try:
        tokens = list(_tokenize.generate_tokens(_io.StringIO(text.strip()).readline))
    except (_tokenize.TokenError, SyntaxError, IndentationError) as e:
        raise Refused('formula cannot be read: %s' % e)
    for kind, value, _, _, _ in tokens:
        if kind == _tokenize.NAME:
            _check_name(value)
        elif kind == _tokenize.NUMBER:
            continue
        elif kind == _tokenize.OP or (kind == _tokenize.ERRORTOKEN and value == '!'):
            if value not in _OPERATORS:
                raise Refused('operator not allowed: %s' % value)
        elif kind in (_tokenize.NEWLINE, _tokenize.ENDMARKER) and not value.strip():
            continue
        elif kind == _tokenize.ERRORTOKEN and not value.strip():
            continue
        else:
            raise Refused('formula holds something that is not allowed: %s' % value[:40])


def parse(text, local):
    _check_text(text)
    result = _parse_expr(text, local_dict=dict(local), global_dict=dict(_GLOBALS),
                         transformations=_TRANSFORMS)
    if not isinstance(result, (_sp.Basic, int, float, bool)):
        raise Refused('formula is not a mathematical expression')
    return result


def handle(req, ns):
    op = req['op']
    if op == 'init':
        return 'SymPy initialized successfully'
    name = req.get('var') or ''
    local = dict(_LOCALS)
    var = None
    if name:
        _check_name(name)
        var = _sp.Symbol(name)
        local[name] = var

    def p(text):
        return parse(text, local)

    if op == 'solve':
        if 'rhs' in req:
            lhs = p(req['lhs'])
            eq = lhs if req['rhs'].strip() == '0' else _sp.Eq(lhs, p(req['rhs']))
        else:
            eq = p(req['expr'])
        solutions = _sp.solve(eq, var)
        result = solutions if isinstance(solutions, list) else [solutions]
        if len(result) == 1:
            return f"{name} = {result[0]}"
        return '\n'.join(f"{name}_{i + 1} = {sol}" for i, sol in enumerate(result))
    expr = p(req['expr'])
    if op == 'latex':
        return _sp.latex(expr)
    if op == 'python':
        from sympy.printing.python import python
        return python(expr)
    if op == 'diff':
        result = _sp.diff(expr, var)
    elif op == 'integrate':
        if req.get('lower') and req.get('upper'):
            result = _sp.integrate(expr, (var, p(req['lower']), p(req['upper'])))
        else:
            result = _sp.integrate(expr, var)
    elif op == 'limit':
        direction = req.get('dir')
        if direction:
            if direction not in ('+', '-', '+-'):
                raise Refused('direction not allowed')
            result = _sp.limit(expr, var, p(req['point']), dir=direction)
        else:
            result = _sp.limit(expr, var, p(req['point']))
    elif op == 'series':
        result = _sp.series(expr, var, p(req['point']), n=int(req['order'])).removeO()
    elif op == 'simplify':
        result = _sp.simplify(expr)
    elif op == 'expand':
        result = _sp.expand(expr)
    elif op == 'factor':
        result = _sp.factor(expr)
    elif op == 'subs':
        result = expr.subs(var, p(req['value']))
    else:
        raise ValueError('unknown operation: %s' % op)
    return _sstr(result)
