/*
 * Turns each symbolic operation into a map of named fields, sends it as JSON to the shared Python
 * interpreter and hands the answer back as text. The public operations only fill a Request; run()
 * then makes sure SymPy has answered once, checks the variable, rewrites and checks the formula
 * fields, and calls exchange(). Failures travel in the returned text: exchange() marks its own
 * with the prefix "Error: ", which later steps test for and cut off, so the prefix must stay the
 * same in all of them. The readiness flag and the last error are kept in the one engine object.
 */
#include "SymbolicEngine.h"

#include "PythonChannel.h"
#include "PythonMessageWording.h"
#include "PythonNameChecker.h"

#include "core/SyntaxLexer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariantMap>
#include <QCoreApplication>

namespace {

// Ten seconds, passed for both time arguments of the channel's call().
constexpr int kTimeoutMs = 10000;

using Lex = SyntaxLexer;

// The operators a formula may hold: arithmetic, comparisons, = of an
// equation, ! of a factorial and the dot of a decimal.
bool isFormulaOperator(Lex::Op op)
{
    // Operators not listed fall to default and are refused, so one newly added to the lexer stays
    // out until it is listed here.
    switch (op) {
    case Lex::Op::Plus: case Lex::Op::Minus: case Lex::Op::Times: case Lex::Op::Divide: case Lex::Op::Power:
    case Lex::Op::ElementTimes: case Lex::Op::ElementDivide: case Lex::Op::ElementPower: case Lex::Op::Equal:
    case Lex::Op::NotEqual: case Lex::Op::Less: case Lex::Op::LessEqual: case Lex::Op::Greater:
    case Lex::Op::GreaterEqual: case Lex::Op::Not: case Lex::Op::Assign: case Lex::Op::Dot:
        return true;
    default:
        return false;
    }
}

// Letters of formulas the language's names do not take: pi, infinity, Greek.
bool isFormulaLetter(QChar c)
{
    // The ranges compare UTF-16 units: an accented letter such as ά (U+03AC) lies between them and
    // is refused.
    const char16_t u = c.unicode();
    return u == u'π' || u == u'∞' || (u >= u'α' && u <= u'ω') || (u >= u'Α' && u <= u'Ω');
}

bool isBlanks(QStringView gap)
{
    // An empty gap passes too, so neighbouring tokens need no blank between them.
    for (const QChar c : gap)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

} // namespace

// A formula as the language's lexer cuts it: numbers, names, formula
// letters, the operators above, parentheses, square brackets and commas,
// with blanks between and nothing the lexer drops (a comment, a line break).
bool SymbolicEngine::isFormulaText(const QString& text)
{
    const QStringView view(text);
    // The end of the last accepted token. Whatever lies between it and the next token was skipped
    // by the lexer and must be blank. This is tested before the End case, so skipped text after
    // the last real token is caught as well.
    int reached = 0;
    for (const Lex::Token& t : Lex::tokens(view)) {
        if (!isBlanks(view.mid(reached, t.offset - reached)))
            return false;
        const QStringView piece = view.mid(t.offset, t.length);
        switch (t.kind) {
        case Lex::Kind::End:
            return true;
        case Lex::Kind::Number:
        case Lex::Kind::Name:
        case Lex::Kind::Comma:
            break;
        case Lex::Kind::Operator:
            if (!isFormulaOperator(t.op))
                return false;
            break;
        case Lex::Kind::Open:
        case Lex::Kind::Close:
            if (piece != u"(" && piece != u")" && piece != u"[" && piece != u"]")
                return false;
            break;
        case Lex::Kind::Other:
            // One token of this kind may hold several characters; a single one that is no formula
            // letter refuses the whole text.
            for (const QChar c : piece)
                if (!isFormulaLetter(c))
                    return false;
            break;
        default:
            return false;
        }
        reached = t.offset + t.length;
    }
    return true;
}

// No dunder name and no attribute taken after a dot (x.func, 2.real).
bool SymbolicEngine::hasPlainNames(const QString& text)
{
    // Set when the token before could start an attribute access. In x.func the dot sets it and
    // func is refused; in 2.real the dot may belong to the number 2., hence the test of a number's
    // last character. Two underscores anywhere in a name refuse it as well, so a__b does not pass.
    bool afterDot = false;
    for (const Lex::Token& t : Lex::tokens(text)) {
        const QStringView piece = QStringView(text).mid(t.offset, t.length);
        if (t.kind == Lex::Kind::Name && (afterDot || piece.contains(u"__")))
            return false;
        afterDot = t.op == Lex::Op::Dot || (t.kind == Lex::Kind::Number && piece.endsWith(u'.'));
    }
    return true;
}

// Where an equation's sides meet: its one ==, else its one =; -1 when it
// has no such sign.
int SymbolicEngine::equationSign(const QString& equation, int* length)
{
    // The offsets of the first == and the first =, with a count of each. If there is a ==, single
    // = signs are ignored. For "x^2 == 4" the result is 4 with length 2; for "x = 3" it is 2 with
    // length 1. Two == give -1, since there is no one place to cut.
    int equal = -1;
    int assign = -1;
    int equals = 0;
    int assigns = 0;
    for (const Lex::Token& t : Lex::tokens(equation)) {
        if (t.op == Lex::Op::Equal && ++equals == 1)
            equal = t.offset;
        if (t.op == Lex::Op::Assign && ++assigns == 1)
            assign = t.offset;
    }
    if (equals > 0) {
        *length = 2;
        return equals == 1 ? equal : -1;
    }
    *length = 1;
    return assigns == 1 ? assign : -1;
}

// One operation on its way to run(). A field with formula text must have its key in
// expressionKeys, because only the listed fields are rewritten and checked; others, such as op,
// dir or order, are sent as they are.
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
    // The address of a shared object: the engine does not own it and must not delete it.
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
    // An interrupted start is not reported as a missing interpreter; it goes on to the tests
    // below, which use the message of the result.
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
    // Success is remembered and the init exchange is not repeated; m_initCutShort then keeps the
    // value of the last real attempt.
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
        // Decided before the SymPy test below, or a slow start would be reported as a missing
        // package. mid(7) drops the 7 characters of "Error: ".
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
    // The word boundaries limit the change to a whole word: e^x becomes E^x, while exp(x) and 2e5
    // keep their e.
    static const QRegularExpression loneE(QStringLiteral("\\be\\b"));
    QString out = text;
    out.replace(QStringLiteral("π"), QStringLiteral("pi"));
    out.replace(QStringLiteral("∞"), QStringLiteral("oo"));
    out.replace(loneE, QStringLiteral("E"));
    return out;
}

bool SymbolicEngine::isSafeExpression(const QString& text, QString* reason)
{
    // The first failing test gives the reason, and length comes first, so text of more than 10000
    // UTF-16 units never reaches the lexer. The reason is collected locally because the caller may
    // pass a null pointer.
    QString why;
    if (text.size() > 10000)
        why = QCoreApplication::translate("SymbolicEngine", "表达式过长");
    else if (!isFormulaText(text))
        why = QCoreApplication::translate("SymbolicEngine", "表达式包含不允许的字符");
    else if (!hasPlainNames(text))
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
    // Operations without a variable have no var field; the text is then empty and the identifier
    // check is skipped.
    const QString variable = fields.value(QStringLiteral("var")).toString();
    if (!variable.isEmpty() && !PythonNameChecker::isIdentifier(variable))
        return QStringLiteral("Error: ") + PythonNameChecker::refusal(variable);
    // The rewritten text is both what gets checked and what replaces the field, so the two cannot
    // differ: an upper bound ∞ is checked and sent as oo. One refused field ends the run before
    // the operation is sent, and the message quotes at most 80 characters of it.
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
    // Stored without the "Error: " prefix. processOutput() leaves m_lastError alone in this case,
    // so this text is the one that stays.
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
    // Needs a text that begins with "Error: ", because mid(7) cuts 7 characters without looking at
    // them.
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
    // After C++ escaping this reads: two backslashes in the output become one.
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

namespace {

// Null and empty variables differ here. A null one, the default, leaves the var field out, as
// simplify() and its like need; an empty or blank one that is not null becomes x, and " t "
// becomes t.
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
    // The bounds count only as a pair: with a lower bound of 0 and a blank upper one, neither is
    // sent. Both are formula text, so their keys join the checked ones.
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
    // The direction is not formula text and run() does not check it, so it is limited here to
    // empty, +, - or +-. An empty one is left out of the request.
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
    // The language writes an equation with ==; a single = is read too.
    int length = 0;
    const int sign = equationSign(equation, &length);
    // Splits "x^2 == 4" into lhs "x^2" and rhs "4". The key list is replaced, not extended, so the
    // two sides are checked in place of the whole equation. With no usable sign, the text stays in
    // expr as a plain expression.
    if (sign >= 0) {
        r.fields.insert(QStringLiteral("lhs"), equation.left(sign).trimmed());
        r.fields.insert(QStringLiteral("rhs"), equation.mid(sign + length).trimmed());
        r.fields.insert(QStringLiteral("expr"), QString());
        r.expressionKeys = {QStringLiteral("lhs"), QStringLiteral("rhs")};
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
    // The trailing true is Request::raw: the answer is only trimmed, and refusals of the input
    // leave m_lastError unchanged.
    return run({fieldsOf("latex", expression), {QStringLiteral("expr")}, true});
}

QString SymbolicEngine::toPython(const QString& expression)
{
    return run({fieldsOf("python", expression), {QStringLiteral("expr")}, true});
}
