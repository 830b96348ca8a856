#include "core/LoopBlockCompiler.h"

#include "core/LoopCompiler.h"
#include "core/LoopProgram.h"
#include "core/SyntaxNames.h"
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
    return checkGenerals() && checkClears() && checkRaises();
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
    QStringList cleared;
    if (at.tree && plainClear(*at.tree, at.node, &cleared))
        return clearStatement(s, cleared);
    if (at.tree && m_tries > 0 && alwaysRaises(*at.tree, at.node))
        return raiseStatement(s);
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
// way, catch part and all. Only a raise of its own (error of literals)
// reaches the catch part, which then runs compiled as well.
bool LoopBlockCompiler::tryBlock(const TypedBlock& b)
{
    m_catches.push_back(Catch{b.hasElse ? b.variable : QString(), {}, {}});
    ++m_tries;
    ++m_nesting;
    bool ok = list(b.bodies.value(0));
    --m_nesting;
    --m_tries;
    const Catch raised = std::move(m_catches.back());
    m_catches.pop_back();
    if (!ok || raised.jumps.empty())
        return ok;
    const int past = jump();
    const std::set<int> tried = m_statements.m_defined;
    for (int j : raised.jumps)
        m_program.setJump(j, m_program.statementCount());
    m_statements.m_defined = raised.defined;
    if (b.hasElse) {
        ++m_nesting;
        ok = list(b.bodies.value(1));
        --m_nesting;
        if (!ok)
            return false;
    }
    m_program.setJump(past, m_program.statementCount());
    m_statements.m_defined = common(tried, m_statements.m_defined);
    return true;
}

bool LoopBlockCompiler::plainClear(const SyntaxTree& tree, int node, QStringList* names)
{
    const SyntaxNode& n = tree.node(node);
    if (n.kind != SyntaxKind::CommandSyntax || tree.text(node) != QLatin1String("clear") || n.count == 0)
        return false;
    for (int w = n.first; w >= 0; w = tree.node(w).next) {
        const QStringView word = tree.text(w);
        // all and variables clear everything; options and patterns stay
        // with the command.
        if (!SyntaxNames::isVariableName(word) || word == QLatin1String("all") || word == QLatin1String("variables"))
            return false;
        names->append(word.toString());
    }
    return true;
}

bool LoopBlockCompiler::clearStatement(const TypedStatement& s, const QStringList& names)
{
    // A variable named clear makes the statement another one: the binder
    // refuses a called name the workspace holds.
    m_program.addFunction(QStringLiteral("clear"), LoopFunctions::Function());
    for (const QString& name : names) {
        const int slot = m_program.slotFor(name, false);
        if (slot < 0)
            return refuse(s.text);
        m_program.addClear(slot);
        m_statements.m_defined.erase(slot);
    }
    return true;
}

namespace {

// The characters of a text literal between its quotes.
QStringView literalText(const SyntaxTree& tree, int node)
{
    const QStringView quoted = tree.text(node);
    return quoted.size() >= 2 ? quoted.mid(1, quoted.size() - 2) : QStringView();
}

// A format whose first character is printed as it stands: its message is
// never empty.
bool printsFirst(QStringView text)
{
    return !text.isEmpty() && text.front() != QLatin1Char('%') && text.front() != QLatin1Char('\\');
}

}  // namespace

bool LoopBlockCompiler::alwaysRaises(const SyntaxTree& tree, int node)
{
    const SyntaxNode& n = tree.node(node);
    if (n.kind != SyntaxKind::ExpressionStatement)
        return false;
    const int call = n.first;
    if (tree.node(call).kind != SyntaxKind::Index)
        return false;
    const int callee = tree.node(call).first;
    if (tree.node(callee).kind != SyntaxKind::Name || tree.text(callee) != QLatin1String("error"))
        return false;
    const int first = tree.node(callee).next;
    if (first < 0 || tree.node(first).kind != SyntaxKind::Text || !printsFirst(literalText(tree, first)))
        return false;
    // The second text is the format when the first is an identifier.
    const int second = tree.node(first).next;
    if (second >= 0 && tree.node(second).kind == SyntaxKind::Text && !printsFirst(literalText(tree, second)))
        return false;
    for (int a = first; a >= 0; a = tree.node(a).next) {
        const SyntaxKind kind = tree.node(a).kind;
        if (kind != SyntaxKind::Text && kind != SyntaxKind::Number)
            return false;
    }
    return true;
}

bool LoopBlockCompiler::raiseStatement(const TypedStatement& s)
{
    m_program.addFunction(QStringLiteral("error"), LoopFunctions::Function());
    Catch& c = m_catches.back();
    c.defined = c.jumps.empty() ? m_statements.m_defined : common(c.defined, m_statements.m_defined);
    c.jumps.push_back(m_program.addRaise(s, c.variable));
    return true;
}

// A cleared name is read only where the pass assigned it again (the general
// way would fail there), and nothing else of the body knows it otherwise. A
// general statement may ask about any name (exist('q'), who): the workspace
// it sees holds the cleared names only at the loop's end.
bool LoopBlockCompiler::checkClears()
{
    if (!m_program.clearedNames().isEmpty() && !m_program.generals().empty())
        return refuse(m_program.generals().front().statement.text);
    for (const QString& name : m_program.clearedNames()) {
        const LoopProgram::Name& n = m_program.scalarNames()[static_cast<size_t>(m_program.scalarSlot(name))];
        if (n.readBeforeWritten || hasFieldMatrix(name, false) || slotsOf(name).size() > 1
            || m_program.fixedNames().contains(name) || m_program.queriedNames().contains(name)
            || m_program.handleNames().contains(name))
            return refuse(QStringLiteral("clear ") + name);
    }
    return true;
}

// The raises are given again at the loop's end, in order: no general
// statement may run between them, and the body leaves the catch variables
// to the catches.
bool LoopBlockCompiler::checkRaises()
{
    if (m_program.raises().empty())
        return true;
    if (!m_program.generals().empty())
        return refuse(m_program.generals().front().statement.text);
    for (const LoopProgram::Raise& r : m_program.raises()) {
        const QString& v = r.variable;
        if (v.isEmpty())
            continue;
        if (m_program.scalarSlot(v) >= 0 || m_program.matrixSlot(v) >= 0 || !slotsOf(v).empty()
            || hasFieldMatrix(v, false) || m_program.fixedNames().contains(v) || m_program.queriedNames().contains(v)
            || m_program.handleNames().contains(v) || m_program.calledNames().contains(v)
            || std::any_of(m_program.valueNames().begin(), m_program.valueNames().end(),
                           [&](const LoopProgram::Name& n) { return n.name == v; }))
            return refuse(r.statement.text);
    }
    return true;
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
