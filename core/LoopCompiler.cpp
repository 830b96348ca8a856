#include "core/LoopCompiler.h"

#include "core/CompiledHandleBody.h"
#include "core/EvaluatorScan.h"
#include "core/FunctionHandle.h"
#include "core/LoopBlockCompiler.h"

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
                                                         const QString& held, QString* refused)
{
    auto program = std::make_shared<LoopProgram>();
    LoopCompiler compiler(*program);
    compiler.m_fields = true;
    compiler.m_notesWrites = true;
    LoopBlockCompiler blocks(compiler, *program);
    if (!blocks.body(body, condition, held)) {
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

int LoopCompiler::expression(const QString& text)
{
    m_pos = 0;
    if (!LoopCompilerTokens::split(text, &m_tokens))
        return -1;
    const int node = orOr();
    return node >= 0 && peek().kind == Token::Stop ? node : -1;
}

int LoopCompiler::assignedScalar(const QString& name)
{
    const int slot = LoopCompilerTokens::isField(name) ? -1 : m_program.slotFor(name, false);
    if (slot < 0 || EvaluatorScan::isReservedWord(name) || !m_program.markScalarKind(slot, false))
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
            if (LoopCompilerTokens::isField(n.name) && usedWhole(LoopCompilerTokens::variableOf(n.name)))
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
    m_pos = 0;
    if (!LoopCompilerTokens::split(text, &m_tokens) || m_tokens.size() < 3 || m_tokens[0].kind != Token::Name)
        return false;
    const QString target = m_tokens[0].text;
    const bool field = LoopCompilerTokens::isField(target);
    if (EvaluatorScan::isReservedWord(target) || (field && !m_fields))
        return false;
    m_pos = 1;
    LoopProgram::Statement s;
    bool matrix = false;
    if (accept("(")) {
        matrix = true;
        s.target = m_program.slotFor(target, true);
        if (s.target < 0 || !subscripts(s.target, &s.row, &s.column))
            return false;
        m_program.markRead(s.target, true);
    }
    if (!accept("="))
        return false;
    if (!matrix && peek().kind == Token::Name && m_tokens[m_pos + 1].kind == Token::Operator
        && m_tokens[m_pos + 1].text == QLatin1String("(")) {
        LoopFunctions::Function f;
        if (LoopFunctions::find(peek().text, &f) && f.value)
            return !field && valueStatement(target);
    }
    s.expression = orOr();
    if (s.expression < 0 || peek().kind != Token::Stop)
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
bool LoopCompiler::valueStatement(const QString& target)
{
    const QString name = peek().text;
    LoopFunctions::Function f;
    LoopFunctions::find(name, &f);
    m_pos += 2;
    std::vector<int> args;
    if (!arguments(&args) || peek().kind != Token::Stop)
        return false;
    const int count = static_cast<int>(args.size());
    const int slot = m_program.valueSlotFor(target);
    if (count < f.valueLeast || count > f.valueMost || slot < 0)
        return false;
    m_program.addValueStatement(slot, m_program.addFunction(name, f), m_program.addArguments(args), count);
    return true;
}

bool LoopCompiler::isOperator(const char* op) const
{
    const Token& t = peek();
    return t.kind == Token::Operator && t.text == QLatin1String(op);
}

bool LoopCompiler::accept(const char* op)
{
    if (!isOperator(op))
        return false;
    ++m_pos;
    return true;
}

bool LoopCompiler::acceptAny(const std::vector<const char*>& ops, QString* which)
{
    for (const char* op : ops) {
        if (accept(op)) {
            *which = QLatin1String(op);
            return true;
        }
    }
    return false;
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

int LoopCompiler::orOr()
{
    return binaryLevel(0);
}

// Left-associative binary operators, loosest level first; below the last
// level come the prefixed operands.
int LoopCompiler::binaryLevel(size_t level)
{
    static const std::vector<std::vector<const char*>> levels = {
        {"||"}, {"&&"}, {"|"}, {"&"}, {"==", "~=", "!=", "<=", ">=", "<", ">"}, {"+", "-"},
        {".*", "./", ".\\", "*", "/", "\\"}};
    if (level == levels.size())
        return prefixed();
    int left = binaryLevel(level + 1);
    QString op;
    while (left >= 0 && acceptAny(levels[level], &op)) {
        // && and || leave their right side unevaluated once the left decides.
        const Op code = level == 0 ? Op::OrElse : level == 1 ? Op::AndThen : operatorCode(op);
        left = binary(code, left, binaryLevel(level + 1));
    }
    return left;
}

Op LoopCompiler::operatorCode(const QString& op)
{
    static const QHash<QString, Op> codes = {
        {QStringLiteral("||"), Op::Or},           {QStringLiteral("|"), Op::Or},
        {QStringLiteral("&&"), Op::And},          {QStringLiteral("&"), Op::And},
        {QStringLiteral("=="), Op::Equal},        {QStringLiteral("~="), Op::NotEqual},
        {QStringLiteral("!="), Op::NotEqual},     {QStringLiteral("<="), Op::LessEqual},
        {QStringLiteral(">="), Op::GreaterEqual}, {QStringLiteral("<"), Op::Less},
        {QStringLiteral(">"), Op::Greater},       {QStringLiteral("+"), Op::Add},
        {QStringLiteral("-"), Op::Subtract},      {QStringLiteral(".*"), Op::Multiply},
        {QStringLiteral("*"), Op::Multiply},      {QStringLiteral("./"), Op::Divide},
        {QStringLiteral("/"), Op::Divide},        {QStringLiteral(".\\"), Op::LeftDivide},
        {QStringLiteral("\\"), Op::LeftDivide},  {QStringLiteral(".^"), Op::Power},
        {QStringLiteral("^"), Op::Power}};
    return codes.value(op, Op::Constant);
}

// A sign or negation binds looser than a power: -2^2 is -(2^2).
int LoopCompiler::prefixed()
{
    return signedOperand(false);
}

int LoopCompiler::power()
{
    int left = primary();
    QString op;
    while (left >= 0 && acceptAny({".^", "^"}, &op))
        left = binary(Op::Power, left, signedOperand(true));
    return left;
}

// Signs before an operand; an exponent may carry its own: 2^-1.
int LoopCompiler::signedOperand(bool exponent)
{
    if (++m_depth > kMaxDepth)
        return -1;
    QString op;
    int result;
    if (acceptAny({"-", "+", "~", "!"}, &op)) {
        const int operand = signedOperand(exponent);
        result = op == QLatin1String("+") ? operand
            : op == QLatin1String("-")    ? unary(Op::Negate, operand)
                                          : unary(Op::Not, operand);
    } else {
        result = exponent ? primary() : power();
    }
    --m_depth;
    return result;
}

int LoopCompiler::primary()
{
    const Token t = peek();
    int result = -1;
    if (t.kind == Token::Number) {
        ++m_pos;
        LoopProgram::Node n;
        n.op = Op::Constant;
        n.value = t.value;
        result = m_program.addNode(n);
    } else if (t.kind == Token::Name) {
        ++m_pos;
        result = nameReference(t.text);
    } else if (accept("(")) {
        if (++m_depth > kMaxDepth)
            return -1;
        result = orOr();
        --m_depth;
        if (!accept(")"))
            return -1;
    }
    // A transpose after an operand is left to the general evaluator.
    if (result >= 0 && (isOperator("'") || isOperator(".'")))
        return -1;
    return result;
}

int LoopCompiler::nameReference(const QString& name)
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
    if (EvaluatorScan::isReservedWord(name))
        return -1;
    // A field read is a scalar, a field indexed a matrix (the binder leaves
    // a handle held in a field to the general way).
    const bool field = LoopCompilerTokens::isField(name);
    if (field && !m_fields)
        return -1;
    if ((name == QLatin1String("true") || name == QLatin1String("false")) && !isOperator("(")) {
        // A logical constant, unless a variable has the name (the binder
        // refuses a called name that is a variable).
        m_program.addFunction(name, LoopFunctions::Function());
        n.op = Op::Constant;
        n.value = name == QLatin1String("true") ? 1.0 : 0.0;
        return unary(Op::Truth, m_program.addNode(n));
    }
    if (!isOperator("(")) {
        n.op = Op::Scalar;
        n.slot = m_program.slotFor(name, false);
        if (n.slot < 0)
            return -1;
        if (m_defined.count(n.slot) == 0)
            m_program.markRead(n.slot, false);
        return m_program.addNode(n);
    }
    ++m_pos;
    LoopFunctions::Function function;
    if (!field && LoopFunctions::find(name, &function))
        return functionCall(name, function);
    n.op = Op::Element;
    n.slot = m_program.slotFor(name, true);
    if (n.slot < 0 || !subscripts(n.slot, &n.a, &n.b))
        return -1;
    m_program.markRead(n.slot, true);
    return m_program.addNode(n);
}

// A call after its opening parenthesis: as many scalar expressions as the
// function takes, or the literal texts of a question about names.
int LoopCompiler::functionCall(const QString& name, const LoopFunctions::Function& function)
{
    if (peek().kind == Token::Text)
        return question(name, function);
    if (peek().kind == Token::Handle)
        return solverCall(name, function);
    std::vector<int> args;
    if (!arguments(&args))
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

// Scalar expressions separated by commas, up to the closing parenthesis.
bool LoopCompiler::arguments(std::vector<int>* out)
{
    if (++m_depth > kMaxDepth)
        return false;
    m_end.push_back({-1, 0, 0});
    bool ok = true;
    do {
        const int a = orOr();
        ok = a >= 0 && out->size() < static_cast<size_t>(LoopFunctions::kMostArguments);
        if (ok)
            out->push_back(a);
    } while (ok && accept(","));
    m_end.pop_back();
    --m_depth;
    return ok && accept(")");
}

// After the opening parenthesis: the handle, then real scalars or one row of
// literal numbers.
int LoopCompiler::solverCall(const QString& name, const LoopFunctions::Function& function)
{
    const ParsedFunctionHandle parsed = parseFunctionHandle(peek().text);
    ++m_pos;
    if (!function.solve || !accept(","))
        return -1;
    const std::shared_ptr<const CompiledHandleBody> handle = CompiledHandleBody::of(parsed.parameters, parsed.body);
    std::vector<int> args;
    if (!handle || !(isOperator("[") ? literalRow(&args) : arguments(&args)))
        return -1;
    const int count = static_cast<int>(args.size());
    if (count < function.solveLeast || count > function.solveMost)
        return -1;
    LoopProgram::Node n;
    n.op = Op::Solve;
    n.slot = m_program.addSolve(m_program.addFunction(name, function), handle, m_program.addArguments(args), count);
    return m_program.addNode(n);
}

// `[numbers]` as the last argument, up to the closing parenthesis.
bool LoopCompiler::literalRow(std::vector<int>* out)
{
    accept("[");
    while (peek().kind == Token::Number && out->size() < static_cast<size_t>(LoopFunctions::kMostArguments)) {
        LoopProgram::Node n;
        n.op = Op::Constant;
        n.value = peek().value;
        out->push_back(m_program.addNode(n));
        ++m_pos;
    }
    return accept("]") && accept(")");
}

// Texts that are plain names (exist('x'), exist('x', 'var')), each a literal.
int LoopCompiler::question(const QString& name, const LoopFunctions::Function& function)
{
    QStringList texts;
    do {
        const Token& t = peek();
        if (t.kind != Token::Text || !LoopCompilerTokens::isPlainName(t.text))
            return -1;
        texts << t.text;
        ++m_pos;
    } while (accept(","));
    const int count = static_cast<int>(texts.size());
    if (!function.query || count < function.queryLeast || count > function.queryMost || !accept(")"))
        return -1;
    LoopProgram::Node n;
    n.op = Op::Query;
    n.slot = m_program.addQuery(m_program.addFunction(name, function), texts);
    return m_program.addNode(n);
}

// One or two subscripts after an opening parenthesis, up to the closing one.
bool LoopCompiler::subscripts(int slot, int* row, int* column)
{
    int count = 1;
    for (size_t k = m_pos, depth = 0; k < m_tokens.size(); ++k) {
        const Token& t = m_tokens[k];
        if (t.kind != Token::Operator)
            continue;
        if (t.text == QLatin1String("("))
            ++depth;
        else if (t.text == QLatin1String(")") && depth-- == 0)
            break;
        else if (t.text == QLatin1String(",") && depth == 0)
            ++count;
    }
    if (count > 2 || ++m_depth > kMaxDepth)
        return false;
    m_end.push_back({slot, 0, count});
    *row = orOr();
    *column = -1;
    if (*row >= 0 && count == 2 && accept(",")) {
        m_end.back().position = 1;
        *column = orOr();
    }
    m_end.pop_back();
    --m_depth;
    return *row >= 0 && (count == 1 || *column >= 0) && accept(")");
}
