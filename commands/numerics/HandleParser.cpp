#include "commands/numerics/HandleParser.h"

#include "commands/numerics/HandleTranslator.h"
#include "core/CompactText.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "python/PythonLiteral.h"

#include <QMetaType>
#include <QCoreApplication>

namespace {

const QStringList& constants()
{
    static const QStringList names{"pi", "e", "Inf", "inf", "NaN", "nan", "eps"};
    return names;
}

// Longest operator first, so ".^" wins over ".".
const QStringList& operators()
{
    static const QStringList ops{".^", ".*", "./", "==", "~=", "!=", "<=", ">=", "&&", "||",
                                 "^",  "*",  "/",  "+",  "-",  "<",  ">",  "&",  "|",  "~", "!"};
    return ops;
}

// Binary operators by level, lowest precedence first.
const QList<QStringList>& levels()
{
    static const QList<QStringList> table{
        {"||", "|"}, {"&&", "&"}, {"==", "~=", "!=", "<", "<=", ">", ">="}, {"+", "-"},
        {"*", "/", ".*", "./"}};
    return table;
}

QString combine(const QString& op, const QString& a, const QString& b)
{
    if (op == QLatin1String("|") || op == QLatin1String("||"))
        return QStringLiteral("((%1 != 0) | (%2 != 0))").arg(a, b);
    if (op == QLatin1String("&") || op == QLatin1String("&&"))
        return QStringLiteral("((%1 != 0) & (%2 != 0))").arg(a, b);
    if (op == QLatin1String("*"))
        return QStringLiteral("_mtimes(%1, %2)").arg(a, b);
    QString py = op;
    if (op == QLatin1String(".*"))
        py = QStringLiteral("*");
    else if (op == QLatin1String("./"))
        py = QStringLiteral("/");
    else if (op == QLatin1String("~="))
        py = QStringLiteral("!=");
    return QStringLiteral("(%1 %2 %3)").arg(a, py, b);
}

bool isOperandEnd(HandleToken::Kind k)
{
    return k == HandleToken::Number || k == HandleToken::Name || k == HandleToken::Close ||
           k == HandleToken::CloseBracket;
}

} // namespace

HandleParser::HandleParser(const QStringList& params, const WorkspaceStore* store)
    : m_params(params), m_store(store)
{
}

bool HandleParser::parse(const QString& body, QString* python, QString* error)
{
    m_tokens.clear();
    m_pos = 0;
    m_bracketDepth = 0;
    m_error.clear();
    if (!tokenize(body)) {
        *error = m_error;
        return false;
    }
    const QString out = expression();
    if (m_error.isEmpty() && peek().kind != HandleToken::End)
        refuse(QCoreApplication::translate("HandleParser", "函数表达式含有不允许的内容: %1").arg(peek().text));
    if (!m_error.isEmpty()) {
        *error = m_error;
        return false;
    }
    *python = out;
    return true;
}

QString HandleParser::refuse(const QString& message)
{
    if (m_error.isEmpty())
        m_error = message;
    return QString();
}

bool HandleParser::tokenize(const QString& s)
{
    QList<QChar> stack;
    int i = 0;
    const int n = s.size();
    auto push = [this](HandleToken::Kind k, const QString& t) { m_tokens.push_back({k, t}); };
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            while (i < n && s.at(i).isSpace())
                ++i;
            if (!stack.isEmpty() && stack.last() == QLatin1Char('['))
                push(HandleToken::Space, QStringLiteral(" "));
            continue;
        }
        if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s.at(i + 1).isDigit())) {
            int j = i;
            while (j < n && (s.at(j).isDigit() || s.at(j) == QLatin1Char('.')))
                ++j;
            if (j < n && (s.at(j) == QLatin1Char('e') || s.at(j) == QLatin1Char('E'))) {
                int k = j + 1;
                if (k < n && (s.at(k) == QLatin1Char('+') || s.at(k) == QLatin1Char('-')))
                    ++k;
                if (k < n && s.at(k).isDigit()) {
                    j = k;
                    while (j < n && s.at(j).isDigit())
                        ++j;
                }
            }
            if (j < n && (s.at(j).isLetter() || s.at(j) == QLatin1Char('_'))) {
                m_error = QCoreApplication::translate("HandleParser", "函数表达式含有不允许的内容: %1").arg(s.mid(i, j - i + 1));
                return false;
            }
            push(HandleToken::Number, s.mid(i, j - i));
            i = j;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_')))
                ++j;
            push(HandleToken::Name, s.mid(i, j - i));
            i = j;
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            stack.push_back(c);
            push(c == QLatin1Char('(') ? HandleToken::Open : HandleToken::OpenBracket, QString(c));
            ++i;
            continue;
        }
        if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            const QChar open = c == QLatin1Char(')') ? QLatin1Char('(') : QLatin1Char('[');
            if (stack.isEmpty() || stack.last() != open) {
                m_error = QCoreApplication::translate("HandleParser", "函数表达式的括号不匹配");
                return false;
            }
            stack.pop_back();
            push(c == QLatin1Char(')') ? HandleToken::Close : HandleToken::CloseBracket, QString(c));
            ++i;
            continue;
        }
        if (c == QLatin1Char(',') || c == QLatin1Char(';')) {
            push(c == QLatin1Char(',') ? HandleToken::Comma : HandleToken::Semicolon, QString(c));
            ++i;
            continue;
        }
        if (c == QLatin1Char('\'') && !m_tokens.isEmpty() && isOperandEnd(m_tokens.last().kind)) {
            m_error = QCoreApplication::translate("HandleParser", "函数表达式不支持转置");
            return false;
        }
        bool matched = false;
        for (const QString& op : operators()) {
            if (s.mid(i, op.size()) == op) {
                push(HandleToken::Operator, op);
                i += op.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            m_error = QCoreApplication::translate("HandleParser", "函数表达式含有不允许的内容: %1").arg(s.mid(i, 12));
            return false;
        }
    }
    if (!stack.isEmpty()) {
        m_error = QCoreApplication::translate("HandleParser", "函数表达式的括号不匹配");
        return false;
    }
    push(HandleToken::End, QString());
    return true;
}

const HandleToken& HandleParser::peek(int ahead) const
{
    const int at = qMin(m_pos + ahead, static_cast<int>(m_tokens.size()) - 1);
    return m_tokens.at(at);
}

bool HandleParser::acceptSpaces()
{
    bool any = false;
    while (peek().kind == HandleToken::Space) {
        ++m_pos;
        any = true;
    }
    return any;
}

// Inside brackets a blank separates elements unless a binary operator
// follows it: "[1 - 2]" is one element, "[1 -2]" two.
bool HandleParser::spaceEndsElement() const
{
    if (peek().kind != HandleToken::Space)
        return false;
    int k = 0;
    while (peek(k).kind == HandleToken::Space)
        ++k;
    const HandleToken& next = peek(k);
    if (next.kind != HandleToken::Operator)
        return true;
    if (next.text == QLatin1String("~") || next.text == QLatin1String("!"))
        return true;
    if (next.text == QLatin1String("+") || next.text == QLatin1String("-"))
        return peek(k + 1).kind != HandleToken::Space;
    return false;
}

bool HandleParser::atOperator(const QStringList& ops, QString* op)
{
    if (peek().kind == HandleToken::Space) {
        if (spaceEndsElement())
            return false;
        int k = 0;
        while (peek(k).kind == HandleToken::Space)
            ++k;
        if (peek(k).kind != HandleToken::Operator || !ops.contains(peek(k).text))
            return false;
        acceptSpaces();
    }
    if (peek().kind != HandleToken::Operator || !ops.contains(peek().text))
        return false;
    *op = peek().text;
    ++m_pos;
    acceptSpaces();
    return true;
}

QString HandleParser::expression()
{
    return binaryLevel(0);
}

QString HandleParser::binaryLevel(int level)
{
    if (level >= levels().size())
        return unary();
    QString left = binaryLevel(level + 1);
    QString op;
    while (m_error.isEmpty() && atOperator(levels().at(level), &op)) {
        const QString right = binaryLevel(level + 1);
        left = combine(op, left, right);
    }
    return left;
}

QString HandleParser::unary()
{
    const HandleToken& t = peek();
    if (t.kind == HandleToken::Operator) {
        const QString op = t.text;
        if (op == QLatin1String("-") || op == QLatin1String("+") || op == QLatin1String("~") ||
            op == QLatin1String("!")) {
            ++m_pos;
            const QString operand = unary();
            if (op == QLatin1String("-"))
                return QStringLiteral("(-%1)").arg(operand);
            if (op == QLatin1String("+"))
                return operand;
            return QStringLiteral("(%1 == 0)").arg(operand);
        }
        return refuse(QCoreApplication::translate("HandleParser", "函数表达式含有不允许的内容: %1").arg(op));
    }
    return power();
}

QString HandleParser::power()
{
    QString left = primary();
    QString op;
    while (m_error.isEmpty() && atOperator({QStringLiteral("^"), QStringLiteral(".^")}, &op))
        left = QStringLiteral("(%1 ** %2)").arg(left, powerOperand());
    return left;
}

// The exponent of 2^-x: a signed operand without a power of its own.
QString HandleParser::powerOperand()
{
    const HandleToken& t = peek();
    if (t.kind == HandleToken::Operator && (t.text == QLatin1String("-") || t.text == QLatin1String("+"))) {
        const bool negative = t.text == QLatin1String("-");
        ++m_pos;
        const QString operand = powerOperand();
        return negative ? QStringLiteral("(-%1)").arg(operand) : operand;
    }
    return primary();
}

QString HandleParser::primary()
{
    if (!m_error.isEmpty())
        return QString();
    const HandleToken t = peek();
    switch (t.kind) {
    case HandleToken::Number: {
        ++m_pos;
        bool ok = false;
        const double v = t.text.toDouble(&ok);
        if (!ok)
            return refuse(QCoreApplication::translate("HandleParser", "函数表达式含有无效的数字: %1").arg(t.text));
        return PythonLiteral::number(v);
    }
    case HandleToken::Name:
        ++m_pos;
        return name(t.text);
    case HandleToken::Open: {
        ++m_pos;
        const QString inner = expression();
        if (peek().kind != HandleToken::Close)
            return refuse(QCoreApplication::translate("HandleParser", "函数表达式的括号不匹配"));
        ++m_pos;
        return QStringLiteral("(%1)").arg(inner);
    }
    case HandleToken::OpenBracket:
        ++m_pos;
        return matrix();
    case HandleToken::End:
        return refuse(QCoreApplication::translate("HandleParser", "函数表达式不完整"));
    default:
        return refuse(QCoreApplication::translate("HandleParser", "函数表达式含有不允许的内容: %1").arg(t.text));
    }
}

QString HandleParser::arguments(QStringList* list)
{
    ++m_pos; // "("
    if (peek().kind == HandleToken::Close) {
        ++m_pos;
        return QString();
    }
    while (m_error.isEmpty()) {
        list->append(expression());
        if (peek().kind == HandleToken::Comma) {
            ++m_pos;
            continue;
        }
        if (peek().kind == HandleToken::Close) {
            ++m_pos;
            break;
        }
        return refuse(QCoreApplication::translate("HandleParser", "函数表达式的括号不匹配"));
    }
    return list->join(QStringLiteral(", "));
}

QString HandleParser::name(const QString& id)
{
    const bool call = peek().kind == HandleToken::Open;
    if (m_params.contains(id)) {
        if (!call)
            return id;
        QStringList args;
        arguments(&args);
        if (args.size() != 1)
            return refuse(QCoreApplication::translate("HandleParser", "参数 %1 只能用一个下标取元素").arg(id));
        return QStringLiteral("_at(%1, %2)").arg(id, args.first());
    }
    if (HandleTranslator::functions().contains(id)) {
        if (!call)
            return refuse(QCoreApplication::translate("HandleParser", "函数 %1 需要参数").arg(id));
        QStringList args;
        const QString joined = arguments(&args);
        return QStringLiteral("%1(%2)").arg(id, joined);
    }
    if (constants().contains(id) && !call)
        return id;
    bool found = false;
    const QString value = workspaceValue(id, &found);
    if (found && !call)
        return value;
    return refuse(QCoreApplication::translate("HandleParser", "函数表达式中不允许的名称: %1").arg(id));
}

QString HandleParser::workspaceValue(const QString& id, bool* found)
{
    *found = false;
    if (!m_store || !m_store->hasVariable(id))
        return QString();
    const QVariant data = m_store->getVariable(id).data;
    NVRMatrixDouble m;
    if (VariantValues::toMatrix(data, &m)) {
        QStringList rows;
        for (int r = 0; r < m.rows(); ++r) {
            QStringList row;
            for (int c = 0; c < m.cols(); ++c)
                row << PythonLiteral::number(m(r, c));
            rows << QStringLiteral("_row(%1)").arg(row.join(QStringLiteral(", ")));
        }
        *found = true;
        if (rows.isEmpty())
            return QStringLiteral("_row()");
        return rows.size() == 1 ? rows.first() : QStringLiteral("_rows(%1)").arg(rows.join(QStringLiteral(", ")));
    }
    if (CompactText::isText(data))
        return QString();
    if (const std::optional<double> v = VariantValues::toDouble(data)) {
        *found = true;
        return PythonLiteral::number(*v);
    }
    return QString();
}

QString HandleParser::matrix()
{
    ++m_bracketDepth;
    QStringList rows;
    QStringList row;
    auto endRow = [&] {
        if (!row.isEmpty())
            rows << QStringLiteral("_row(%1)").arg(row.join(QStringLiteral(", ")));
        row.clear();
    };
    acceptSpaces();
    while (m_error.isEmpty()) {
        const HandleToken::Kind k = peek().kind;
        if (k == HandleToken::CloseBracket) {
            ++m_pos;
            break;
        }
        if (k == HandleToken::Semicolon) {
            ++m_pos;
            endRow();
            acceptSpaces();
            continue;
        }
        if (k == HandleToken::Comma) {
            ++m_pos;
            acceptSpaces();
            continue;
        }
        if (k == HandleToken::End)
            return refuse(QCoreApplication::translate("HandleParser", "函数表达式的括号不匹配"));
        row << expression();
        acceptSpaces();
    }
    endRow();
    --m_bracketDepth;
    if (rows.isEmpty())
        return QStringLiteral("_row()");
    return rows.size() == 1 ? rows.first() : QStringLiteral("_rows(%1)").arg(rows.join(QStringLiteral(", ")));
}
