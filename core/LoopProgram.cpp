#include "core/LoopProgram.h"

#include "core/IndexedWrite.h"

#include "core/ColonRange.h"
#include "core/CompiledHandleBody.h"
#include "core/InterruptPoll.h"

#include <algorithm>
#include <cmath>

namespace {

// The truth of a number; a NaN has none (the general way's error), so the
// pass leaves the compiled world.
bool truth(double x, bool& failed)
{
    if (std::isnan(x))
        failed = true;
    return x != 0.0;
}

std::vector<LoopProgram::Name>& namesOf(bool matrix, std::vector<LoopProgram::Name>& scalars,
                                        std::vector<LoopProgram::Name>& matrices)
{
    return matrix ? matrices : scalars;
}

int find(const std::vector<LoopProgram::Name>& names, const QString& name)
{
    for (size_t k = 0; k < names.size(); ++k) {
        if (names[k].name == name)
            return static_cast<int>(k);
    }
    return -1;
}


// The operators of two real numbers; `failed` when the answer is not one.
inline double arithmetic(LoopProgram::Op op, double x, double y, bool& failed)
{
    switch (op) {
    case LoopProgram::Op::Add:
        return x + y;
    case LoopProgram::Op::Subtract:
        return x - y;
    case LoopProgram::Op::Multiply:
        return x * y;
    // Division follows IEEE, as the general way does: 1/0 is Inf, 0/0 NaN.
    case LoopProgram::Op::Divide:
        return x / y;
    case LoopProgram::Op::LeftDivide:
        return y / x;
    case LoopProgram::Op::Power:
        if (x < 0.0 && std::isfinite(y) && y != std::round(y)) {
            failed = true;
            return 0.0;
        }
        // The square of a whole number below 2^26 is exact, so pow gives it too.
        if (y == 2.0 && std::fabs(x) < 67108864.0 && x == std::trunc(x))
            return x * x;
        return std::pow(x, y);
    case LoopProgram::Op::Less:
        return x < y ? 1.0 : 0.0;
    case LoopProgram::Op::LessEqual:
        return x <= y ? 1.0 : 0.0;
    case LoopProgram::Op::Greater:
        return x > y ? 1.0 : 0.0;
    case LoopProgram::Op::GreaterEqual:
        return x >= y ? 1.0 : 0.0;
    case LoopProgram::Op::Equal:
        return x == y ? 1.0 : 0.0;
    case LoopProgram::Op::NotEqual:
        return x != y ? 1.0 : 0.0;
    case LoopProgram::Op::And: {
        const bool a = truth(x, failed);
        return truth(y, failed) && a ? 1.0 : 0.0;
    }
    case LoopProgram::Op::Or: {
        const bool a = truth(x, failed);
        return truth(y, failed) || a ? 1.0 : 0.0;
    }
    default:
        failed = true;
        return 0.0;
    }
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
    m_straight = false;
    return statementCount() - 1;
}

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
    if (!matrix || !n.assigned)
        n.readBeforeWritten = true;
}

void LoopProgram::markAssigned(int slot, bool matrix)
{
    namesOf(matrix, m_scalars, m_matrices)[slot].assigned = true;
}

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

int LoopProgram::addFunction(const QString& name, const LoopFunctions::Function& function)
{
    const int existing = static_cast<int>(m_called.indexOf(name));
    if (existing >= 0)
        return existing;
    m_called << name;
    m_functions.push_back(function);
    return static_cast<int>(m_functions.size()) - 1;
}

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

int LoopProgram::addQuery(int function, const QStringList& texts)
{
    m_queries.push_back({function, texts});
    return static_cast<int>(m_queries.size()) - 1;
}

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

// Registers are numbered after the named scalars: constants, then one per
// step for its result. Numbering is final once every name is known.
int LoopProgram::newRegister(double initial)
{
    m_registers.push_back(initial);
    return static_cast<int>(m_registers.size()) - 1;
}

// Post-order, left to right: the order the tree would be evaluated in.
int LoopProgram::flatten(int index)
{
    const Node n = m_nodes[static_cast<size_t>(index)];
    if (n.op == Op::Constant)
        return newRegister(n.value);
    if (n.op == Op::Scalar)
        return n.slot;
    if (n.op == Op::AndThen || n.op == Op::OrElse) {
        const int out = newRegister(0.0);
        flattenShortCircuit(n, out);
        return out;
    }
    Step step;
    step.op = n.op;
    step.slot = n.slot;
    step.dimension = n.dimension;
    if (n.op == Op::Call && n.b >= 0 && m_called.value(n.slot) == QLatin1String("mod"))
        step.op = Op::Mod;
    if (n.op == Op::CallMany || n.op == Op::Solve) {
        const bool solver = n.op == Op::Solve;
        const int first = solver ? m_solves[static_cast<size_t>(n.slot)].first : n.a;
        const int count = solver ? m_solves[static_cast<size_t>(n.slot)].count : n.b;
        // Nested calls append their own arguments while these are emitted.
        std::vector<int> registers;
        for (int k = 0; k < count; ++k)
            registers.push_back(flatten(m_arguments[static_cast<size_t>(first + k)]));
        step.a = static_cast<int>(m_stepArguments.size());
        step.b = count;
        m_stepArguments.insert(m_stepArguments.end(), registers.begin(), registers.end());
    } else if (n.op != Op::EndIndex && n.op != Op::Query) {
        step.a = n.a >= 0 ? flatten(n.a) : -1;
        step.b = n.b >= 0 ? flatten(n.b) : -1;
    }
    step.out = newRegister(0.0);
    m_steps.push_back(step);
    return step.out;
}

// The left side, a step that decides or goes on (its `dimension` is the
// step after the right side), the right side and its truth, both into `out`.
void LoopProgram::flattenShortCircuit(const Node& n, int out)
{
    Step decide;
    decide.op = n.op;
    decide.a = flatten(n.a);
    decide.out = out;
    const size_t at = m_steps.size();
    m_steps.push_back(decide);
    Step right;
    right.op = Op::Truth;
    right.a = flatten(n.b);
    right.out = out;
    m_steps.push_back(right);
    m_steps[at].dimension = static_cast<int>(m_steps.size());
}

// Every statement becomes its expressions' steps and one step of its own,
// so a pass runs in one loop over the steps; jumps name statements until
// all are laid out, then the first step of each.
void LoopProgram::seal()
{
    m_steps.clear();
    m_stepArguments.clear();
    m_code.clear();
    m_registers.assign(m_scalars.size(), 0.0);
    std::vector<size_t> jumps;
    for (size_t k = 0; k < m_statements.size(); ++k)
        emitStatement(k, &jumps);
    for (size_t j : jumps) {
        const int to = m_steps[j].dimension;
        m_steps[j].dimension = to < static_cast<int>(m_code.size()) ? m_code[static_cast<size_t>(to)].begin
                                                                    : static_cast<int>(m_steps.size());
    }
}

void LoopProgram::emitStatement(size_t index, std::vector<size_t>* jumps)
{
    const Statement& s = m_statements[index];
    Code code;
    code.begin = static_cast<int>(m_steps.size());
    Step own;
    own.slot = static_cast<int>(index);
    if (s.kind == Kind::Assign && s.call >= 0) {
        const ValueCall& c = m_valueCalls[static_cast<size_t>(s.call)];
        std::vector<int> registers;
        for (int k = 0; k < c.count; ++k)
            registers.push_back(flatten(m_arguments[static_cast<size_t>(c.first + k)]));
        code.arguments = static_cast<int>(m_stepArguments.size());
        m_stepArguments.insert(m_stepArguments.end(), registers.begin(), registers.end());
        own.op = Op::Store;
    } else if (s.kind == Kind::ForStart) {
        code.start = flatten(s.expression);
        code.step = s.row >= 0 ? flatten(s.row) : newRegister(1.0);
        code.value = flatten(s.column);
        code.count = newRegister(0.0);
        code.index = newRegister(0.0);
        own.op = Op::LoopStart;
    } else if (s.kind == Kind::Assign) {
        code.value = flatten(s.expression);
        code.row = s.row >= 0 ? flatten(s.row) : -1;
        code.column = s.column >= 0 ? flatten(s.column) : -1;
        own.op = s.row >= 0 ? Op::Store : Op::Move;
        own.out = s.target;
        own.a = code.value;
        // A scalar takes its value straight from the step that computes it.
        if (own.op == Op::Move && !m_steps.empty() && m_steps.back().out == code.value
            && m_steps.back().op != Op::Truth && static_cast<int>(m_steps.size()) > code.begin) {
            m_steps.back().out = s.target;
            code.end = static_cast<int>(m_steps.size());
            m_code.push_back(code);
            return;
        }
    } else if (s.kind == Kind::Test) {
        emitBranchFalse(s.expression, s.jump, jumps);
        code.end = static_cast<int>(m_steps.size());
        m_code.push_back(code);
        return;
    } else if (s.kind == Kind::Jump) {
        own.op = Op::Goto;
    } else if (s.kind == Kind::General) {
        own.op = Op::RunGeneral;
        own.b = s.call;
    } else if (s.kind == Kind::ForNext) {
        own.op = Op::LoopNext;
        own.out = s.target;
        own.b = s.call;
    } else {
        own.op = Op::Halt;
        own.b = s.kind == Kind::Return ? 1 : 0;
    }
    if (s.kind == Kind::Test || s.kind == Kind::Jump || s.kind == Kind::ForNext) {
        own.dimension = s.jump;
        jumps->push_back(m_steps.size());
    }
    m_steps.push_back(own);
    code.end = static_cast<int>(m_steps.size());
    m_code.push_back(code);
}

namespace {

LoopProgram::Op branchOf(LoopProgram::Op comparison)
{
    using Op = LoopProgram::Op;
    switch (comparison) {
    case Op::Less: return Op::BranchLess;
    case Op::LessEqual: return Op::BranchLessEqual;
    case Op::Greater: return Op::BranchGreater;
    case Op::GreaterEqual: return Op::BranchGreaterEqual;
    case Op::Equal: return Op::BranchEqual;
    case Op::NotEqual: return Op::BranchNotEqual;
    default: return Op::BranchFalse;
    }
}

} // namespace

// `a && b` is false when either side is, and the right side is not
// evaluated after a false left one: two tests. A comparison tests and
// branches in one step; a comparison gives no NaN.
void LoopProgram::emitBranchFalse(int node, int to, std::vector<size_t>* jumps)
{
    const Node n = m_nodes[static_cast<size_t>(node)];
    if (n.op == Op::AndThen) {
        emitBranchFalse(n.a, to, jumps);
        emitBranchFalse(n.b, to, jumps);
        return;
    }
    Step branch;
    branch.op = branchOf(n.op);
    if (branch.op == Op::BranchFalse) {
        branch.a = flatten(node);
    } else {
        branch.a = flatten(n.a);
        branch.b = flatten(n.b);
    }
    branch.dimension = to;
    jumps->push_back(m_steps.size());
    m_steps.push_back(branch);
}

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
    if (m_code.size() != m_statements.size())
        return false;
    if (state.scalars.size() != m_registers.size())
        widen(state);
    state.undo.clear();
    state.sizeUndo.clear();
    state.valueUndo.clear();
    state.failed = false;
    state.broke = false;
    state.returned = false;
    state.interrupted = false;
    state.stopped = false;
    state.deferred.clear();
    state.deferredValues.clear();
    double* const r = state.scalars.data();
    // A few names: a plain loop beats a call of memmove.
    const size_t named = m_scalars.size();
    if (state.saved.size() != named)
        state.saved.resize(named);
    double* const saved = state.saved.data();
    for (size_t k = 0; k < named; ++k)
        saved[k] = r[k];
    if (!runSteps(r, state) || state.failed) {
        rollback(state);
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
    if (state.replayUntil >= 0 && static_cast<int>(state.deferred.size()) == state.replayUntil)
        return true;
    if (state.deferred.size() >= kMostDeferred) {
        state.failed = true;
        return false;
    }
    const General& g = m_generals[static_cast<size_t>(general)];
    state.deferred.push_back({general, state.deferredValues.size()});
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
        rollback(state);
        state.deferred.clear();
        state.deferredValues.clear();
        state.replayUntil = static_cast<int>(k);
        runSteps(state.scalars.data(), state);
        state.replayUntil = -1;
        state.stopped = true;
        return false;
    }
    return true;
}

bool LoopProgram::assign(const Statement& s, const Code& code, State& state, bool last) const
{
    double* const r = state.scalars.data();
    const double v = r[code.value];
    if (state.failed)
        return false;
    if (s.row < 0) {
        r[s.target] = v;
        return true;
    }
    double* target = elementAddress(s, code, state);
    if (!target)
        return false;
    // Nothing after the last statement can fail, so its write needs no undo.
    if (!last)
        state.undo.emplace_back(target, *target);
    *target = v;
    return true;
}

// The passes of a loop inside the body: start + k*step as the general way
// walks a plain range. Bounds the general way would refuse or a range too
// long to index leave the pass.
bool LoopProgram::startLoop(const Code& code, State& state) const
{
    double* const r = state.scalars.data();
    const double start = r[code.start];
    const double step = r[code.step];
    const double stop = r[code.value];
    if (state.failed || !std::isfinite(start) || !std::isfinite(step) || !std::isfinite(stop))
        return false;
    const double n = ColonRange::count(start, step, stop);
    if (!(n <= ColonRange::kMaxCount))
        return false;
    r[code.count] = n;
    r[code.index] = 0.0;
    return true;
}

void LoopProgram::rollback(State& state)
{
    std::copy(state.saved.begin(), state.saved.end(), state.scalars.begin());
    for (auto it = state.undo.rbegin(); it != state.undo.rend(); ++it)
        *it->first = it->second;
    state.undo.clear();
    for (size_t k = 0; k < state.sizePending.size(); ++k) {
        if (state.wide[k].empty())
            settleSize(state, k);
    }
    for (auto it = state.sizeUndo.rbegin(); it != state.sizeUndo.rend(); ++it) {
        const size_t t = static_cast<size_t>(it->slot);
        // A wide block keeps its room; the matrix is made from it when read whole.
        if (state.wide[t].empty())
            state.matrices[t].extendInPlace(static_cast<int>(it->rows), static_cast<int>(it->cols));
        state.rows[t] = it->rows;
        state.cols[t] = it->cols;
    }
    state.sizeUndo.clear();
    for (auto it = state.valueUndo.rbegin(); it != state.valueUndo.rend(); ++it)
        state.values[static_cast<size_t>(it->first)] = std::move(it->second);
    state.valueUndo.clear();
}

// The value is computed on every pass, by the built-in's own function; a
// failure leaves the pass to the general way, which reports it.
bool LoopProgram::runValue(const Statement& s, const Code& code, State& state, bool last) const
{
    const ValueCall& c = m_valueCalls[static_cast<size_t>(s.call)];
    double args[LoopFunctions::kMostArguments];
    for (int k = 0; k < c.count; ++k)
        args[k] = state.scalars[static_cast<size_t>(m_stepArguments[static_cast<size_t>(code.arguments + k)])];
    if (state.failed)
        return false;
    EvaluationResult r = m_functions[static_cast<size_t>(c.function)].value(args, c.count);
    if (r.status != Success)
        return false;
    EvaluationResult& target = state.values[static_cast<size_t>(s.target)];
    if (!last)
        state.valueUndo.emplace_back(s.target, std::move(target));
    target = std::move(r);
    return true;
}

void LoopProgram::bindMatrices(State& state)
{
    const size_t n = state.matrices.size();
    state.elements.resize(n);
    state.rows.resize(n);
    state.cols.resize(n);
    state.matrixChanged.assign(n, 0);
    state.room.assign(n, 0);
    state.sizePending.assign(n, 0);
    state.stride.resize(n);
    state.wide.assign(n, {});
    for (size_t k = 0; k < n; ++k) {
        const NVRMatrixDouble& m = state.matrices[k];
        state.elements[k] = m.eigen().data();
        state.rows[k] = m.rows();
        state.cols[k] = m.cols();
        state.stride[k] = m.rows();
    }
}

// A subscript is a whole number from 1 to limit; inside that range the cast
// is exact exactly for whole numbers.
static bool wholeIndexIn(double x, long long limit)
{
    return x >= 1.0 && x <= static_cast<double>(limit) && static_cast<double>(static_cast<long long>(x)) == x;
}

// Subscripts must be whole numbers inside the matrix: growth and rounding
// are the general assignment's business.
bool LoopProgram::offset(const State& state, int slot, double row, double column, bool linear,
                         long long* out)
{
    const long long rows = state.rows[static_cast<size_t>(slot)];
    const long long cols = state.cols[static_cast<size_t>(slot)];
    const long long stride = state.stride[static_cast<size_t>(slot)];
    if (linear) {
        if (!wholeIndexIn(row, rows * cols))
            return false;
        const long long k = static_cast<long long>(row) - 1;
        *out = stride == rows ? k : (k / rows) * stride + k % rows;
        return true;
    }
    if (!wholeIndexIn(row, rows) || !wholeIndexIn(column, cols))
        return false;
    *out = (static_cast<long long>(column) - 1) * stride + static_cast<long long>(row) - 1;
    return true;
}

double* LoopProgram::elementAddress(const Statement& s, const Code& code, State& state) const
{
    const double r = state.scalars[static_cast<size_t>(code.row)];
    const double c = code.column >= 0 ? state.scalars[static_cast<size_t>(code.column)] : 0.0;
    long long k = 0;
    if (state.failed)
        return nullptr;
    if (!offset(state, s.target, r, c, s.column < 0, &k)) {
        const bool grown = s.column < 0 ? grow(state, s.target, r, &k) : growTwo(state, s.target, r, c, &k);
        return grown ? const_cast<double*>(state.elements[s.target]) + k : nullptr;
    }
    const size_t t = static_cast<size_t>(s.target);
    // The first write gives the loop its own elements (the workspace may
    // share them); later writes go straight to them.
    if (!state.matrixChanged[t]) {
        state.matrixChanged[t] = 1;
        state.elements[t] = state.matrices[t].eigen().data();
    }
    return const_cast<double*>(state.elements[t]) + k;
}

// y(k) = v past the end of a vector (or of an empty value) grows it as the
// general assignment does: a row unless it is a column, zeros in a gap. It
// grows into the block's spare room or, polled, into a new block with room,
// so that a loop of appends stays compiled; the pass's undo gives the old
// size back. A matrix of several rows and columns, or a long gap, is left
// to the general way.
bool LoopProgram::grow(State& state, int slot, double index, long long* out)
{
    constexpr long long kLongestGap = 1 << 20;
    const size_t t = static_cast<size_t>(slot);
    const long long R = state.rows[t];
    const long long C = state.cols[t];
    const long long had = R * C;
    if ((R > 1 && C > 1) || !wholeIndexIn(index, had + kLongestGap))
        return false;
    if (!state.wide[t].empty()) {
        // The vector leaves its wide block for a block of its own.
        settleSize(state, t);
        const double* from = state.wide[t].data();
        for (auto& entry : state.undo) {
            if (entry.first >= from && entry.first < from + state.wide[t].size())
                return false;
        }
        state.wide[t].clear();
        state.wide[t].shrink_to_fit();
        state.elements[t] = state.matrices[t].eigen().data();
        state.stride[t] = R;
        state.room[t] = 0;
    }
    const long long need = static_cast<long long>(index);
    const bool column = C == 1 && R > 1;
    const int rows = column ? static_cast<int>(need) : 1;
    const int cols = column ? 1 : static_cast<int>(need);
    if (need <= state.room[t]) {
        // The loop's own block has room: setting the extents on every append
        // cost as much as the rest of the pass. Only a gap needs zeros; the
        // caller writes the new last element.
        double* elements = const_cast<double*>(state.elements[t]);
        for (long long k = had; k + 1 < need; ++k)
            elements[k] = 0.0;
        state.sizePending[t] = 1;
    } else {
        settleSize(state, t);
        NVRMatrixDouble& m = state.matrices[t];
        const double* before = std::as_const(m).eigen().data();
        if (!m.extendInPlace(rows, cols)) {
            if (!IndexedWrite::grow(m, rows, cols, true))
                return false;
            // Earlier writes of the pass are undone in the new block.
            double* moved = m.eigen().data();
            for (auto& entry : state.undo) {
                if (entry.first >= before && entry.first < before + had)
                    entry.first = moved + (entry.first - before);
            }
        }
        state.elements[t] = m.eigen().data();
        state.room[t] = m.capacity();
    }
    // Field by field: the braced temporary was copied through the stack in
    // overlapping halves, which stalled every append.
    State::Size& undo = state.sizeUndo.emplace_back();
    undo.slot = slot;
    undo.rows = R;
    undo.cols = C;
    state.matrixChanged[t] = 1;
    state.rows[t] = rows;
    state.cols[t] = cols;
    state.stride[t] = rows;
    *out = need - 1;
    return true;
}

// A(i, j) = v past the rows or columns of A grows it as the general
// assignment does, zeros in the gap. The loop keeps the elements in a block
// with room for more rows and columns (`wide`, columns `stride` apart), so
// a matrix filled row by row or column by column is not moved on every
// pass. A gap of more than a million rows or columns is left to the
// general way.
bool LoopProgram::growTwo(State& state, int slot, double row, double column, long long* out)
{
    constexpr long long kLongestGap = 1 << 20;
    const size_t t = static_cast<size_t>(slot);
    const long long R = state.rows[t];
    const long long C = state.cols[t];
    if (!wholeIndexIn(row, R + kLongestGap) || !wholeIndexIn(column, C + kLongestGap))
        return false;
    const long long rows = std::max(R, static_cast<long long>(row));
    const long long cols = std::max(C, static_cast<long long>(column));
    if (static_cast<double>(rows) * static_cast<double>(cols) > 2147483647.0)
        return false;
    std::vector<double>& block = state.wide[t];
    const long long stride = state.stride[t];
    if (block.empty() || rows > stride || cols > static_cast<long long>(block.size()) / std::max(stride, 1LL))
        widenBlock(state, t, rows, cols);
    // Zeros where the matrix grew: earlier passes' undone growth may have left values there.
    double* e = state.wide[t].data();
    const long long s = state.stride[t];
    for (long long c = 0; rows > R && c < C; ++c)
        std::fill(e + c * s + R, e + c * s + rows, 0.0);
    for (long long c = C; c < cols; ++c)
        std::fill(e + c * s, e + c * s + rows, 0.0);
    State::Size& undo = state.sizeUndo.emplace_back();
    undo.slot = slot;
    undo.rows = R;
    undo.cols = C;
    state.matrixChanged[t] = 1;
    state.sizePending[t] = 1;
    state.rows[t] = rows;
    state.cols[t] = cols;
    state.elements[t] = e;
    *out = (static_cast<long long>(column) - 1) * s + static_cast<long long>(row) - 1;
    return true;
}

// A new wide block with room for twice the rows or columns that grow; the
// elements and the pass's undo entries move into it.
void LoopProgram::widenBlock(State& state, size_t slot, long long rows, long long cols)
{
    const long long R = state.rows[slot];
    const long long C = state.cols[slot];
    const long long oldStride = state.stride[slot];
    const long long oldCols = state.wide[slot].empty() ? C
                                                        : static_cast<long long>(state.wide[slot].size())
                                                              / std::max(oldStride, 1LL);
    const long long stride = rows > oldStride || state.wide[slot].empty() ? std::max(rows, 2 * R) : oldStride;
    const long long room = cols > oldCols || state.wide[slot].empty() ? std::max(cols, 2 * C) : oldCols;
    std::vector<double> block(static_cast<size_t>(stride * std::max(room, 1LL)), 0.0);
    const double* from = state.elements[slot];
    for (long long c = 0; c < C; ++c)
        std::copy(from + c * oldStride, from + c * oldStride + R, block.data() + c * stride);
    const double* end = from + (C > 0 ? (C - 1) * oldStride + R : 0);
    for (auto& entry : state.undo) {
        if (entry.first >= from && entry.first < end) {
            const long long at = entry.first - from;
            entry.first = block.data() + (at / oldStride) * stride + at % oldStride;
        }
    }
    state.wide[slot] = std::move(block);
    state.stride[slot] = stride;
    state.elements[slot] = state.wide[slot].data();
}

void LoopProgram::settleSize(State& state, size_t slot)
{
    // A wide block is the matrix's only up-to-date copy.
    if (!state.wide[slot].empty()) {
        // The matrix is made from the wide block, which stays the loop's.
        const long long rows = state.rows[slot];
        const long long cols = state.cols[slot];
        const long long stride = state.stride[slot];
        NVRMatrixDouble m(static_cast<int>(rows), static_cast<int>(cols));
        double* to = m.eigen().data();
        for (long long c = 0; c < cols; ++c)
            std::copy(state.elements[slot] + c * stride, state.elements[slot] + c * stride + rows, to + c * rows);
        state.matrices[slot] = std::move(m);
        state.sizePending[slot] = 0;
        return;
    }
    if (!state.sizePending[slot])
        return;
    state.matrices[slot].setExtent(static_cast<int>(state.rows[slot]), static_cast<int>(state.cols[slot]));
    state.sizePending[slot] = 0;
}

void LoopProgram::settleSizes(State& state)
{
    for (size_t k = 0; k < state.sizePending.size(); ++k)
        settleSize(state, k);
}

double LoopProgram::element(const Step& step, double row, double column, State& state) const
{
    if (!state.callables.empty() && state.callables[static_cast<size_t>(step.slot)])
        return callable(step, row, column, state);
    long long k = 0;
    if (state.failed || !offset(state, step.slot, row, column, step.b < 0, &k)) {
        state.failed = true;
        return 0.0;
    }
    return state.elements[static_cast<size_t>(step.slot)][k];
}

// f(x) or f(x, y) of an anonymous function held in a variable: its body
// runs inline on the values it was bound with.
double LoopProgram::callable(const Step& step, double x, double y, State& state) const
{
    const size_t slot = static_cast<size_t>(step.slot);
    const double args[2] = {x, y};
    double out = 0.0;
    if (state.failed
        || !state.callables[slot]->runBound(state.callableStates[slot], args, step.b >= 0 ? 2 : 1, &out)) {
        state.failed = true;
        return 0.0;
    }
    return out;
}

// Where the built-in's answer is not a real number the pass stops, and the
// general way gives that answer.
double LoopProgram::call(const Step& step, double x, double y, State& state) const
{
    const LoopFunctions::Function& f = m_functions[static_cast<size_t>(step.slot)];
    if (step.b < 0) {
        if (f.oneRefused && f.oneRefused(x)) {
            state.failed = true;
            return 0.0;
        }
        return f.one(x);
    }
    if (f.twoRefused && f.twoRefused(x, y)) {
        state.failed = true;
        return 0.0;
    }
    return f.two(x, y);
}

// Whole numbers below 2^53 are divided exactly as integers, as fmod
// divides them; the sign follows the divisor, as the built-in's does.
double LoopProgram::mod(const Step& step, double x, double y, State& state) const
{
    constexpr double kExact = 9007199254740992.0;
    constexpr double kNarrow = 2147483647.0;
    if (y != 0.0 && x == std::trunc(x) && y == std::trunc(y) && std::fabs(x) <= kNarrow && std::fabs(y) <= kNarrow) {
        // The narrow division takes a third of the wide one's time.
        const int a = static_cast<int>(x);
        const int b = static_cast<int>(y);
        int m = a % b;
        if (m != 0 && (m < 0) != (b < 0))
            m += b;
        return static_cast<double>(m);
    }
    if (y != 0.0 && std::fabs(x) < kExact && std::fabs(y) < kExact && x == std::trunc(x) && y == std::trunc(y)) {
        const long long a = static_cast<long long>(x);
        const long long b = static_cast<long long>(y);
        long long m = a % b;
        if (m != 0 && (m < 0) != (b < 0))
            m += b;
        return static_cast<double>(m);
    }
    return call(step, x, y, state);
}

double LoopProgram::callMany(const Step& step, const double* r, State& state) const
{
    double args[LoopFunctions::kMostArguments];
    for (int k = 0; k < step.b; ++k)
        args[k] = r[m_stepArguments[static_cast<size_t>(step.a + k)]];
    double out = 0.0;
    if (state.failed || !m_functions[static_cast<size_t>(step.slot)].many(args, step.b, &out)) {
        state.failed = true;
        return 0.0;
    }
    return out;
}

// Asked again on every pass: the answer is the store's at that moment.
double LoopProgram::query(const Step& step, State& state) const
{
    const Question& q = m_queries[static_cast<size_t>(step.slot)];
    double out = 0.0;
    if (!state.store || !m_functions[static_cast<size_t>(q.function)].query(state.store, q.texts, &out)) {
        state.failed = true;
        return 0.0;
    }
    return out;
}

// The solver calls the handle's compiled body; a body that declines, or a
// solver that would not answer with the number alone, leaves the pass to the
// general way.
double LoopProgram::solve(const Step& step, const double* r, State& state) const
{
    const Solver& s = m_solves[static_cast<size_t>(step.slot)];
    double args[LoopFunctions::kMostArguments];
    for (int k = 0; k < step.b; ++k)
        args[k] = r[m_stepArguments[static_cast<size_t>(step.a + k)]];
    if (state.failed)
        return 0.0;
    struct Bound {
        const CompiledHandleBody* body;
        State* state;
    } bound{m_handles[static_cast<size_t>(s.handle)].get(), &state.handles[static_cast<size_t>(s.handle)]};
    LoopFunctions::ScalarHandle f;
    f.context = &bound;
    f.call = [](const void* context, double x, double* out) {
        const Bound* b = static_cast<const Bound*>(context);
        return b->body->runBound(*b->state, &x, 1, out);
    };
    double out = 0.0;
    if (!m_functions[static_cast<size_t>(s.function)].solve(f, args, s.count, &out)) {
        state.failed = true;
        return 0.0;
    }
    return out;
}

// One loop over the steps; only calls, element reads, questions and the
// statements' stores leave it. A failure is noted and the pass goes on to
// the next decision (a branch, a jump, a store), where it stops.
bool LoopProgram::runSteps(double* r, State& state) const
{
    const Step* const steps = m_steps.data();
    const int count = static_cast<int>(m_steps.size());
    for (int k = 0; k < count; ++k) {
        const Step& n = steps[k];
        double v = 0.0;
        switch (n.op) {
        case Op::Element:
            v = element(n, r[n.a], n.b >= 0 ? r[n.b] : 0.0, state);
            break;
        case Op::EndIndex: {
            // `end` inside the call of a function held in a variable is the general way's.
            if (!state.callables.empty() && state.callables[static_cast<size_t>(n.slot)])
                state.failed = true;
            const long long rows = state.rows[static_cast<size_t>(n.slot)];
            const long long cols = state.cols[static_cast<size_t>(n.slot)];
            v = static_cast<double>(n.dimension < 0 ? rows * cols : n.dimension == 0 ? rows : cols);
            break;
        }
        // The plain operators are dispatched here, one jump per step.
        case Op::Add:
            r[n.out] = r[n.a] + r[n.b];
            continue;
        case Op::Subtract:
            r[n.out] = r[n.a] - r[n.b];
            continue;
        case Op::Multiply:
            r[n.out] = r[n.a] * r[n.b];
            continue;
        case Op::Divide:
            r[n.out] = r[n.a] / r[n.b];
            continue;
        case Op::Less:
            r[n.out] = r[n.a] < r[n.b] ? 1.0 : 0.0;
            continue;
        case Op::LessEqual:
            r[n.out] = r[n.a] <= r[n.b] ? 1.0 : 0.0;
            continue;
        case Op::Greater:
            r[n.out] = r[n.a] > r[n.b] ? 1.0 : 0.0;
            continue;
        case Op::GreaterEqual:
            r[n.out] = r[n.a] >= r[n.b] ? 1.0 : 0.0;
            continue;
        case Op::Equal:
            r[n.out] = r[n.a] == r[n.b] ? 1.0 : 0.0;
            continue;
        case Op::NotEqual:
            r[n.out] = r[n.a] != r[n.b] ? 1.0 : 0.0;
            continue;
        case Op::Negate:
            v = -r[n.a];
            break;
        case Op::Not:
            v = truth(r[n.a], state.failed) ? 0.0 : 1.0;
            break;
        case Op::Truth:
            v = truth(r[n.a], state.failed) ? 1.0 : 0.0;
            break;
        case Op::AndThen:
        case Op::OrElse: {
            // Decided by the left side: the right side's steps are skipped.
            const bool t = truth(r[n.a], state.failed);
            if (t == (n.op == Op::OrElse)) {
                r[n.out] = t ? 1.0 : 0.0;
                k = n.dimension - 1;
            }
            continue;
        }
        case Op::Call:
            v = call(n, r[n.a], n.b >= 0 ? r[n.b] : 0.0, state);
            break;
        case Op::CallMany:
            v = callMany(n, r, state);
            break;
        case Op::Query:
            v = query(n, state);
            break;
        case Op::Solve:
            v = solve(n, r, state);
            break;
        case Op::Move:
            v = r[n.a];
            break;
        case Op::Store: {
            const size_t at = static_cast<size_t>(n.slot);
            const Statement& s = m_statements[at];
            const bool last = m_straight && at + 1 == m_statements.size();
            if (state.failed || !(s.call >= 0 ? runValue(s, m_code[at], state, last) : assign(s, m_code[at], state, last)))
                return false;
            continue;
        }
        case Op::BranchFalse:
            if (state.failed || std::isnan(r[n.a]))
                return false;
            if (r[n.a] == 0.0)
                k = n.dimension - 1;
            continue;
        case Op::BranchLess:
            if (state.failed)
                return false;
            if (!(r[n.a] < r[n.b]))
                k = n.dimension - 1;
            continue;
        case Op::BranchLessEqual:
            if (state.failed)
                return false;
            if (!(r[n.a] <= r[n.b]))
                k = n.dimension - 1;
            continue;
        case Op::BranchGreater:
            if (state.failed)
                return false;
            if (!(r[n.a] > r[n.b]))
                k = n.dimension - 1;
            continue;
        case Op::BranchGreaterEqual:
            if (state.failed)
                return false;
            if (!(r[n.a] >= r[n.b]))
                k = n.dimension - 1;
            continue;
        case Op::BranchEqual:
            if (state.failed)
                return false;
            if (!(r[n.a] == r[n.b]))
                k = n.dimension - 1;
            continue;
        case Op::BranchNotEqual:
            if (state.failed)
                return false;
            if (!(r[n.a] != r[n.b]))
                k = n.dimension - 1;
            continue;
        case Op::Mod:
            r[n.out] = mod(n, r[n.a], r[n.b], state);
            continue;
        case Op::Goto:
            if (state.failed)
                return false;
            if (n.dimension <= k && (++state.backJumps & 4095) == 0 && InterruptPoll::requested()) {
                // A jump back closes a pass of a loop inside the body: the
                // interrupt is polled there, so a long inner loop still stops.
                state.interrupted = true;
                return false;
            }
            k = n.dimension - 1;
            continue;
        case Op::LoopStart:
            if (!startLoop(m_code[static_cast<size_t>(n.slot)], state))
                return false;
            continue;
        case Op::LoopNext: {
            const Code& loop = m_code[static_cast<size_t>(n.b)];
            const double pass = r[loop.index];
            if (pass >= r[loop.count]) {
                k = n.dimension - 1;
                continue;
            }
            v = r[loop.start] + pass * r[loop.step];
            r[loop.index] = pass + 1.0;
            break;
        }
        case Op::RunGeneral:
            if (state.failed || !state.runGeneral)
                return false;
            if (deferGeneral(n.b, r, state))
                return true;
            if (state.failed)
                return false;
            continue;
        case Op::Halt:
            state.broke = true;
            state.returned = n.b == 1;
            return !state.failed;
        default:
            v = arithmetic(n.op, r[n.a], r[n.b], state.failed);
            break;
        }
        r[n.out] = v;
    }
    return true;
}
