/*
 * Turns the syntax tree of a handle body into a Python expression in two passes. parse first lets
 * foreign search the subtree for nodes the grammar has no place for, then write recurses through
 * it and builds the text from the leaves up. Names are resolved against parameters, constants, the
 * function list and the workspace. The first refusal stays in m_error, which write checks at each
 * node, so parse has to clear it before the recursion and test it afterwards.
 */
#include "commands/numerics/HandleParser.h"

#include "commands/numerics/HandleTranslator.h"
#include "core/CompactText.h"
#include "core/NVRMatrixDouble.h"
#include "core/SyntaxLexer.h"
#include "core/SyntaxTree.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "python/PythonLiteral.h"

#include <QMetaType>
#include <QCoreApplication>

namespace {

using Op = SyntaxLexer::Op;

const QStringList& constants()
{
    // These go into the Python text under the same spelling, so whatever evaluates the expression
    // has to define each one, both spellings of Inf and NaN included.
    static const QStringList names{"pi", "e", "Inf", "inf", "NaN", "nan", "eps"};
    return names;
}

// An operator let in here also needs its own handling in binary, unary or pythonOperator, because
// pythonOperator answers >= for whatever it has no case for.
bool isKnownOperator(Op op)
{
    switch (op) {
    case Op::Plus: case Op::Minus: case Op::Times: case Op::Divide: case Op::ElementTimes:
    case Op::ElementDivide: case Op::Power: case Op::ElementPower: case Op::Equal: case Op::NotEqual:
    case Op::Less: case Op::LessEqual: case Op::Greater: case Op::GreaterEqual: case Op::And: case Op::Or:
    case Op::AndAnd: case Op::OrOr: case Op::Not:
        return true;
    default:
        return false;
    }
}

// The Python comparison or arithmetic operator of an operator the handle may use.
QString pythonOperator(Op op)
{
    switch (op) {
    case Op::Plus: return QStringLiteral("+");
    case Op::Minus: return QStringLiteral("-");
    case Op::ElementTimes: return QStringLiteral("*");
    case Op::Divide:
    case Op::ElementDivide: return QStringLiteral("/");
    case Op::Equal: return QStringLiteral("==");
    case Op::NotEqual: return QStringLiteral("!=");
    case Op::Less: return QStringLiteral("<");
    case Op::LessEqual: return QStringLiteral("<=");
    case Op::Greater: return QStringLiteral(">");
    default: return QStringLiteral(">=");
    }
}

QString notAllowed(QStringView what)
{
    return QCoreApplication::translate("HandleParser", "函数表达式含有不允许的内容: %1").arg(what.toString());
}

} // namespace

HandleParser::HandleParser(const QStringList& params, const WorkspaceStore* store)
    : m_params(params), m_store(store)
{
}

// On failure only *error is set and *python keeps what it held; on success it is the other way
// round. With parameters x and y, x.^y+x becomes ((x ** y) + x).
bool HandleParser::parse(const SyntaxTree& tree, int body, QString* python, QString* error)
{
    m_tree = &tree;
    m_error.clear();
    // Searched before anything is written, because write would report the first node it trips over
    // in its own order, not the first one typed.
    const int outside = foreign(body);
    if (outside >= 0) {
        *error = foreignMessage(outside);
        return false;
    }
    const QString out = write(body);
    if (!m_error.isEmpty()) {
        *error = m_error;
        return false;
    }
    *python = out;
    return true;
}

QString HandleParser::refuse(const QString& message)
{
    // The first message wins. A later one can still arrive while the recursion unwinds, such as
    // the subscript count check in call after a subscript was itself refused.
    if (m_error.isEmpty())
        m_error = message;
    return QString();
}

// The first node typed (by its place in the text) that the grammar has no
// place for: a text, a transpose, a field, a range, an imaginary number,
// an operator outside the list; -1 when there is none.
int HandleParser::foreign(int node) const
{
    const SyntaxNode& n = m_tree->node(node);
    bool outside = false;
    switch (n.kind) {
    case SyntaxKind::Number: {
        const QStringView t = m_tree->text(node);
        outside = t.endsWith(u'i') || t.endsWith(u'j');
        break;
    }
    case SyntaxKind::Name:
    case SyntaxKind::Group:
    case SyntaxKind::Index:
    case SyntaxKind::Matrix:
    case SyntaxKind::Row:
        break;
    case SyntaxKind::Binary:
    case SyntaxKind::Unary:
        outside = !isKnownOperator(SyntaxLexer::operatorOf(m_tree->text(node)));
        break;
    default:
        outside = true;
        break;
    }
    // Children are searched even when this node is foreign itself, since one of them may start
    // earlier in the text. At equal offsets the strict comparison keeps the outer node.
    int first = outside ? node : -1;
    for (int c = n.first; c >= 0; c = m_tree->node(c).next) {
        const int inner = foreign(c);
        if (inner >= 0 && (first < 0 || m_tree->node(inner).range.offset < m_tree->node(first).range.offset))
            first = inner;
    }
    return first;
}

QString HandleParser::foreignMessage(int node) const
{
    const SyntaxNode& n = m_tree->node(node);
    if (n.kind == SyntaxKind::Postfix)
        return QCoreApplication::translate("HandleParser", "函数表达式不支持转置");
    if (n.kind == SyntaxKind::Binary || n.kind == SyntaxKind::Unary)
        return notAllowed(m_tree->text(node));
    // What was typed from there on, as far as a message quotes it.
    return notAllowed(QStringView(m_tree->source()).mid(n.range.offset, 12));
}

QString HandleParser::write(int node)
{
    if (!m_error.isEmpty())
        return QString();
    const SyntaxNode& n = m_tree->node(node);
    switch (n.kind) {
    case SyntaxKind::Number: {
        bool ok = false;
        const double v = m_tree->text(node).toDouble(&ok);
        if (!ok)
            return refuse(QCoreApplication::translate("HandleParser", "函数表达式含有无效的数字: %1")
                              .arg(m_tree->text(node).toString()));
        return PythonLiteral::number(v);
    }
    case SyntaxKind::Name: return name(node);
    case SyntaxKind::Index: return call(node);
    case SyntaxKind::Group: return QStringLiteral("(%1)").arg(write(n.first));
    case SyntaxKind::Binary: return binary(node);
    case SyntaxKind::Unary: return unary(node);
    case SyntaxKind::Matrix: return matrix(node);
    // matrix walks its rows itself, so a Row has no case here and would be refused.
    default: return refuse(foreignMessage(node));
    }
}

QString HandleParser::binary(int node)
{
    const Op op = SyntaxLexer::operatorOf(m_tree->text(node));
    const QString a = write(m_tree->node(node).first);
    const QString b = write(m_tree->node(node).last);
    switch (op) {
    case Op::Power:
    case Op::ElementPower: return QStringLiteral("(%1 ** %2)").arg(a, b);
    case Op::Or:
    // Operands are compared with 0 first because Python's | and & work on the bits of integers: 1
    // & 2 is 0, while (1 != 0) & (2 != 0) is true. The double forms are written the same way, so
    // both sides are evaluated.
    case Op::OrOr: return QStringLiteral("((%1 != 0) | (%2 != 0))").arg(a, b);
    case Op::And:
    case Op::AndAnd: return QStringLiteral("((%1 != 0) & (%2 != 0))").arg(a, b);
    // x*y becomes _mtimes(x, y), while x.*y falls through to (x * y). Division makes no such
    // split.
    case Op::Times: return QStringLiteral("_mtimes(%1, %2)").arg(a, b);
    default: return QStringLiteral("(%1 %2 %3)").arg(a, pythonOperator(op), b);
    }
}

QString HandleParser::unary(int node)
{
    const Op op = SyntaxLexer::operatorOf(m_tree->text(node));
    const QString operand = write(m_tree->node(node).first);
    if (op == Op::Minus)
        return QStringLiteral("(-%1)").arg(operand);
    if (op == Op::Plus)
        return operand;
    // What remains after minus and plus is Not, since foreign stopped the operators outside the
    // list. An operand of 0 gives true, 5 gives false.
    return QStringLiteral("(%1 == 0)").arg(operand);
}

QString HandleParser::name(int node)
{
    const QString id = m_tree->text(node).toString();
    // Parameters and constants come before the workspace, so a variable named e or pi does not
    // replace the constant.
    if (m_params.contains(id) || constants().contains(id))
        return id;
    if (HandleTranslator::functions().contains(id))
        return refuse(QCoreApplication::translate("HandleParser", "函数 %1 需要参数").arg(id));
    bool found = false;
    const QString value = workspaceValue(id, &found);
    if (found)
        return value;
    return refuse(QCoreApplication::translate("HandleParser", "函数表达式中不允许的名称: %1").arg(id));
}

// x(2) takes one element of a parameter; sin(x) calls a math function.
QString HandleParser::call(int node)
{
    const int callee = m_tree->node(node).first;
    if (m_tree->node(callee).kind != SyntaxKind::Name)
        return refuse(notAllowed(m_tree->typed(node).left(12)));
    const QString id = m_tree->text(callee).toString();
    QStringList args;
    if (m_params.contains(id)) {
        // The subscripts are written first because the count comes from the filled list. x(y)
        // becomes _at(x, y); x() and x(1, 2) are refused.
        arguments(node, &args);
        if (args.size() != 1)
            return refuse(QCoreApplication::translate("HandleParser", "参数 %1 只能用一个下标取元素").arg(id));
        return QStringLiteral("_at(%1, %2)").arg(id, args.first());
    }
    if (HandleTranslator::functions().contains(id))
        return QStringLiteral("%1(%2)").arg(id, arguments(node, &args));
    // A workspace variable with a subscript ends here too: it can be named whole but not indexed.
    return refuse(QCoreApplication::translate("HandleParser", "函数表达式中不允许的名称: %1").arg(id));
}

QString HandleParser::arguments(int call, QStringList* list)
{
    // The callee is the node's first child, so the arguments begin at its next sibling.
    for (int a = m_tree->node(m_tree->node(call).first).next; a >= 0; a = m_tree->node(a).next)
        list->append(write(a));
    return list->join(QStringLiteral(", "));
}

// The numbers are copied into the text now, so a later change of the variable does not reach the
// expression. Data that is no number leaves *found false, and name then refuses the id.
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
        // A single row stays a bare _row(...); a 2 by 2 matrix becomes _rows(_row(a, b), _row(c,
        // d)).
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

QString HandleParser::matrix(int node)
{
    QStringList rows;
    for (int r = m_tree->node(node).first; r >= 0; r = m_tree->node(r).next) {
        QStringList row;
        for (int e = m_tree->node(r).first; e >= 0; e = m_tree->node(e).next)
            row << write(e);
        // A row without elements adds nothing, so a matrix of empty rows ends as a single _row().
        if (!row.isEmpty())
            rows << QStringLiteral("_row(%1)").arg(row.join(QStringLiteral(", ")));
    }
    if (rows.isEmpty())
        return QStringLiteral("_row()");
    return rows.size() == 1 ? rows.first() : QStringLiteral("_rows(%1)").arg(rows.join(QStringLiteral(", ")));
}
