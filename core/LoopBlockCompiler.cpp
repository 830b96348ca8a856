#include "core/LoopBlockCompiler.h"

#include "core/LoopCompiler.h"
#include "core/LoopProgram.h"
#include "core/SyntaxReader.h"

#include <algorithm>
#include <iterator>



namespace {

std::set<int> common(const std::set<int>& a, const std::set<int>& b)
{
    std::set<int> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(both, both.begin()));
    return both;
}

} // namespace

LoopBlockCompiler::LoopBlockCompiler(LoopCompiler& statements, LoopProgram& program)
    : m_statements(statements), m_program(program)
{
}

bool LoopBlockCompiler::body(const QList<TypedBlock>& blocks, const QString& condition, const QString& heldName,
                             const SyntaxTree* tree, int node)
{
    if (!list(blocks))
        return false;
    const int continueTo = m_program.statementCount();
    // The condition is reached from the body's end and from each continue:
    // a name is known assigned there only when it is on every one of them.
    for (const std::set<int>& defined : m_continueDefined)
        m_statements.m_defined = common(m_statements.m_defined, defined);
    const bool held = condition.isEmpty()
        || (tree ? m_statements.heldStatement(heldName, *tree, node)
                 : m_statements.statement(QStringLiteral("%1 = (%2)").arg(heldName, condition)));
    if (!held)
        return refuse(QStringLiteral("while ") + condition);
    for (int j : m_outerContinues)
        m_program.setJump(j, continueTo);
    // Last: a general statement may not assign a name the condition reads.
    return checkGenerals();
}

bool LoopBlockCompiler::refuse(const QString& text)
{
    if (m_refused.isEmpty())
        m_refused = text;
    return false;
}

int LoopBlockCompiler::jump()
{
    return m_program.addControl(LoopProgram::Kind::Jump);
}

bool LoopBlockCompiler::list(const QList<TypedBlock>& blocks)
{
    for (const TypedBlock& b : blocks) {
        if (!block(b))
            return false;
    }
    return true;
}

// The statement's node; a statement its runner made up (a loop standing
// in its list) is read from its text.
LoopBlockCompiler::Spot LoopBlockCompiler::spotOf(const TypedBlock& b)
{
    if (b.tree)
        return {b.tree.get(), b.node};
    auto reading = std::make_shared<const SyntaxReading>(SyntaxReader::readScript(b.statement.text));
    const SyntaxTree& tree = reading->tree;
    if (!reading->ok() || tree.node(tree.root()).count != 1)
        return {};
    m_readings.push_back(reading);
    return {&tree, tree.node(tree.root()).first};
}

bool LoopBlockCompiler::statement(const TypedBlock& b)
{
    const TypedStatement& s = b.statement;
    const Spot at = spotOf(b);
    // Tried alone first: a statement the compiler refuses halfway would
    // leave names behind in the body's program.
    const std::shared_ptr<const LoopProgram> alone = at.tree ? LoopCompiler::compileAlone(*at.tree, at.node) : nullptr;
    if (alone && s.suppressed)
        return m_statements.statement(*at.tree, at.node) || refuse(s.text);
    // The general way keeps an error inside a try for the catch part.
    if (m_tries > 0)
        return refuse(s.text);
    const QString shown = alone ? shownName(*alone) : QString();
    if (!shown.isEmpty()) {
        if (!m_statements.statement(*at.tree, at.node))
            return refuse(s.text);
        TypedStatement display;
        display.text = shown;
        display.line = s.line;
        LoopSyntax::Shape shape;
        shape.names << shown;
        shape.command = true;
        addGeneral(display, shape);
        return true;
    }
    LoopSyntax::Shape shape;
    if (at.tree)
        shape = LoopSyntax::shapeOf(*at.tree, at.node, s.text);
    else
        shape.command = true;
    addGeneral(s, shape);
    return true;
}

void LoopBlockCompiler::addGeneral(const TypedStatement& s, const LoopSyntax::Shape& shape)
{
    m_program.addGeneral(s);
    m_generalDefined.push_back(m_statements.m_defined);
    m_generalShapes.push_back(shape);
}

// The variable a shown assignment of one scalar (or of a struct's field)
// shows: the variable typed alone shows it the same way and leaves ans as
// it is. Empty for any other statement.
QString LoopBlockCompiler::shownName(const LoopProgram& alone)
{
    if (!alone.valueNames().empty())
        return QString();
    for (const LoopProgram::Name& m : alone.matrixNames()) {
        if (m.assigned)
            return QString();
    }
    for (const LoopProgram::Name& n : alone.scalarNames()) {
        if (n.assigned && !n.hidden)
            return LoopProgram::variableOf(n.name);
    }
    return QString();
}

namespace {

// Calls that reach into the caller's workspace or run code it cannot see.
bool reachesWorkspace(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("eval"),     QStringLiteral("evalin"), QStringLiteral("evalc"),
        QStringLiteral("assignin"), QStringLiteral("clear"),  QStringLiteral("clearvars"),
        QStringLiteral("load"),     QStringLiteral("run"),    QStringLiteral("global"),
        QStringLiteral("feval"),    QStringLiteral("cellfun"), QStringLiteral("arrayfun")};
    return names.contains(name);
}

} // namespace

bool LoopBlockCompiler::checkGenerals()
{
    const auto has = [](const std::vector<LoopProgram::Name>& names, const QString& name, bool assignedOnly) {
        return std::any_of(names.begin(), names.end(), [&](const LoopProgram::Name& n) {
            return n.name == name && !n.hidden && (n.assigned || !assignedOnly);
        });
    };
    // A general statement may create a name a question asks about.
    if (!m_program.generals().empty() && m_program.hasQueries())
        return refuse(m_program.generals().front().statement.text);
    for (size_t k = 0; k < m_program.generals().size(); ++k) {
        LoopProgram::General& g = m_program.generals()[k];
        const LoopSyntax::Shape& shape = m_generalShapes[k];
        const QString& text = g.statement.text;
        const bool ours = !shape.names.isEmpty() && !slotsOf(shape.names.first()).empty();
        const bool shows = shape.command && shape.names.size() == 1 && ours;
        if (shape.command && !shows)
            return refuse(text);
        // A variable typed alone leaves ans as it is; any other statement
        // without a target gives ans a value.
        if (!shows && shape.targets.isEmpty() && has(m_program.scalarNames(), QStringLiteral("ans"), false))
            return refuse(text);
        const QStringList fixed = m_program.fixedNames();
        for (const QString& name : shape.targets) {
            if (!slotsOf(name).empty() || has(m_program.matrixNames(), name, false) || fixed.contains(name)
                || has(m_program.valueNames(), name, false) || hasFieldMatrix(name, false))
                return refuse(text);
        }
        for (const QString& name : shape.names) {
            if (reachesWorkspace(name) || has(m_program.matrixNames(), name, true)
                || has(m_program.valueNames(), name, false) || hasFieldMatrix(name, true))
                return refuse(text);
            for (int slot : slotsOf(name)) {
                if (std::find(g.scalars.begin(), g.scalars.end(), slot) != g.scalars.end())
                    continue;
                g.scalars.push_back(slot);
                // Not assigned on every way to the statement: the workspace's value is read.
                if (m_generalDefined[k].count(slot) == 0)
                    m_program.markRead(slot, false);
                // Whether a pass wrote it yet decides its class there.
                const int written = m_program.scalarNames()[static_cast<size_t>(slot)].written;
                if (written >= 0)
                    g.scalars.push_back(written);
            }
        }
    }
    return true;
}

// A field of the struct `name` bound as a matrix (one the body writes,
// with `assigned`): its elements reach the struct only at the loop's end.
bool LoopBlockCompiler::hasFieldMatrix(const QString& name, bool assigned) const
{
    const std::vector<LoopProgram::Name>& matrices = m_program.matrixNames();
    return std::any_of(matrices.begin(), matrices.end(), [&](const LoopProgram::Name& n) {
        return LoopProgram::isFieldName(n.name) && LoopProgram::variableOf(n.name) == name
            && (n.assigned || !assigned);
    });
}

// The scalar slots a general statement reads through `name`: the name's
// own, or the fields of the struct it names.
std::vector<int> LoopBlockCompiler::slotsOf(const QString& name) const
{
    std::vector<int> found;
    const std::vector<LoopProgram::Name>& scalars = m_program.scalarNames();
    for (size_t k = 0; k < scalars.size(); ++k) {
        const LoopProgram::Name& n = scalars[k];
        if (!n.hidden && (n.name == name || (LoopProgram::isFieldName(n.name)
                                             && LoopProgram::variableOf(n.name) == name)))
            found.push_back(static_cast<int>(k));
    }
    return found;
}

bool LoopBlockCompiler::block(const TypedBlock& b)
{
    // A block its runner made up stands as a statement; any other has its node.
    if (b.kind != TypedBlock::Kind::Statement && !b.tree)
        return refuse(b.statement.text);
    switch (b.kind) {
    case TypedBlock::Kind::Statement:
        return statement(b);
    case TypedBlock::Kind::If:
        return ifBlock(b);
    case TypedBlock::Kind::While:
        return whileBlock(b);
    case TypedBlock::Kind::For:
        return forBlock(b);
    case TypedBlock::Kind::Switch:
        return switchBlock(b);
    case TypedBlock::Kind::Break:
    case TypedBlock::Kind::Continue:
        return loopWord(b);
    case TypedBlock::Kind::Try:
        return tryBlock(b);
    case TypedBlock::Kind::Return:
        m_program.markLeavesPass();
        m_program.addControl(LoopProgram::Kind::Return);
        return true;
    }
    return refuse(b.statement.text);
}

// The try part runs compiled. Where the general way could raise an error
// the compiled code leaves the pass, which is undone and run the general
// way, catch part and all: a compiled pass never reaches the catch part.
bool LoopBlockCompiler::tryBlock(const TypedBlock& b)
{
    ++m_tries;
    ++m_nesting;
    const bool ok = list(b.bodies.value(0));
    --m_nesting;
    --m_tries;
    return ok;
}

// Each branch tests its condition and jumps past the others after its body.
bool LoopBlockCompiler::ifBlock(const TypedBlock& b)
{
    const std::set<int> incoming = m_statements.m_defined;
    std::set<int> after;
    bool first = true;
    std::vector<int> toEnd;
    const auto branch = [&](const QList<TypedBlock>& body) {
        m_statements.m_defined = incoming;
        ++m_nesting;
        const bool ok = list(body);
        --m_nesting;
        if (!ok)
            return false;
        after = first ? m_statements.m_defined : common(after, m_statements.m_defined);
        first = false;
        return true;
    };
    const SyntaxTree& t = *b.tree;
    int k = 0;
    for (int part = t.node(b.node).first; part >= 0; part = t.node(part).next) {
        if (t.node(part).kind != SyntaxKind::IfBranch)
            continue;
        const int test = m_statements.expression(t, t.node(part).first);
        if (test < 0)
            return refuse(b.statement.text);
        const int at = m_program.addControl(LoopProgram::Kind::Test, test);
        if (!branch(b.bodies.value(k++)))
            return false;
        toEnd.push_back(jump());
        m_program.setJump(at, m_program.statementCount());
    }
    if (b.hasElse ? !branch(b.bodies.value(b.heads.size())) : !branch({}))
        return false;
    for (int j : toEnd)
        m_program.setJump(j, m_program.statementCount());
    m_statements.m_defined = after;
    return true;
}

bool LoopBlockCompiler::loopBody(const QList<TypedBlock>& blocks, int continueTo)
{
    const std::set<int> incoming = m_statements.m_defined;
    m_loops.push_back(Loop{continueTo, {}, {}});
    ++m_nesting;
    const bool ok = list(blocks);
    --m_nesting;
    if (!ok)
        return false;
    m_program.setJump(jump(), continueTo);
    const Loop loop = m_loops.back();
    m_loops.pop_back();
    for (int j : loop.breaks)
        m_program.setJump(j, m_program.statementCount());
    for (int j : loop.continues)
        m_program.setJump(j, continueTo);
    m_statements.m_defined = incoming;
    return true;
}

bool LoopBlockCompiler::whileBlock(const TypedBlock& b)
{
    const int top = m_program.statementCount();
    const int test = m_statements.expression(*b.tree, b.tree->node(b.node).first);
    if (test < 0)
        return refuse(b.statement.text);
    const int at = m_program.addControl(LoopProgram::Kind::Test, test);
    if (!loopBody(b.bodies.value(0), top))
        return false;
    m_program.setJump(at, m_program.statementCount());
    return true;
}

// A plain range only: its bounds are scalar expressions.
bool LoopBlockCompiler::forBlock(const TypedBlock& b)
{
    const SyntaxTree& t = *b.tree;
    const int range = t.child(b.node, 1);
    const int parts = range >= 0 && t.node(range).kind == SyntaxKind::Range ? t.node(range).count : 0;
    if (parts < 2 || parts > 3)
        return refuse(b.statement.text);
    int bounds[3] = {-1, -1, -1};
    for (int k = 0; k < parts; ++k) {
        bounds[k] = m_statements.expression(t, t.child(range, k));
        if (bounds[k] < 0)
            return refuse(b.statement.text);
    }
    const bool stepped = parts == 3;
    const int start = m_program.addForStart(bounds[0], stepped ? bounds[1] : -1, bounds[stepped ? 2 : 1]);
    const int slot = m_statements.assignedScalar(b.variable);
    if (slot < 0)
        return refuse(b.statement.text);
    const int next = m_program.addForNext(start, slot);
    const std::set<int> incoming = m_statements.m_defined;
    m_statements.m_defined.insert(slot);
    if (!loopBody(b.bodies.value(0), next))
        return false;
    m_program.setJump(next, m_program.statementCount());
    m_statements.m_defined = incoming;
    return true;
}

// The subject is kept in a slot of its own; each case compares it with its
// values in order, as the general way does, and the first equal one runs.
bool LoopBlockCompiler::switchBlock(const TypedBlock& b)
{
    const SyntaxTree& t = *b.tree;
    const int subject = m_statements.expression(t, t.node(b.node).first);
    if (subject < 0)
        return refuse(b.statement.text);
    LoopProgram::Statement hold;
    hold.target = m_program.hiddenSlot();
    hold.expression = subject;
    m_program.addStatement(hold);
    m_statements.m_defined.insert(hold.target);
    const std::set<int> incoming = m_statements.m_defined;
    std::set<int> after;
    bool first = true;
    std::vector<int> toEnd;
    const auto branch = [&](const QList<TypedBlock>& body) {
        m_statements.m_defined = incoming;
        ++m_nesting;
        const bool ok = list(body);
        --m_nesting;
        if (!ok)
            return false;
        after = first ? m_statements.m_defined : common(after, m_statements.m_defined);
        first = false;
        return true;
    };
    int k = 1;
    for (int part = t.node(t.node(b.node).first).next; part >= 0; part = t.node(part).next, ++k) {
        if (t.node(part).kind != SyntaxKind::Case)
            continue;
        const int test = caseTest(hold.target, t, t.node(part).first);
        if (test < 0)
            return refuse(QStringLiteral("case ") + b.heads.at(k));
        const int at = m_program.addControl(LoopProgram::Kind::Test, test);
        if (!branch(b.bodies.value(k - 1)))
            return false;
        toEnd.push_back(jump());
        m_program.setJump(at, m_program.statementCount());
    }
    if (b.hasElse ? !branch(b.bodies.value(b.heads.size() - 1)) : !branch({}))
        return false;
    for (int j : toEnd)
        m_program.setJump(j, m_program.statementCount());
    m_statements.m_defined = after;
    return true;
}

// `case v` or `case {v, w}`: subject == v || subject == w.
int LoopBlockCompiler::caseTest(int subject, const SyntaxTree& tree, int value)
{
    std::vector<int> choices;
    if (!LoopSyntax::caseValues(tree, value, &choices))
        return -1;
    int test = -1;
    for (int choice : choices) {
        const int compiled = m_statements.expression(tree, choice);
        if (compiled < 0)
            return -1;
        LoopProgram::Node held;
        held.op = LoopProgram::Op::Scalar;
        held.slot = subject;
        const int equal = m_statements.binary(LoopProgram::Op::Equal, m_program.addNode(held), compiled);
        test = test < 0 ? equal : m_statements.binary(LoopProgram::Op::OrElse, test, equal);
    }
    return test;
}

// break and continue of the loop being compiled end the pass; a break
// also ends the loop.
bool LoopBlockCompiler::loopWord(const TypedBlock& b)
{
    const bool isBreak = b.kind == TypedBlock::Kind::Break;
    if (m_loops.empty()) {
        m_program.markLeavesPass();
        if (isBreak) {
            m_program.addControl(LoopProgram::Kind::Stop);
        } else {
            m_outerContinues.push_back(jump());
            m_continueDefined.push_back(m_statements.m_defined);
        }
        return true;
    }
    (isBreak ? m_loops.back().breaks : m_loops.back().continues).push_back(jump());
    return true;
}
