#include "core/LoopCompiler.h"

#include "core/CompiledHandleBody.h"
#include "core/SyntaxNames.h"
#include "core/LoopBlockCompiler.h"
#include "core/LoopShapeCalls.h"
#include "core/LoopSyntax.h"
#include "core/SyntaxReader.h"

#include <QHash>

#include <algorithm>

using Op = LoopProgram::Op;

namespace {

// Nesting of parentheses and prefixes a compiled expression may have; deeper
// texts go the general way, which reports its own limit.
constexpr int kMaxDepth = 64;

}  // namespace

std::shared_ptr<const LoopProgram> LoopCompiler::compile(const QStringList& statements, bool fields)
{
    auto program = std::make_shared<LoopProgram>();
    LoopCompiler compiler(*program);
    compiler.m_fields = fields;
    for (const QString& s : statements) {
        if (!compiler.statement(s))
            return nullptr;
    }
    if (program->isEmpty() || !compiler.checkNames())
        return nullptr;
    program->seal();
    return program;
}

std::shared_ptr<const LoopProgram> LoopCompiler::compile(const QList<TypedBlock>& body, const QString& condition,
                                                         const QString& held, QString* refused,
                                                         const SyntaxTree* tree, int node)
{
    auto program = std::make_shared<LoopProgram>();
    LoopCompiler compiler(*program);
    compiler.m_fields = true;
    compiler.m_notesWrites = true;
    LoopBlockCompiler blocks(compiler, *program);
    if (!blocks.body(body, condition, held, tree, node)) {
        *refused = blocks.refused();
        return nullptr;
    }
    if (program->isEmpty() || !compiler.checkNames()) {
        *refused = program->isEmpty() ? QStringLiteral("(an empty body)")
                                      : QStringLiteral("(a name both called and assigned)");
        return nullptr;
    }
    program->seal();
    refused->clear();
    return program;
}

std::shared_ptr<const LoopProgram> LoopCompiler::compileAlone(const SyntaxTree& tree, int node)
{
    auto program = std::make_shared<LoopProgram>();
    LoopCompiler compiler(*program);
    compiler.m_fields = true;
    if (!compiler.statement(tree, node) || program->isEmpty() || !compiler.checkNames())
        return nullptr;
    program->seal();
    return program;
}

int LoopCompiler::expression(const SyntaxTree& tree, int node)
{
    m_tree = &tree;
    return expressionAt(node);
}

int LoopCompiler::assignedScalar(const QString& name)
{
    const int slot = LoopProgram::isFieldName(name) ? -1 : m_program.slotFor(name, false);
    if (slot < 0 || SyntaxNames::isReserved(name) || !m_program.markScalarKind(slot, false))
        return -1;
    m_program.markAssigned(slot, false);
    return slot;
}

bool LoopCompiler::checkNames() const
{
    const LoopProgram& p = m_program;
    const auto named = [](const std::vector<LoopProgram::Name>& names, const QString& name, bool assigned) {
        return std::any_of(names.begin(), names.end(), [&](const LoopProgram::Name& n) {
            return n.name == name && (n.assigned || !assigned);
        });
    };
    // A name both called and used as a variable means one or the other pass
    // by pass: the general way decides.
    for (const QString& name : p.calledNames()) {
        if (named(p.scalarNames(), name, false) || named(p.matrixNames(), name, false)
            || named(p.valueNames(), name, false))
            return false;
    }
    // A handle reads its names from the workspace, which compiled passes
    // change only at the end.
    for (const QString& name : p.handleNames()) {
        if (named(p.scalarNames(), name, false) || named(p.matrixNames(), name, false)
            || named(p.valueNames(), name, false))
            return false;
    }
    // A call answered from a variable's shape or class is asked once: the
    // body may change neither the variable nor a field of it.
    for (const QString& name : p.fixedNames()) {
        if (named(p.scalarNames(), name, true) || named(p.matrixNames(), name, true)
            || named(p.valueNames(), name, true) || p.calledNames().contains(name))
            return false;
        for (const std::vector<LoopProgram::Name>* names : {&p.scalarNames(), &p.matrixNames()}) {
            for (const LoopProgram::Name& n : *names) {
                if (n.assigned && LoopProgram::isFieldName(n.name) && LoopProgram::variableOf(n.name) == name)
                    return false;
            }
        }
    }
    // A question about a name the body assigns has an answer that changes
    // within the pass; the compiled pass stores only at the end.
    for (const QString& name : p.queriedNames()) {
        if (named(p.scalarNames(), name, true) || named(p.matrixNames(), name, true)
            || named(p.valueNames(), name, true))
            return false;
    }
    return checkFields();
}

// A field's struct is bound field by field: the body may not also use it
// whole (as a scalar, a matrix, a value, a call), nor may a handle or a
// question read it.
bool LoopCompiler::checkFields() const
{
    const LoopProgram& p = m_program;
    const QStringList handles = p.handleNames();
    const QStringList queried = p.queriedNames();
    const auto usedWhole = [&](const QString& variable) {
        return p.scalarSlot(variable) >= 0 || p.matrixSlot(variable) >= 0 || p.calledNames().contains(variable)
            || handles.contains(variable) || queried.contains(variable)
            || std::any_of(p.valueNames().begin(), p.valueNames().end(),
                           [&](const LoopProgram::Name& v) { return v.name == variable; });
    };
    for (const std::vector<LoopProgram::Name>* names : {&p.scalarNames(), &p.matrixNames()}) {
        for (const LoopProgram::Name& n : *names) {
            if (LoopProgram::isFieldName(n.name) && usedWhole(LoopProgram::variableOf(n.name)))
                return false;
        }
    }
    return true;
}

namespace {

// Operators whose result is a logical value.
bool givesLogical(LoopProgram::Op op)
{
    using Op = LoopProgram::Op;
    switch (op) {
    case Op::Not: case Op::Less: case Op::LessEqual: case Op::Greater: case Op::GreaterEqual:
    case Op::Equal: case Op::NotEqual: case Op::And: case Op::Or: case Op::AndThen: case Op::OrElse:
    case Op::Truth:
        return true;
    default:
        return false;
    }
}

} // namespace

bool LoopCompiler::statement(const QString& text)
{
    const SyntaxReading reading = SyntaxReader::readScript(text);
    if (!reading.ok())
        return false;
    const SyntaxTree& tree = reading.tree;
    const SyntaxNode& list = tree.node(tree.root());
    if (list.count != 1)
        return false;
    // Nothing follows the statement: no separator, no comment.
    const SyntaxNode& s = tree.node(list.first);
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return !s.suppressed && s.range.offset + s.range.length == end && statement(tree, list.first);
}

bool LoopCompiler::statement(const SyntaxTree& tree, int node)
{
    m_tree = &tree;
    const SyntaxNode& s = tree.node(node);
    if (s.kind != SyntaxKind::Assignment)
        return false;
    const bool matrix = tree.node(s.first).kind == SyntaxKind::Index;
    const QString target = LoopSyntax::nameOf(tree, matrix ? tree.node(s.first).first : s.first);
    return !target.isEmpty() && assign(target, matrix, matrix ? s.first : -1, s.last, false);
}

bool LoopCompiler::heldStatement(const QString& target, const SyntaxTree& tree, int expression)
{
    m_tree = &tree;
    return assign(target, false, -1, expression, true);
}

// `target = value`, or `target(index) = value` for a matrix's element;
// `grouped`: the value stands in parentheses.
bool LoopCompiler::assign(const QString& target, bool matrix, int index, int value, bool grouped)
{
    const bool field = LoopProgram::isFieldName(target);
    if (SyntaxNames::isReserved(target) || (field && !m_fields))
        return false;
    LoopProgram::Statement s;
    if (matrix) {
        s.target = m_program.slotFor(target, true);
        if (s.target < 0 || !subscripts(s.target, index, &s.row, &s.column))
            return false;
        m_program.markRead(s.target, true);
    }
    // A literal of scalars, or a call answered from a variable's shape or
    // class whose answer is no scalar, is the whole right side.
    if (!matrix && !grouped && m_fields) {
        if (m_tree->node(value).kind == SyntaxKind::Matrix)
            return !field && literalStatement(target, value);
        LoopProgram::FixedCall fixed;
        if (m_tree->node(value).kind == SyntaxKind::Index
            && shapeCall(value, &fixed) == LoopShapeCalls::Answer::Value)
            return !field && fixedValueStatement(target, fixed);
    }
    // A value that starts with a call of a built-in whose value is no real
    // scalar is that call alone.
    const int call = matrix || grouped ? -1 : LoopSyntax::leadingCall(*m_tree, value);
    if (call >= 0) {
        LoopFunctions::Function f;
        if (LoopFunctions::find(m_tree->text(m_tree->node(call).first).toString(), &f) && f.value)
            return !field && call == value && valueStatement(target, call);
    }
    if (grouped) {
        // The operand the parentheses make.
        if (++m_depth > kMaxDepth)
            return false;
        s.expression = group(value);
        --m_depth;
    } else {
        s.expression = expressionAt(value);
    }
    if (s.expression < 0)
        return false;
    // A comparison or logical result is a logical value: its 0/1 lives in
    // the scalar slot and goes back as logical. A name given both kinds
    // runs the general way, which knows the kind of each pass's value.
    // A field keeps the double it was bound with.
    const bool logical = givesLogical(m_program.opOf(s.expression));
    if (!matrix) {
        s.target = m_program.slotFor(target, false);
        if (s.target < 0 || (field && logical))
            return false;
    }
    // A scalar or an element taken whole keeps its class, which the binder
    // learns from the workspace.
    const bool sourced = m_program.markSource(s.target, matrix, s.expression);
    if (matrix && !sourced)
        m_program.markMatrixKind(s.target, logical);
    if (!matrix && !sourced && !m_program.markScalarKind(s.target, logical))
        return false;
    m_program.markAssigned(s.target, matrix);
    if (!matrix)
        m_defined.insert(s.target);
    m_program.addStatement(s);
    if (!matrix && !field && m_notesWrites && (logical || sourced))
        noteWritten(s.target);
    return true;
}

void LoopCompiler::noteWritten(int slot)
{
    LoopProgram::Node one;
    one.op = Op::Constant;
    one.value = 1.0;
    LoopProgram::Statement s;
    s.target = m_program.writtenSlot(slot);
    s.expression = m_program.addNode(one);
    m_program.addStatement(s);
}

// `target = f(numbers)` of a built-in whose value is no real scalar: the
// whole statement is the call.
bool LoopCompiler::valueStatement(const QString& target, int call)
{
    const QString name = m_tree->text(m_tree->node(call).first).toString();
    LoopFunctions::Function f;
    LoopFunctions::find(name, &f);
    std::vector<int> args;
    if (!arguments(m_tree->child(call, 1), &args))
        return false;
    const int count = static_cast<int>(args.size());
    const int slot = m_program.valueSlotFor(target);
    if (count < f.valueLeast || count > f.valueMost || slot < 0)
        return false;
    m_program.addValueStatement(slot, m_program.addFunction(name, f), m_program.addArguments(args), count);
    return true;
}

int LoopCompiler::binary(Op op, int a, int b)
{
    if (a < 0 || b < 0)
        return -1;
    LoopProgram::Node n;
    n.op = op;
    n.a = a;
    n.b = b;
    return m_program.addNode(n);
}

int LoopCompiler::unary(Op op, int a)
{
    if (a < 0)
        return -1;
    LoopProgram::Node n;
    n.op = op;
    n.a = a;
    return m_program.addNode(n);
}

bool LoopCompiler::isPower(QStringView op)
{
    return op == u"^" || op == u".^";
}

// The binary operators, left operand first; && and || leave their right
// side unevaluated once the left decides. Below them come the prefixed
// operands.
int LoopCompiler::expressionAt(int node)
{
    const SyntaxNode& n = m_tree->node(node);
    if (n.kind != SyntaxKind::Binary || isPower(m_tree->text(node)))
        return signedOperand(node, false);
    const QStringView op = m_tree->text(node);
    const Op code = op == u"||" ? Op::OrElse : op == u"&&" ? Op::AndThen : operatorCode(op);
    if (code == Op::Constant)
        return -1;
    const int left = expressionAt(n.first);
    return left < 0 ? -1 : binary(code, left, expressionAt(n.last));
}

Op LoopCompiler::operatorCode(QStringView op)
{
    static const QHash<QString, Op> codes = {
        {QStringLiteral("|"), Op::Or},            {QStringLiteral("&"), Op::And},
        {QStringLiteral("=="), Op::Equal},        {QStringLiteral("~="), Op::NotEqual},
        {QStringLiteral("!="), Op::NotEqual},     {QStringLiteral("<="), Op::LessEqual},
        {QStringLiteral(">="), Op::GreaterEqual}, {QStringLiteral("<"), Op::Less},
        {QStringLiteral(">"), Op::Greater},       {QStringLiteral("+"), Op::Add},
        {QStringLiteral("-"), Op::Subtract},      {QStringLiteral(".*"), Op::Multiply},
        {QStringLiteral("*"), Op::Multiply},      {QStringLiteral("./"), Op::Divide},
        {QStringLiteral("/"), Op::Divide},        {QStringLiteral(".\\"), Op::LeftDivide},
        {QStringLiteral("\\"), Op::LeftDivide}};
    return codes.value(op.toString(), Op::Constant);
}

// Signs before an operand; an exponent may carry its own: 2^-1. A sign or
// negation binds looser than a power: -2^2 is -(2^2).
int LoopCompiler::signedOperand(int node, bool exponent)
{
    if (++m_depth > kMaxDepth)
        return -1;
    int result;
    if (m_tree->node(node).kind == SyntaxKind::Unary) {
        const QStringView op = m_tree->text(node);
        const int operand = signedOperand(m_tree->node(node).first, exponent);
        result = op == u"+" ? operand
            : op == u"-"    ? unary(Op::Negate, operand)
                            : unary(Op::Not, operand);
    } else {
        result = exponent ? primary(node) : power(node);
    }
    --m_depth;
    return result;
}

int LoopCompiler::power(int node)
{
    const SyntaxNode& n = m_tree->node(node);
    if (n.kind != SyntaxKind::Binary || !isPower(m_tree->text(node)))
        return primary(node);
    const int left = power(n.first);
    return left < 0 ? -1 : binary(Op::Power, left, signedOperand(n.last, true));
}

// Numbers, names, elements, calls and parentheses; a transpose, a range,
// a literal and all else are left to the general evaluator.
int LoopCompiler::primary(int node)
{
    const SyntaxNode& n = m_tree->node(node);
    switch (n.kind) {
    case SyntaxKind::Number: {
        LoopProgram::Node c;
        c.op = Op::Constant;
        if (!LoopSyntax::numberValue(*m_tree, node, &c.value))
            return -1;
        return m_program.addNode(c);
    }
    case SyntaxKind::Name:
    case SyntaxKind::Field: {
        const QString name = LoopSyntax::nameOf(*m_tree, node);
        return name.isEmpty() ? -1 : nameReference(name, -1);
    }
    case SyntaxKind::Index: {
        const QString name = LoopSyntax::nameOf(*m_tree, n.first);
        return name.isEmpty() ? -1 : nameReference(name, node);
    }
    case SyntaxKind::End:
        return nameReference(QStringLiteral("end"), -1);
    case SyntaxKind::Group:
        return group(n.first);
    default:
        return -1;
    }
}

int LoopCompiler::group(int node)
{
    if (++m_depth > kMaxDepth)
        return -1;
    const int result = expressionAt(node);
    --m_depth;
    return result;
}

// A name read, or (`index`, its Index node) called or indexed.
int LoopCompiler::nameReference(const QString& name, int index)
{
    LoopProgram::Node n;
    if (name == QLatin1String("end")) {
        // Inside a call's arguments `end` is left to the general way.
        if (m_end.empty() || m_end.back().slot < 0)
            return -1;
        const EndContext& c = m_end.back();
        n.op = Op::EndIndex;
        n.slot = c.slot;
        n.dimension = c.count == 1 ? -1 : c.position;
        return m_program.addNode(n);
    }
    if (SyntaxNames::isReserved(name))
        return -1;
    // A field read is a scalar, a field indexed a matrix (the binder leaves
    // a handle held in a field to the general way).
    const bool field = LoopProgram::isFieldName(name);
    if (field && !m_fields)
        return -1;
    if ((name == QLatin1String("true") || name == QLatin1String("false")) && index < 0) {
        // A logical constant, unless a variable has the name (the binder
        // refuses a called name that is a variable).
        m_program.addFunction(name, LoopFunctions::Function());
        n.op = Op::Constant;
        n.value = name == QLatin1String("true") ? 1.0 : 0.0;
        return unary(Op::Truth, m_program.addNode(n));
    }
    if (index < 0) {
        n.op = Op::Scalar;
        n.slot = m_program.slotFor(name, false);
        if (n.slot < 0)
            return -1;
        if (m_defined.count(n.slot) == 0)
            m_program.markRead(n.slot, false);
        return m_program.addNode(n);
    }
    const int after = m_tree->node(index).count - 2;
    if (!field && m_fields
        && (LoopShapeCalls::answerOf(name, after) != LoopShapeCalls::Answer::None
            || LoopShapeCalls::answerOf(name, 0, after) != LoopShapeCalls::Answer::None))
        return fixedCall(index);
    LoopFunctions::Function function;
    if (!field && LoopFunctions::find(name, &function))
        return functionCall(name, function, index);
    n.op = Op::Element;
    n.slot = m_program.slotFor(name, true);
    if (n.slot < 0 || !subscripts(n.slot, index, &n.a, &n.b))
        return -1;
    m_program.markRead(n.slot, true);
    return m_program.addNode(n);
}

// A call: as many scalar expressions as the function takes, or the literal
// texts of a question about names, or a handle written in place.
int LoopCompiler::functionCall(const QString& name, const LoopFunctions::Function& function, int index)
{
    const int first = m_tree->child(index, 1);
    if (first >= 0 && m_tree->node(first).kind == SyntaxKind::Text)
        return question(name, function, first);
    if (first >= 0 && m_tree->node(first).kind == SyntaxKind::AnonymousHandle)
        return solverCall(name, function, first);
    std::vector<int> args;
    if (!arguments(first, &args))
        return -1;
    const int count = static_cast<int>(args.size());
    LoopProgram::Node n;
    n.op = Op::Call;
    if (count == 1 && function.one) {
        n.a = args[0];
    } else if (count == 2 && function.two) {
        n.a = args[0];
        n.b = args[1];
    } else if (function.many && count >= function.manyLeast && count <= function.manyMost) {
        n.op = Op::CallMany;
        n.a = m_program.addArguments(args);
        n.b = count;
    } else {
        return -1;
    }
    n.slot = m_program.addFunction(name, function);
    return m_program.addNode(n);
}

// The scalar expressions from argument `first` on; at least one.
bool LoopCompiler::arguments(int first, std::vector<int>* out)
{
    if (++m_depth > kMaxDepth)
        return false;
    m_end.push_back({-1, 0, 0});
    bool ok = first >= 0;
    for (int k = first; ok && k >= 0; k = m_tree->node(k).next) {
        const int a = expressionAt(k);
        ok = a >= 0 && out->size() < static_cast<size_t>(LoopFunctions::kMostArguments);
        if (ok)
            out->push_back(a);
    }
    m_end.pop_back();
    --m_depth;
    return ok;
}

// The handle, then real scalars or one row of literal numbers, last.
int LoopCompiler::solverCall(const QString& name, const LoopFunctions::Function& function, int handle)
{
    QStringList parameters;
    QString text;
    const int rest = m_tree->node(handle).next;
    if (!LoopSyntax::handleInPlace(*m_tree, handle, &parameters, &text) || !function.solve || rest < 0)
        return -1;
    const std::shared_ptr<const CompiledHandleBody> body = CompiledHandleBody::of(parameters, text);
    if (!body)
        return -1;
    std::vector<int> args;
    if (m_tree->node(rest).kind == SyntaxKind::Matrix) {
        std::vector<double> row;
        if (m_tree->node(rest).next >= 0 || !LoopSyntax::numberRow(*m_tree, rest, &row)
            || row.size() > static_cast<size_t>(LoopFunctions::kMostArguments))
            return -1;
        for (double v : row) {
            LoopProgram::Node n;
            n.op = Op::Constant;
            n.value = v;
            args.push_back(m_program.addNode(n));
        }
    } else if (!arguments(rest, &args)) {
        return -1;
    }
    const int count = static_cast<int>(args.size());
    if (count < function.solveLeast || count > function.solveMost)
        return -1;
    LoopProgram::Node n;
    n.op = Op::Solve;
    n.slot = m_program.addSolve(m_program.addFunction(name, function), body, m_program.addArguments(args), count);
    return m_program.addNode(n);
}

// Texts that are plain names (exist('x'), exist('x', 'var')), each a literal.
int LoopCompiler::question(const QString& name, const LoopFunctions::Function& function, int first)
{
    QStringList texts;
    for (int k = first; k >= 0; k = m_tree->node(k).next) {
        const QString text = LoopSyntax::quotedName(*m_tree, k);
        if (text.isEmpty())
            return -1;
        texts << text;
    }
    const int count = static_cast<int>(texts.size());
    if (!function.query || count < function.queryLeast || count > function.queryMost)
        return -1;
    LoopProgram::Node n;
    n.op = Op::Query;
    n.slot = m_program.addQuery(m_program.addFunction(name, function), texts);
    return m_program.addNode(n);
}

// One or two subscripts of the Index node `index`.
bool LoopCompiler::subscripts(int slot, int index, int* row, int* column)
{
    const int count = m_tree->node(index).count - 1;
    if (count > 2 || ++m_depth > kMaxDepth)
        return false;
    const int first = m_tree->child(index, 1);
    m_end.push_back({slot, 0, count});
    *row = first >= 0 ? expressionAt(first) : -1;
    *column = -1;
    if (*row >= 0 && count == 2) {
        m_end.back().position = 1;
        *column = expressionAt(m_tree->node(first).next);
    }
    m_end.pop_back();
    --m_depth;
    return *row >= 0 && (count == 1 || *column >= 0);
}

// `f(name)` or `f(name, number)` of the calls answered from a variable's
// shape or class: what the call answers, and the call as the binder asks it.
LoopShapeCalls::Answer LoopCompiler::shapeCall(int index, LoopProgram::FixedCall* out)
{
    const SyntaxTree& t = *m_tree;
    const QString function = LoopSyntax::nameOf(t, t.node(index).first);
    const int argument = t.child(index, 1);
    if (function.isEmpty() || argument < 0)
        return LoopShapeCalls::Answer::None;
    // Literals alone, or a variable and literals after it.
    const bool literalsAlone = t.node(argument).kind != SyntaxKind::Name
                               && LoopShapeCalls::literalsAnswer(function, 0) != LoopShapeCalls::Answer::None;
    if (t.node(argument).kind != SyntaxKind::Name && !literalsAlone)
        return LoopShapeCalls::Answer::None;
    const QString name = literalsAlone ? QString() : LoopSyntax::nameOf(t, argument);
    if (!literalsAlone && (name.isEmpty() || SyntaxNames::isReserved(name)))
        return LoopShapeCalls::Answer::None;
    LoopProgram::FixedCall call;
    call.function = function;
    call.argument = name;
    int texts = 0;
    for (int k = literalsAlone ? argument : t.node(argument).next; k >= 0; k = t.node(k).next) {
        double number = 0.0;
        // A text in single quotes is the text it holds.
        const bool quoted = t.node(k).kind == SyntaxKind::Text && !t.node(k).doubleQuoted;
        if (!quoted && !LoopSyntax::numberValue(t, k, &number))
            return LoopShapeCalls::Answer::None;
        texts += quoted ? 1 : 0;
        call.numbers.push_back(number);
        call.numberTexts << t.text(k).toString();
        call.quoted.push_back(quoted);
        call.names << (quoted ? t.textValue(k) : QString());
    }
    const LoopShapeCalls::Answer answer
        = literalsAlone ? LoopShapeCalls::literalsAnswer(function, texts)
                        : LoopShapeCalls::answerOf(function, static_cast<int>(call.numbers.size()) - texts, texts);
    if (answer != LoopShapeCalls::Answer::None) {
        call.logical = answer == LoopShapeCalls::Answer::Truth;
        *out = call;
    }
    return answer;
}

// A number or truth answered from a variable's shape or class: a hidden
// scalar the binder fills once, a truth read as a logical value.
int LoopCompiler::fixedCall(int index)
{
    LoopProgram::FixedCall call;
    const LoopShapeCalls::Answer answer = shapeCall(index, &call);
    if (answer != LoopShapeCalls::Answer::Number && answer != LoopShapeCalls::Answer::Truth)
        return -1;
    m_program.addFunction(call.function, LoopFunctions::Function());
    call.slot = m_program.hiddenSlot();
    m_program.markScalarKind(call.slot, false);
    m_program.addFixedCall(call);
    LoopProgram::Node n;
    n.op = Op::Scalar;
    n.slot = call.slot;
    const int read = m_program.addNode(n);
    return call.logical ? unary(Op::Truth, read) : read;
}

bool LoopCompiler::fixedValueStatement(const QString& target, const LoopProgram::FixedCall& call)
{
    const int slot = m_program.valueSlotFor(target);
    if (slot < 0)
        return false;
    m_program.addFunction(call.function, LoopFunctions::Function());
    m_program.addFixedValueStatement(slot, m_program.addFixedCall(call));
    return true;
}

// `target = [e11 e12; e21 e22]`: rows of as many scalar expressions each.
bool LoopCompiler::literalStatement(const QString& target, int literal)
{
    constexpr size_t kMostElements = 64;
    const SyntaxTree& t = *m_tree;
    std::vector<int> columns;
    std::vector<int> nodes;
    std::vector<LoopProgram::LiteralElement> classes;
    if (++m_depth > kMaxDepth)
        return false;
    bool ok = true;
    for (int row = t.node(literal).first; ok && row >= 0; row = t.node(row).next) {
        if (t.node(row).count == 0)
            continue;
        columns.push_back(0);
        for (int e = t.node(row).first; ok && e >= 0; e = t.node(e).next) {
            const int node = expressionAt(e);
            ok = node >= 0 && nodes.size() < kMostElements;
            if (!ok)
                break;
            nodes.push_back(node);
            classes.push_back(elementClass(node));
            ++columns.back();
        }
    }
    --m_depth;
    // Rows of different lengths are the general way's error.
    if (!ok || nodes.empty() || std::any_of(columns.begin(), columns.end(), [&](int c) { return c != columns[0]; }))
        return false;
    const int slot = m_program.valueSlotFor(target);
    if (slot < 0)
        return false;
    m_program.addLiteralStatement(slot, columns, nodes, classes);
    return true;
}

// The class the general way's element of the literal would have.
LoopProgram::LiteralElement LoopCompiler::elementClass(int node) const
{
    using Class = LoopProgram::ElementClass;
    const Op op = m_program.opOf(node);
    LoopProgram::LiteralElement e;
    if (givesLogical(op)) {
        e.kind = Class::Logical;
    } else if (op == Op::Scalar) {
        e.kind = Class::Scalar;
        e.slot = m_program.nodeSlot(node);
    } else if (op == Op::Element) {
        e.kind = Class::Matrix;
        e.slot = m_program.nodeSlot(node);
    }
    return e;
}
