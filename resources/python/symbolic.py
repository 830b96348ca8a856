# The symbolic engine's exchange. Every formula arrives as string data and
# is read by parse() below: the text is first checked token by token (no
# strings, attributes, underscores, keywords, comments or statements), then
# parse_expr evaluates it over an explicit table of mathematical names and
# no builtins at all. Names outside the table become symbols. The answer is
# the text SymPy prints.
import ast as _ast
import io as _io
import keyword as _keyword
import math as _math
import signal as _signal
import tokenize as _tokenize
from decimal import Decimal as _Decimal
from fractions import Fraction as _Fraction

import sympy as _sp
from sympy.parsing.sympy_parser import (parse_expr as _parse_expr, standard_transformations,
                                        convert_xor, stringify_expr as _stringify_expr)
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
        raise Refused('不允许的名称: %s' % name[:40])


def _check_text(text):
    if not isinstance(text, str):
        raise Refused('公式不是文本')
    if len(text) > _MAX_LENGTH:
        raise Refused('公式太长')
    if any(ch in text for ch in '\n\r;#\'"\\`@$:{}'):
        raise Refused('公式含有不允许的字符')
    try:
        tokens = list(_tokenize.generate_tokens(_io.StringIO(text.strip()).readline))
    except (_tokenize.TokenError, SyntaxError, IndentationError) as e:
        raise Refused('无法读取公式: %s' % e)
    for kind, value, _, _, _ in tokens:
        if kind == _tokenize.NAME:
            _check_name(value)
        elif kind == _tokenize.NUMBER:
            continue
        elif kind == _tokenize.OP or (kind == _tokenize.ERRORTOKEN and value == '!'):
            if value not in _OPERATORS:
                raise Refused('不允许的运算符: %s' % value)
        elif kind in (_tokenize.NEWLINE, _tokenize.ENDMARKER) and not value.strip():
            continue
        elif kind == _tokenize.ERRORTOKEN and not value.strip():
            continue
        else:
            raise Refused('公式含有不允许的内容: %s' % value[:40])


# Exact numbers beyond this many digits cannot be printed (Python's own limit
# for turning an integer into text) and computing them can take hours.
_MAX_DIGITS = 4300
_LOG10_2 = _math.log10(2)


def _too_large():
    raise Refused('数字太大，无法写出（超过 %d 位）' % _MAX_DIGITS)


def _pow10(x):
    return 10.0 ** x if x < 300 else 1e300


class _Const:
    """A constant part of a formula, known before SymPy computes it: its value
    when it is an exact rational; an upper bound of log10 of its magnitude
    (for a rational, of its larger part) or None; and whether SymPy computes
    its powers exactly (rationals and their roots)."""
    __slots__ = ('exact', 'mag', 'algebraic')

    def __init__(self, exact, mag, algebraic):
        self.exact, self.mag, self.algebraic = exact, mag, algebraic


def _exact(value):
    value = _Fraction(value)
    digits = _math.log10(max(abs(value.numerator), value.denominator, 1))
    if digits >= _MAX_DIGITS:
        _too_large()
    return _Const(value, digits, True)


def _literal(node):
    if isinstance(node, _ast.Constant) and isinstance(node.value, (int, str)):
        try:
            return _Decimal(str(node.value))
        except ArithmeticError:
            return None
    return None


def _float_literal(node):
    number = _literal(node)
    if number is None or not number.is_finite():
        return None
    if number == 0:
        return _Const(None, 0.0, False)
    return _Const(None, float(number.adjusted() + 1), False)


def _integer_of(c):
    if c is None or c.exact is None or c.exact.denominator != 1:
        return None
    return c.exact.numerator


def _log10_factorial(n):
    return _math.lgamma(n + 1) / _math.log(10)


def _check_gamma_like(c):
    """Refuses a factorial-like value of a constant that is not an integer
    when it would be too long: of a rational it is a rational as long as the
    factorial (times a root of pi), of a huge float an unending evaluation."""
    if c is None:
        return
    if c.exact is not None:
        m = abs(c.exact)
        if m > 10 ** 6 or _log10_factorial(float(m)) > _MAX_DIGITS:
            _too_large()
    elif c.mag is not None and c.mag > 300:
        _too_large()


def _binomial(n, k):
    whole_n, whole_k = _integer_of(n), _integer_of(k)
    if whole_n is not None and whole_k is not None:
        if whole_k < 0 or whole_k > whole_n:
            return None
        small = min(whole_k, whole_n - whole_k)
        if whole_n > 10 ** 15:
            size = small * _math.log10(whole_n)
        else:
            size = (_log10_factorial(whole_n) - _log10_factorial(whole_k)
                    - _log10_factorial(whole_n - whole_k))
        if size > _MAX_DIGITS:
            _too_large()
        return _exact(_math.comb(whole_n, whole_k))
    if whole_k is not None and whole_k > 1000:
        _too_large()  # a product of k factors of something that is not an integer
    if whole_k is None and k is not None:
        _check_gamma_like(n)
        _check_gamma_like(k)
    return None


def _growth(name, args):
    """Factorials and their kin: refused when the answer would be too long,
    else, on exact integers, computed here to follow it further."""
    if name == 'binomial':
        return _binomial(*(list(args) + [None, None])[:2])
    n = _integer_of(args[0]) if args else None
    if n is None:
        if args and name != 'zeta':
            _check_gamma_like(args[0])
        return None
    if name == 'zeta':
        n = abs(n)  # a Bernoulli number, as long as n!
    if n < 0:
        return None
    if n > 10 ** 6 or _log10_factorial(n) > _MAX_DIGITS * (2 if name == 'factorial2' else 1):
        _too_large()
    if name == 'factorial':
        return _exact(_math.factorial(n))
    if name == 'factorial2':
        return _exact(_math.prod(range(n, 0, -2)))
    if name == 'gamma':
        return _exact(_math.factorial(n - 1)) if n > 0 else None
    return None  # zeta: a rational multiple of a power of pi


_EXACT_UNARY = {'Abs': abs, 're': lambda v: v, 'conjugate': lambda v: v, 'im': lambda v: 0,
                'floor': _math.floor, 'ceiling': _math.ceil, 'frac': lambda v: v - _math.floor(v),
                'sign': lambda v: (v > 0) - (v < 0), 'Integer': int}
_ROUNDING = {'floor', 'ceiling', 'frac', 'Integer', 'Rational'}


def _call(name, nodes, args):
    if name == 'Integer' and len(nodes) == 1 and _literal(nodes[0]) is not None:
        value = _literal(nodes[0])
        return _exact(int(value)) if value == value.to_integral_value() else None
    if name == 'Float':
        if len(args) > 1 and args[1] is not None and args[1].mag is not None and args[1].mag > 4:
            _too_large()  # the precision in digits
        return _float_literal(nodes[0]) if nodes else None
    if name == 'Rational' and args and all(a is not None and a.exact is not None for a in args):
        if len(args) == 2 and args[1].exact == 0:
            return None
        return _exact(args[0].exact / args[1].exact if len(args) == 2 else args[0].exact)
    if name in ('factorial', 'factorial2', 'binomial', 'gamma', 'zeta'):
        return _growth(name, args)
    if len(args) != 1 or args[0] is None:
        if name in ('Min', 'Max') and args and all(a is not None and a.exact is not None for a in args):
            return _exact((min if name == 'Min' else max)(a.exact for a in args))
        return None
    a = args[0]
    if a.exact is not None and name in _EXACT_UNARY:
        return _exact(_EXACT_UNARY[name](a.exact))
    if name in _ROUNDING:
        # Rounding a huge irrational number needs all of its digits.
        if a.mag is not None and a.mag > _MAX_DIGITS:
            _too_large()
        return None
    if name in ('sqrt', 'cbrt') and a.algebraic and a.mag is not None:
        return _Const(None, a.mag / (2 if name == 'sqrt' else 3), True)
    if name == 'exp':
        if a.exact is not None:
            return _Const(None, float(a.exact) / _math.log(10) if a.mag < 300 else 1e300, False)
        return _Const(None, _pow10(a.mag) / _math.log(10), False) if a.mag is not None else None
    if name in ('Abs', 're', 'conjugate'):
        return _Const(None, a.mag, a.algebraic)
    return None


def _power(base, exponent):
    if exponent.exact is None or base.mag is None:
        return None
    e = exponent.exact
    if base.exact is not None and base.exact in (0, 1, -1):
        if e.denominator != 1 or (base.exact == 0 and e <= 0):
            return None
        return _exact(base.exact ** (e.numerator % 2 if base.exact else 1))
    if exponent.mag > 300:
        if base.algebraic:
            _too_large()
        return None
    size = float(abs(e)) * base.mag
    if base.algebraic and size > _MAX_DIGITS:
        _too_large()
    if base.exact is not None and e.denominator == 1:
        return _exact(base.exact ** e.numerator)
    if base.algebraic:
        return _Const(None, size, True)
    return _Const(None, size, False) if e > 0 else None


def _binary(op, a, b):
    if a is None or b is None:
        return None
    if isinstance(op, _ast.Pow):
        return _power(a, b)
    if a.exact is not None and b.exact is not None:
        if isinstance(op, _ast.Add):
            return _exact(a.exact + b.exact)
        if isinstance(op, _ast.Sub):
            return _exact(a.exact - b.exact)
        if isinstance(op, _ast.Mult):
            return _exact(a.exact * b.exact)
        if isinstance(op, _ast.Div):
            return _exact(a.exact / b.exact) if b.exact != 0 else None
        return None
    if a.mag is None or b.mag is None:
        return None
    algebraic = a.algebraic and b.algebraic
    if isinstance(op, (_ast.Add, _ast.Sub)):
        return _Const(None, max(a.mag, b.mag) + _LOG10_2, algebraic)
    if isinstance(op, _ast.Mult):
        return _Const(None, a.mag + b.mag, algebraic)
    if isinstance(op, _ast.Div) and b.exact is not None:
        return _Const(None, a.mag + b.mag, algebraic)  # |1/b| is at most b's denominator
    return None


_NAMED = {'pi': _Const(None, 0.5, False), 'E': _Const(None, 0.44, False)}


def _constant(node, bound):
    """The constant a node of the parsed formula stands for, or None; refuses
    a number SymPy would have to compute but could never print. `bound`
    gives the constants some names will be replaced by."""
    if isinstance(node, _ast.Call) and isinstance(node.func, _ast.Name):
        args = [_constant(arg, bound) for arg in node.args]
        for keyword in node.keywords:
            _constant(keyword.value, bound)
        return _call(node.func.id, node.args, args)
    if isinstance(node, _ast.BinOp):
        return _binary(node.op, _constant(node.left, bound), _constant(node.right, bound))
    if isinstance(node, _ast.UnaryOp):
        c = _constant(node.operand, bound)
        if c is None or not isinstance(node.op, (_ast.UAdd, _ast.USub)):
            return None
        return _exact(-c.exact) if c.exact is not None and isinstance(node.op, _ast.USub) else c
    if isinstance(node, _ast.Name):
        return bound[node.id] if node.id in bound else _NAMED.get(node.id)
    for child in _ast.iter_child_nodes(node):
        _constant(child, bound)
    return None


def _syntax(text, local):
    code = _stringify_expr(text, dict(local), dict(_GLOBALS), _TRANSFORMS)
    try:
        return _ast.parse(code.strip(), mode='eval').body
    except (SyntaxError, ValueError):
        return None  # parse_expr reports it


def _check_numbers(text, local, name=None, value=None):
    """Refuses a formula holding a number too large to write out, also once
    `name` takes the constant `value` (a substitution, a limit point, a bound)."""
    tree = _syntax(text, local)
    if tree is None:
        return
    try:
        bound = {}
        if name and value is not None:
            replacement = _syntax(value, local)
            constant = _constant(replacement, {}) if replacement is not None else None
            if constant is not None:
                bound[name] = constant
        _constant(tree, bound)
    except Refused:
        raise
    except (ArithmeticError, ValueError, TypeError, RecursionError):
        pass  # an estimate that fails refuses nothing; SymPy answers


def parse(text, local):
    _check_text(text)
    _check_numbers(text, local)
    result = _parse_expr(text, local_dict=dict(local), global_dict=dict(_GLOBALS),
                         transformations=_TRANSFORMS)
    if not isinstance(result, (_sp.Basic, int, float, bool)):
        raise Refused('公式不是数学表达式')
    return result


# SymPy's own time on one request, below the caller's time-out, so that a
# formula it would work on for ever (simplifying a high power plus a
# trigonometric term, say) gets an answer and the interpreter lives on.
# Counted in the process's CPU time, as the caller's limit is: a loaded
# machine slows the work down without bringing it nearer its budget.
_BUDGET_SECONDS = 8


class _OverBudget(BaseException):
    # Not an Exception: SymPy's broad handlers must not swallow it.
    pass


def _over_budget(signum, frame):
    raise _OverBudget()


def handle(req, ns):
    try:
        previous = _signal.signal(_signal.SIGPROF, _over_budget)
        _signal.setitimer(_signal.ITIMER_PROF, _BUDGET_SECONDS)
    except (AttributeError, ValueError):
        return _handle(req, ns)  # no interval timer here, or not the main thread
    try:
        return _handle(req, ns)
    except _OverBudget:
        raise Refused('符号计算超过 %d 秒，已停止' % _BUDGET_SECONDS) from None
    finally:
        _signal.setitimer(_signal.ITIMER_PROF, 0)
        _signal.signal(_signal.SIGPROF, previous)


def _handle(req, ns):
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
    for key in ('value', 'point', 'lower', 'upper'):
        if name and req.get(key):
            _check_text(req[key])
            _check_numbers(req['expr'], local, name, req[key])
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
                raise Refused('不允许的极限方向')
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
        raise ValueError('未知的运算: %s' % op)
    return _sstr(result)
