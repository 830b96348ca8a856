#include "SymbolicEngine.h"

#include "NVRPythonExecutor.h"
#include "PythonLiteral.h"
#include "PythonNameChecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariantMap>

namespace {

constexpr int kTimeoutMs = 10000;

const char* const kPreamble = R"PY(
from sympy import *
import numpy as np
from sympy.printing.str import sstr

# 预定义常用符号
x, y, z, t = symbols('x y z t')
a, b, c, d = symbols('a b c d')
n, m, k = symbols('n m k', integer=True)

# 预定义常用函数
E = exp(1)  # 自然常数e
)PY";

// Parses every text of the request with parse_expr over SymPy's own names
// only (no builtins); names it does not know become symbols.
const char* const kOperations = R"PY(
import json
from sympy.parsing.sympy_parser import parse_expr, standard_transformations, convert_xor
_req = json.loads(%1)
_g = {}
exec('from sympy import *', _g)
_g['__builtins__'] = {}
_g['E'] = E
_locals = {'x': x, 'y': y, 'z': z, 't': t, 'a': a, 'b': b, 'c': c, 'd': d,
           'n': n, 'm': m, 'k': k, 'E': E}
_name = _req.get('var') or ''
_var = None
if _name:
    _var = Symbol(_name)
    _locals[_name] = _var

def _p(text):
    return parse_expr(text, local_dict=dict(_locals), global_dict=_g,
                      transformations=standard_transformations + (convert_xor,))

try:
    _op = _req['op']
    if _op == 'solve':
        if 'rhs' in _req:
            _lhs = _p(_req['lhs'])
            eq = _lhs if _req['rhs'].strip() == '0' else Eq(_lhs, _p(_req['rhs']))
        else:
            eq = _p(_req['expr'])
        solutions = solve(eq, _var)
        result = solutions if isinstance(solutions, list) else [solutions]
        if len(result) == 1:
            print(f"{_name} = {result[0]}")
        else:
            for i, sol in enumerate(result):
                print(f"{_name}_{i+1} = {sol}")
    else:
        expr = _p(_req['expr'])
        if _op == 'diff':
            result = diff(expr, _var)
        elif _op == 'integrate':
            if _req.get('lower') and _req.get('upper'):
                result = integrate(expr, (_var, _p(_req['lower']), _p(_req['upper'])))
            else:
                result = integrate(expr, _var)
        elif _op == 'limit':
            if _req.get('dir'):
                result = limit(expr, _var, _p(_req['point']), dir=_req['dir'])
            else:
                result = limit(expr, _var, _p(_req['point']))
        elif _op == 'series':
            result = series(expr, _var, _p(_req['point']), n=int(_req['order'])).removeO()
        elif _op == 'simplify':
            result = simplify(expr)
        elif _op == 'expand':
            result = expand(expr)
        elif _op == 'factor':
            result = factor(expr)
        elif _op == 'subs':
            result = expr.subs(_var, _p(_req['value']))
        if _op == 'latex':
            print(latex(expr))
        elif _op == 'python':
            from sympy.printing.python import python
            print(python(expr))
        else:
            print(sstr(result))
except Exception as e:
    print(f"Error: {e}")
)PY";

} // namespace

struct SymbolicEngine::Request {
    QVariantMap fields;
    QStringList expressionKeys;   // fields holding formula text
    bool raw = false;             // latex/python: trimmed output only
};

SymbolicEngine& SymbolicEngine::instance()
{
    static SymbolicEngine engine;
    return engine;
}

SymbolicEngine::SymbolicEngine() = default;
SymbolicEngine::~SymbolicEngine() = default;

NVRPythonExecutor* SymbolicEngine::executor()
{
    if (!m_executor)
        m_executor = std::make_unique<NVRPythonExecutor>(nullptr);
    return m_executor.get();
}

bool SymbolicEngine::initialize()
{
    if (m_initialized)
        return true;
    const QString script = QString::fromUtf8(kPreamble) +
                           QStringLiteral("\nprint('SymPy initialized successfully')");
    const QString out = executor()->executeSync(script, kTimeoutMs);
    if (out.startsWith(QLatin1String("Error: Python interpreter not available"))) {
        m_lastError = QStringLiteral("Python解释器不可用，请检查Python安装");
        return false;
    }
    if (!out.contains(QLatin1String("SymPy initialized successfully"))) {
        m_lastError = QStringLiteral("无法初始化SymPy。请确保已安装SymPy库：pip install sympy");
        return false;
    }
    m_initialized = true;
    m_lastError.clear();
    return true;
}

QString SymbolicEngine::escapeExpression(const QString& text)
{
    static const QRegularExpression loneE(QStringLiteral("\\be\\b"));
    QString out = text;
    out.replace(QStringLiteral("π"), QStringLiteral("pi"));
    out.replace(QStringLiteral("∞"), QStringLiteral("oo"));
    out.replace(loneE, QStringLiteral("E"));
    return out;
}

bool SymbolicEngine::isSafeExpression(const QString& text, QString* reason)
{
    static const QRegularExpression allowed(
        QStringLiteral("^[A-Za-z0-9_ \\t+\\-*/^().,\\[\\]=<>!~πα-ωΑ-Ω∞]*$"));
    static const QRegularExpression attribute(QStringLiteral("\\.\\s*[A-Za-z_]"));
    static const QRegularExpression dunder(QStringLiteral("__"));
    QString why;
    if (text.size() > 10000)
        why = QStringLiteral("表达式过长");
    else if (!allowed.match(text).hasMatch())
        why = QStringLiteral("表达式包含不允许的字符");
    else if (dunder.match(text).hasMatch() || attribute.match(text).hasMatch())
        why = QStringLiteral("表达式包含不允许的名称");
    if (why.isEmpty())
        return true;
    if (reason)
        *reason = why;
    return false;
}

QString SymbolicEngine::run(const Request& request)
{
    if (!m_initialized && !initialize())
        return QStringLiteral("错误: ") + m_lastError;
    QVariantMap fields = request.fields;
    const QString variable = fields.value(QStringLiteral("var")).toString();
    if (!variable.isEmpty() && !PythonNameChecker::isIdentifier(variable))
        return QStringLiteral("Error: ") + PythonNameChecker::refusal(variable);
    for (const QString& key : request.expressionKeys) {
        const QString escaped = escapeExpression(fields.value(key).toString());
        QString why;
        if (!isSafeExpression(escaped, &why)) {
            const QString message = QStringLiteral("Error: %1: %2").arg(why, escaped.left(80));
            if (!request.raw)
                m_lastError = message;
            return message;
        }
        fields.insert(key, escaped);
    }
    const QString json = QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact));
    const QString script = QString::fromUtf8(kPreamble) +
                           QString::fromUtf8(kOperations).arg(PythonLiteral::string(json));
    const PythonRunResult runResult = executor()->runScript(script, kTimeoutMs);
    QString output;
    if (!executor()->isPythonAvailable())
        output = QStringLiteral("Error: Python interpreter not available");
    else if (!runResult.started)
        output = QStringLiteral("Error: Failed to start Python process");
    else if (runResult.timedOut)
        output = QStringLiteral("Error: Python execution timeout");
    else if (!runResult.succeeded())
        output = QStringLiteral("Error: ") + (runResult.error.trimmed().isEmpty()
                                                  ? QStringLiteral("Python exited with code %1")
                                                        .arg(runResult.exitCode)
                                                  : runResult.error);
    else
        output = runResult.output;   // warnings on standard error keep the result
    if (output.startsWith(QLatin1String("Error: Python interpreter not available")))
        m_lastError = QStringLiteral("Python解释器不可用，请检查Python安装");
    if (request.raw)
        return output.trimmed();
    return processOutput(output);
}

QString SymbolicEngine::processOutput(const QString& output)
{
    QString text = output.trimmed();
    if (text.startsWith(QLatin1String("Error: "))) {
        if (!text.startsWith(QLatin1String("Error: Python interpreter not available")))
            m_lastError = text;
        return text;
    }
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

namespace {

QVariantMap fieldsOf(const char* op, const QString& expression, const QString& variable = QString())
{
    QVariantMap f{{QStringLiteral("op"), QString::fromLatin1(op)},
                  {QStringLiteral("expr"), expression}};
    if (!variable.isNull())
        f.insert(QStringLiteral("var"), variable.trimmed().isEmpty() ? QStringLiteral("x")
                                                                     : variable.trimmed());
    return f;
}

} // namespace

QString SymbolicEngine::diff(const QString& expression, const QString& variable)
{
    return run({fieldsOf("diff", expression, variable), {QStringLiteral("expr")}});
}

QString SymbolicEngine::integrate(const QString& expression, const QString& variable,
                                  const QString& lower, const QString& upper)
{
    Request r{fieldsOf("integrate", expression, variable), {QStringLiteral("expr")}};
    if (!lower.trimmed().isEmpty() && !upper.trimmed().isEmpty()) {
        r.fields.insert(QStringLiteral("lower"), lower.trimmed());
        r.fields.insert(QStringLiteral("upper"), upper.trimmed());
        r.expressionKeys << QStringLiteral("lower") << QStringLiteral("upper");
    }
    return run(r);
}

QString SymbolicEngine::limit(const QString& expression, const QString& variable,
                              const QString& point, const QString& direction)
{
    const QString dir = direction.trimmed();
    if (!dir.isEmpty() && dir != QLatin1String("+") && dir != QLatin1String("-") &&
        dir != QLatin1String("+-"))
        return QStringLiteral("Error: ") + PythonNameChecker::refusal(dir);
    Request r{fieldsOf("limit", expression, variable),
              {QStringLiteral("expr"), QStringLiteral("point")}};
    r.fields.insert(QStringLiteral("point"), point);
    if (!dir.isEmpty())
        r.fields.insert(QStringLiteral("dir"), dir);
    return run(r);
}

QString SymbolicEngine::series(const QString& expression, const QString& variable,
                               const QString& point, int order)
{
    Request r{fieldsOf("series", expression, variable),
              {QStringLiteral("expr"), QStringLiteral("point")}};
    r.fields.insert(QStringLiteral("point"), point);
    r.fields.insert(QStringLiteral("order"), order);
    return run(r);
}

QString SymbolicEngine::simplify(const QString& expression)
{
    return run({fieldsOf("simplify", expression), {QStringLiteral("expr")}});
}

QString SymbolicEngine::expand(const QString& expression)
{
    return run({fieldsOf("expand", expression), {QStringLiteral("expr")}});
}

QString SymbolicEngine::factor(const QString& expression)
{
    return run({fieldsOf("factor", expression), {QStringLiteral("expr")}});
}

QString SymbolicEngine::solve(const QString& equation, const QString& variable)
{
    Request r{fieldsOf("solve", equation, variable), {QStringLiteral("expr")}};
    if (equation.contains(QLatin1Char('='))) {
        const QStringList pieces = equation.split(QLatin1Char('='));
        if (pieces.size() == 2) {
            r.fields.insert(QStringLiteral("lhs"), pieces.at(0).trimmed());
            r.fields.insert(QStringLiteral("rhs"), pieces.at(1).trimmed());
            r.fields.insert(QStringLiteral("expr"), QString());
            r.expressionKeys = {QStringLiteral("lhs"), QStringLiteral("rhs")};
        }
    }
    return run(r);
}

QString SymbolicEngine::substitute(const QString& expression, const QString& variable,
                                   const QString& value)
{
    Request r{fieldsOf("subs", expression, variable),
              {QStringLiteral("expr"), QStringLiteral("value")}};
    r.fields.insert(QStringLiteral("value"), value);
    return run(r);
}

QString SymbolicEngine::toLatex(const QString& expression)
{
    return run({fieldsOf("latex", expression), {QStringLiteral("expr")}, true});
}

QString SymbolicEngine::toPython(const QString& expression)
{
    return run({fieldsOf("python", expression), {QStringLiteral("expr")}, true});
}
