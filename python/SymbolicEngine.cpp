#include "SymbolicEngine.h"

#include "PythonChannel.h"
#include "PythonMessageWording.h"
#include "PythonNameChecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariantMap>
#include <QCoreApplication>

namespace {

constexpr int kTimeoutMs = 10000;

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

// The shared warm interpreter: SymPy is imported there once, on first use.
PythonChannel* SymbolicEngine::channel()
{
    return &PythonChannel::shared();
}

QString SymbolicEngine::exchange(const QVariantMap& fields, bool* cutShort)
{
    const QString json = QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact));
    const PythonExchangeResult r =
        channel()->call(QStringLiteral("symbolic"), json, kTimeoutMs, kTimeoutMs);
    if (cutShort)
        *cutShort = r.timedOut || r.interrupted;
    if (!r.started && !r.interrupted)
        return QStringLiteral("Error: Python interpreter not available");
    if (r.timedOut)
        return QStringLiteral("Error: ") + r.message;
    if (!r.ok)
        return QStringLiteral("Error: ") + r.message;
    return r.result.toString();
}

bool SymbolicEngine::initialize()
{
    if (m_initialized)
        return true;
    bool cutShort = false;
    const QString out = exchange({{QStringLiteral("op"), QStringLiteral("init")}}, &cutShort);
    m_initCutShort = cutShort;
    if (out.startsWith(QLatin1String("Error: Python interpreter not available"))) {
        m_lastError = QCoreApplication::translate("SymbolicEngine", "Python解释器不可用，请检查Python安装");
        return false;
    }
    // A start that Ctrl+C or the time limit ended says so: SymPy may well be there.
    if (cutShort) {
        m_lastError = out.mid(7);
        return false;
    }
    if (!out.contains(QLatin1String("SymPy initialized successfully"))) {
        m_lastError = QCoreApplication::translate("SymbolicEngine", "无法初始化SymPy。请确保已安装SymPy库：pip install sympy");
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
        why = QCoreApplication::translate("SymbolicEngine", "表达式过长");
    else if (!allowed.match(text).hasMatch())
        why = QCoreApplication::translate("SymbolicEngine", "表达式包含不允许的字符");
    else if (dunder.match(text).hasMatch() || attribute.match(text).hasMatch())
        why = QCoreApplication::translate("SymbolicEngine", "表达式包含不允许的名称");
    if (why.isEmpty())
        return true;
    if (reason)
        *reason = why;
    return false;
}

QString SymbolicEngine::run(const Request& request)
{
    if (!m_initialized && !initialize())
        return QCoreApplication::translate("SymbolicEngine", "错误: ") + m_lastError;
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
    const QString output = exchange(fields);
    if (output.startsWith(QLatin1String("Error: Python interpreter not available")))
        m_lastError = QCoreApplication::translate("SymbolicEngine", "Python解释器不可用，请检查Python安装");
    if (request.raw) {
        const QString text = output.trimmed();
        return text.startsWith(QLatin1String("Error: ")) ? wordedError(text) : text;
    }
    return processOutput(output);
}

QString SymbolicEngine::wordedError(const QString& text)
{
    // The module's own refusals (a number too large, a computation past
    // its time budget, a formula it cannot read) in the chosen language.
    if (text.startsWith(QLatin1String("Error: Python interpreter not available")))
        return QStringLiteral("Error: ") + QCoreApplication::translate("SymbolicEngine", "Python解释器不可用，请检查Python安装");
    return QStringLiteral("Error: ") + PythonMessageWording::word(text.mid(7));
}

QString SymbolicEngine::processOutput(const QString& output)
{
    QString text = output.trimmed();
    if (text.startsWith(QLatin1String("Error: "))) {
        const bool unavailable = text.startsWith(QLatin1String("Error: Python interpreter not available"));
        text = wordedError(text);
        if (!unavailable)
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
        // The language writes an equation with ==; a single = is read too.
        const QStringList pieces = equation.contains(QLatin1String("=="))
                                       ? equation.split(QLatin1String("=="))
                                       : equation.split(QLatin1Char('='));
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
