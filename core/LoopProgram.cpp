/*
 * Collects a loop body as nodes, statements and names, then runs it pass by pass as flat code over
 * one array of registers. The builder methods mostly hand back indexes into growing vectors; jumps
 * that lie ahead are patched with setJump, and seal comes after the last statement and before the
 * first pass. A pass saves the scalars its steps write, runs the steps, and rolls the state back
 * if they fail. General statements met on the way are only noted, and run once the steps have
 * finished whole. The pass methods are const: what a pass changes lives in the State handed to
 * them.
 */
#include "core/LoopProgram.h"

#include "core/CompiledHandleBody.h"
#include "core/LoopCodeLayout.h"
#include "core/LoopMatrixStore.h"
#include "core/LoopStepRunner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

std::vector<LoopProgram::Name>& namesOf(bool matrix, std::vector<LoopProgram::Name>& scalars,
                                        std::vector<LoopProgram::Name>& matrices)
{
    return matrix ? matrices : scalars;
}

// The position found is the slot number used throughout, so a list of names may grow but must not
// be reordered.
int find(const std::vector<LoopProgram::Name>& names, const QString& name)
{
    for (size_t k = 0; k < names.size(); ++k) {
        if (names[k].name == name)
            return static_cast<int>(k);
    }
    return -1;
}

}  // namespace

int LoopProgram::addNode(const Node& node)
{
    m_nodes.push_back(node);
    return static_cast<int>(m_nodes.size()) - 1;
}

void LoopProgram::addStatement(const Statement& statement)
{
    m_statements.push_back(statement);
}

int LoopProgram::addControl(Kind kind, int expression)
{
    Statement s;
    s.kind = kind;
    s.expression = expression;
    m_statements.push_back(s);
    // Any control statement ends the straight-line property, a raise's jump and a general
    // statement included.
    m_straight = false;
    return statementCount() - 1;
}

// The row and column fields carry the step and stop expressions here, so a row >= 0 marks a matrix
// target only in an assignment.
int LoopProgram::addForStart(int start, int step, int stop)
{
    const int at = addControl(Kind::ForStart, start);
    m_statements.back().row = step;
    m_statements.back().column = stop;
    return at;
}

int LoopProgram::addForNext(int forStart, int slot)
{
    const int at = addControl(Kind::ForNext);
    m_statements.back().call = forStart;
    m_statements.back().target = slot;
    return at;
}

double LoopProgram::clearedValue()
{
    // A signalling NaN of its own, apart from the binder's unwritten one.
    constexpr std::uint64_t kClearedBits = 0x7FF4'0000'C1EA'0001ULL;
    double v = 0.0;
    std::memcpy(&v, &kClearedBits, sizeof v);
    return v;
}

// Compares bits, since a NaN is unequal even to itself under ==. Any NaN with other bits, such as
// the usual quiet one, is not taken for a cleared value.
bool LoopProgram::isCleared(double value)
{
    const double cleared = clearedValue();
    return std::memcmp(&value, &cleared, sizeof value) == 0;
}

// Clearing is an ordinary assignment of a constant, so it needs no statement kind of its own and
// leaves a straight body straight.
void LoopProgram::addClear(int slot)
{
    Node cleared;
    cleared.op = Op::Constant;
    cleared.value = clearedValue();
    Statement s;
    s.target = slot;
    s.expression = addNode(cleared);
    addStatement(s);
    markAssigned(slot, false);
    const QString& name = m_scalars[static_cast<size_t>(slot)].name;
    if (!m_cleared.contains(name))
        m_cleared << name;
}

// Emits two assignments and a jump whose place the caller still has to set. If raises A and B run
// in the order A, B, A, the count ends at 3 with A stamped 3 and B stamped 2, so B's last raise
// came before A's.
int LoopProgram::addRaise(const TypedStatement& statement, const QString& variable)
{
    if (m_raiseCount < 0) {
        m_raiseCount = hiddenSlot();
        // The first raise adds to the count before any statement has written it, so its starting
        // value matters.
        m_scalars[static_cast<size_t>(m_raiseCount)].readBeforeWritten = true;
    }
    Raise raise;
    raise.statement = statement;
    raise.variable = variable;
    raise.stamp = hiddenSlot();
    m_raises.push_back(raise);
    // count = count + 1; stamp = count
    Node count;
    count.op = Op::Scalar;
    count.slot = m_raiseCount;
    Node one;
    one.op = Op::Constant;
    one.value = 1.0;
    Node sum;
    sum.op = Op::Add;
    sum.a = addNode(count);
    sum.b = addNode(one);
    Statement counted;
    counted.target = m_raiseCount;
    counted.expression = addNode(sum);
    addStatement(counted);
    Statement stamped;
    stamped.target = raise.stamp;
    // This second read of the count stands after the increment, so the stamp takes the new number,
    // not the old one.
    stamped.expression = addNode(count);
    addStatement(stamped);
    return addControl(Kind::Jump);
}

// The list of scalars to note starts empty and can be filled through generals(); deferGeneral
// notes exactly the slots found there.
int LoopProgram::addGeneral(const TypedStatement& statement)
{
    General general;
    general.statement = statement;
    m_generals.push_back(general);
    const int at = addControl(Kind::General);
    m_statements.back().call = static_cast<int>(m_generals.size()) - 1;
    return at;
}

void LoopProgram::setJump(int statement, int to)
{
    m_statements[static_cast<size_t>(statement)].jump = to;
}

// The number is the list's size, and the list only grows, so no two hidden names are equal: with
// three scalars present the new one is " held 3" in slot 3.
int LoopProgram::hiddenSlot()
{
    Name n;
    // A space: no statement can name it.
    n.name = QStringLiteral(" held %1").arg(m_scalars.size());
    n.hidden = true;
    n.assigned = true;
    m_scalars.push_back(n);
    return static_cast<int>(m_scalars.size()) - 1;
}

// A name has one kind in a body: scalar, matrix or value.
int LoopProgram::slotAmong(std::vector<Name>& own, const Name& fresh)
{
    // The lists are told apart by address, so `own` must be one of these members and not a copy.
    // If x is already a scalar, asking for it as a matrix gives -1.
    for (const std::vector<Name>* other : {&m_scalars, &m_matrices, &m_values}) {
        if (other != &own && find(*other, fresh.name) >= 0)
            return -1;
    }
    const int existing = find(own, fresh.name);
    if (existing >= 0)
        return existing;
    own.push_back(fresh);
    return static_cast<int>(own.size()) - 1;
}

bool LoopProgram::isFieldName(const QString& name)
{
    return name.contains(u'.');
}

// "p.a.b" gives "p", and a name without a dot comes back whole.
QString LoopProgram::variableOf(const QString& name)
{
    return name.section(u'.', 0, 0);
}

int LoopProgram::slotFor(const QString& name, bool matrix)
{
    Name n;
    n.name = name;
    n.matrix = matrix;
    return slotAmong(namesOf(matrix, m_scalars, m_matrices), n);
}

int LoopProgram::valueSlotFor(const QString& name)
{
    Name n;
    n.name = name;
    n.assigned = true;
    return slotAmong(m_values, n);
}

void LoopProgram::markRead(int slot, bool matrix)
{
    // A scalar's reader knows whether every way to the read assigned it.
    Name& n = namesOf(matrix, m_scalars, m_matrices)[slot];
    // For a matrix the result depends on the calls so far, so reads and assignments must be marked
    // in the order they run. For a scalar each call sets the flag, so the caller must leave out
    // reads that are surely assigned.
    if (!matrix || !n.assigned)
        n.readBeforeWritten = true;
}

void LoopProgram::markAssigned(int slot, bool matrix)
{
    namesOf(matrix, m_scalars, m_matrices)[slot].assigned = true;
}

// Operations outside this list use `dimension` for other things, such as the undo mark of
// StoreElement or the register of ModConstant, so a new operation belongs here only if its
// `dimension` is a step.
bool LoopProgram::jumps(Op op)
{
    switch (op) {
    case Op::Goto: case Op::LoopNext: case Op::AndThen: case Op::OrElse: case Op::BranchFalse:
    case Op::BranchTrue: case Op::BranchLess: case Op::BranchLessEqual: case Op::BranchGreater:
    case Op::BranchGreaterEqual: case Op::BranchEqual: case Op::BranchNotEqual: case Op::BranchIfLess:
    case Op::BranchIfLessEqual: case Op::BranchIfGreater: case Op::BranchIfGreaterEqual: case Op::BranchIfEqual:
    case Op::BranchIfNotEqual:
        return true;
    default:
        return false;
    }
}

// The flags only accumulate: after `q = a < b` and then `q = 1` both are set, and every later call
// for q returns false too.
bool LoopProgram::markScalarKind(int slot, bool logical)
{
    Name& n = m_scalars[static_cast<size_t>(slot)];
    (logical ? n.logical : n.numeric) = true;
    return !(n.logical && n.numeric);
}

void LoopProgram::markMatrixKind(int slot, bool logical)
{
    Name& n = m_matrices[static_cast<size_t>(slot)];
    (logical ? n.logical : n.numeric) = true;
}

// Only the outermost operation counts: `q = v(k)` notes v's slot among the elements, while `q =
// v(k) + 1` is an Add and gives false.
bool LoopProgram::markSource(int slot, bool matrix, int node)
{
    const Node& n = m_nodes[static_cast<size_t>(node)];
    Name& name = namesOf(matrix, m_scalars, m_matrices)[static_cast<size_t>(slot)];
    std::vector<int>* sources = n.op == Op::Scalar ? &name.copiesOf : n.op == Op::Element ? &name.elementsOf : nullptr;
    if (!sources)
        return false;
    if (std::find(sources->begin(), sources->end(), n.slot) == sources->end())
        sources->push_back(n.slot);
    return true;
}

int LoopProgram::writtenSlot(int slot)
{
    if (m_scalars[static_cast<size_t>(slot)].written < 0) {
        // hiddenSlot appends to m_scalars and may move its storage, so the name is indexed afresh
        // afterwards; a reference taken before this call could dangle.
        const int flag = hiddenSlot();
        m_scalars[static_cast<size_t>(slot)].written = flag;
    }
    return m_scalars[static_cast<size_t>(slot)].written;
}

// m_called and m_functions grow together, so one index serves both. For a name already known the
// function passed in is ignored.
int LoopProgram::addFunction(const QString& name, const LoopFunctions::Function& function)
{
    const int existing = static_cast<int>(m_called.indexOf(name));
    if (existing >= 0)
        return existing;
    m_called << name;
    m_functions.push_back(function);
    return static_cast<int>(m_functions.size()) - 1;
}

// The nodes go in as one unbroken run, so a call needs only the first index and a count.
int LoopProgram::addArguments(const std::vector<int>& nodes)
{
    const int first = static_cast<int>(m_arguments.size());
    m_arguments.insert(m_arguments.end(), nodes.begin(), nodes.end());
    return first;
}

void LoopProgram::addValueStatement(int target, int function, int first, int count)
{
    Statement s;
    s.target = target;
    s.call = static_cast<int>(m_valueCalls.size());
    m_valueCalls.push_back({function, first, count});
    m_statements.push_back(s);
}

int LoopProgram::addFixedCall(const FixedCall& call)
{
    m_fixedCalls.push_back(call);
    return static_cast<int>(m_fixedCalls.size()) - 1;
}

QStringList LoopProgram::fixedNames() const
{
    QStringList names;
    for (const FixedCall& c : m_fixedCalls) {
        if (!c.argument.isEmpty() && !names.contains(c.argument))
            names << c.argument;
    }
    return names;
}

void LoopProgram::addFixedValueStatement(int target, int fixed)
{
    Statement s;
    s.target = target;
    s.call = static_cast<int>(m_valueCalls.size());
    // Function -1 marks a call that runs no built-in; `fixed` says where the answer comes from
    // instead.
    ValueCall c{-1, 0, 0};
    c.fixed = fixed;
    m_valueCalls.push_back(c);
    m_statements.push_back(s);
}

// For `[1 2; 3 4]`, `columns` is {2, 2} and `nodes` holds four entries, row after row.
void LoopProgram::addLiteralStatement(int target, const std::vector<int>& columns, const std::vector<int>& nodes,
                                      const std::vector<LiteralElement>& classes)
{
    Statement s;
    s.target = target;
    s.call = static_cast<int>(m_valueCalls.size());
    ValueCall c{-1, addArguments(nodes), static_cast<int>(nodes.size())};
    c.literal = static_cast<int>(m_literals.size());
    m_literals.push_back({columns, classes});
    m_valueCalls.push_back(c);
    m_statements.push_back(s);
}

int LoopProgram::addQuery(int function, const QStringList& texts)
{
    m_queries.push_back({function, texts});
    return static_cast<int>(m_queries.size()) - 1;
}

// Each solver call gets its own handle entry, even when two share one compiled body, and so its
// own bound state in bindHandles.
int LoopProgram::addSolve(int function, const std::shared_ptr<const CompiledHandleBody>& handle, int first,
                          int count)
{
    m_handles.push_back(handle);
    m_solves.push_back({function, static_cast<int>(m_handles.size()) - 1, first, count});
    return static_cast<int>(m_solves.size()) - 1;
}

QStringList LoopProgram::handleNames() const
{
    QStringList names;
    for (const auto& handle : m_handles)
        names << handle->workspaceNames();
    names.removeDuplicates();
    return names;
}

bool LoopProgram::bindHandles(State& state, const WorkspaceStore* store) const
{
    // State k belongs to handle k. Binding again starts from fresh states, and a failure leaves
    // the handles after it unbound.
    state.handles.assign(m_handles.size(), State());
    for (size_t k = 0; k < m_handles.size(); ++k) {
        if (!m_handles[k]->bind(store, &state.handles[k]))
            return false;
    }
    return true;
}

QStringList LoopProgram::queriedNames() const
{
    QStringList names;
    for (const Question& q : m_queries) {
        if (!q.texts.isEmpty() && !names.contains(q.texts.front()))
            names << q.texts.front();
    }
    return names;
}

int LoopProgram::scalarSlot(const QString& name) const
{
    return find(m_scalars, name);
}

int LoopProgram::matrixSlot(const QString& name) const
{
    return find(m_matrices, name);
}

// Copies only the tail, so bound values of named scalars survive. With 3 names and 8 registers,
// registers 3 to 7 are filled from the sealed program.
void LoopProgram::widen(State& state) const
{
    const size_t named = m_scalars.size();
    state.scalars.resize(m_registers.size());
    std::copy(m_registers.begin() + static_cast<std::ptrdiff_t>(named), m_registers.end(),
              state.scalars.begin() + static_cast<std::ptrdiff_t>(named));
}

// The values live in registers on the heap, not in a call stack: a pass
// that recursed through the tree stored to the stack at every operand and
// ran up to twice as slow depending on where the stack happened to start.
// The named scalars are taken whole at the start of the pass and given
// back if it is undone; element writes keep their old values one by one.
bool LoopProgram::runPass(State& state) const
{
    // Without a matching seal the code and statement counts differ, and the pass is refused before
    // the state is touched.
    if (m_code.size() != m_statements.size())
        return false;
    if (state.scalars.size() != m_registers.size())
        widen(state);
    state.beginPass();
    // Taken only after widen, whose resize may move the registers.
    double* const r = state.scalars.data();
    // A few names: a plain loop beats a call of memmove.
    const size_t written = m_written.size();
    if (state.saved.size() != written)
        state.saved.resize(written);
    double* const saved = state.saved.data();
    const int* const writes = m_written.data();
    for (size_t k = 0; k < written; ++k)
        saved[k] = r[writes[k]];
    // Both results are checked, because deferGeneral reports too many deferred statements through
    // `failed`, not through its return value.
    if (!LoopStepRunner(*this).runSteps(r, state) || state.failed) {
        state.rollback(m_written);
        return false;
    }
    return state.deferred.empty() || runDeferred(state);
}

bool LoopProgram::deferGeneral(int general, const double* r, State& state) const
{
    // A pass that would hold back more output than this (a long loop
    // inside the body printing) runs the general way, which shows it as it
    // comes; its own loops run compiled there, pass by pass.
    constexpr size_t kMostDeferred = 1024;
    // In a replay the count of statements noted so far says where to stop: if the third one
    // failed, replayUntil is 2, and the pass stops on reaching a general statement with two
    // already noted.
    if (state.replayUntil >= 0 && static_cast<int>(state.deferred.size()) == state.replayUntil)
        return true;
    if (state.deferred.size() >= kMostDeferred) {
        state.failed = true;
        return false;
    }
    const General& g = m_generals[static_cast<size_t>(general)];
    // The offset is taken before the values are pushed, so it points at this statement's first
    // value.
    state.deferred.push_back({general, state.deferredValues.size()});
    // Values are copied now because later steps of the pass may overwrite these registers before
    // the statement runs.
    for (int slot : g.scalars)
        state.deferredValues.push_back(r[slot]);
    return false;
}

bool LoopProgram::runDeferred(State& state) const
{
    for (size_t k = 0; k < state.deferred.size(); ++k) {
        const State::Deferred& d = state.deferred[k];
        if (state.runGeneral(d.general, state.deferredValues.data() + d.first))
            continue;
        // The compiled part is deterministic: run again, it stops where the
        // general way stopped.
        state.rollback(m_written);
        // The replay counts deferred statements from zero, so the old ones must go first. Those
        // before the failed one are only noted again, not run a second time. `d` is invalid from
        // here on, hence the use of k below.
        state.deferred.clear();
        state.deferredValues.clear();
        state.replayUntil = static_cast<int>(k);
        LoopStepRunner(*this).runSteps(state.scalars.data(), state);
        // Back to -1, or a later pass would stop at the same count.
        state.replayUntil = -1;
        state.stopped = true;
        return false;
    }
    return true;
}

void LoopProgram::bindMatrices(State& state)
{
    LoopMatrixStore::bind(state);
}

void LoopProgram::settleSizes(State& state)
{
    LoopMatrixStore::settleSizes(state);
}

// Adding a statement after this makes runPass refuse every pass, as the new statement has no code.
void LoopProgram::seal()
{
    LoopCodeLayout(*this).seal();
}
