#include "core/LoopCodeLayout.h"

#include <cmath>

// Registers are numbered after the named scalars: constants, then one per
// step for its result. Numbering is final once every name is known.
int LoopCodeLayout::newRegister(double initial)
{
    m_p.m_registers.push_back(initial);
    return static_cast<int>(m_p.m_registers.size()) - 1;
}

// Post-order, left to right: the order the tree would be evaluated in.
int LoopCodeLayout::flatten(int index)
{
    const Node n = m_p.m_nodes[static_cast<size_t>(index)];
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
    if (n.op == Op::Call && n.b >= 0 && m_p.m_called.value(n.slot) == QLatin1String("mod"))
        step.op = Op::Mod;
    if (n.op == Op::CallMany || n.op == Op::Solve) {
        const bool solver = n.op == Op::Solve;
        const int first = solver ? m_p.m_solves[static_cast<size_t>(n.slot)].first : n.a;
        const int count = solver ? m_p.m_solves[static_cast<size_t>(n.slot)].count : n.b;
        // Nested calls append their own arguments while these are emitted.
        std::vector<int> registers;
        for (int k = 0; k < count; ++k)
            registers.push_back(flatten(m_p.m_arguments[static_cast<size_t>(first + k)]));
        step.a = static_cast<int>(m_p.m_stepArguments.size());
        step.b = count;
        m_p.m_stepArguments.insert(m_p.m_stepArguments.end(), registers.begin(), registers.end());
    } else if (n.op != Op::EndIndex && n.op != Op::Query) {
        step.a = n.a >= 0 ? flatten(n.a) : -1;
        step.b = n.b >= 0 ? flatten(n.b) : -1;
    }
    if (step.op == Op::Mod)
        takeConstantDivisor(n, &step);
    step.out = newRegister(0.0);
    m_p.m_steps.push_back(step);
    return step.out;
}

// A literal divisor is divided by a multiplication: its reciprocal waits in
// a register of its own.
void LoopCodeLayout::takeConstantDivisor(const Node& n, Step* step)
{
    constexpr double kExact = 9007199254740992.0;
    const Node& divisor = m_p.m_nodes[static_cast<size_t>(n.b)];
    if (divisor.op != Op::Constant)
        return;
    const double b = divisor.value;
    if (!(b >= 1.0 && b < kExact && b == std::trunc(b)))
        return;
    step->op = Op::ModConstant;
    step->dimension = newRegister(1.0 / b);
}

// The left side, a step that decides or goes on (its `dimension` is the
// step after the right side), the right side and its truth, both into `out`.
void LoopCodeLayout::flattenShortCircuit(const Node& n, int out)
{
    Step decide;
    decide.op = n.op;
    decide.a = flatten(n.a);
    decide.out = out;
    const size_t at = m_p.m_steps.size();
    m_p.m_steps.push_back(decide);
    Step right;
    right.op = Op::Truth;
    right.a = flatten(n.b);
    right.out = out;
    m_p.m_steps.push_back(right);
    m_p.m_steps[at].dimension = static_cast<int>(m_p.m_steps.size());
}

// Every statement becomes its expressions' steps and one step of its own,
// so a pass runs in one loop over the steps; jumps name statements until
// all are laid out, then the first step of each.
void LoopCodeLayout::seal()
{
    m_p.m_steps.clear();
    m_p.m_stepArguments.clear();
    m_p.m_code.clear();
    m_p.m_registers.assign(m_p.m_scalars.size(), 0.0);
    std::vector<size_t> jumps;
    for (size_t k = 0; k < m_p.m_statements.size(); ++k)
        emitStatement(k, &jumps);
    for (size_t j : jumps) {
        const int to = m_p.m_steps[j].dimension;
        m_p.m_steps[j].dimension = to < static_cast<int>(m_p.m_code.size()) ? m_p.m_code[static_cast<size_t>(to)].begin
                                                                    : static_cast<int>(m_p.m_steps.size());
    }
    noteWrittenNames();
}

// Only the named scalars a step writes change in a pass: they alone are
// kept for its undo.
void LoopCodeLayout::noteWrittenNames()
{
    const int named = static_cast<int>(m_p.m_scalars.size());
    std::vector<char> written(m_p.m_scalars.size(), 0);
    m_p.m_written.clear();
    for (const Step& step : m_p.m_steps) {
        if (step.out >= 0 && step.out < named && !written[static_cast<size_t>(step.out)]) {
            written[static_cast<size_t>(step.out)] = 1;
            m_p.m_written.push_back(step.out);
        }
    }
}

void LoopCodeLayout::emitStatement(size_t index, std::vector<size_t>* jumps)
{
    const Statement& s = m_p.m_statements[index];
    Code code;
    code.begin = static_cast<int>(m_p.m_steps.size());
    Step own;
    own.slot = static_cast<int>(index);
    if (s.kind == Kind::Assign && s.call >= 0) {
        const ValueCall& c = m_p.m_valueCalls[static_cast<size_t>(s.call)];
        std::vector<int> registers;
        for (int k = 0; k < c.count; ++k)
            registers.push_back(flatten(m_p.m_arguments[static_cast<size_t>(c.first + k)]));
        code.arguments = static_cast<int>(m_p.m_stepArguments.size());
        m_p.m_stepArguments.insert(m_p.m_stepArguments.end(), registers.begin(), registers.end());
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
        if (own.op == Op::Move && !m_p.m_steps.empty() && m_p.m_steps.back().out == code.value
            && m_p.m_steps.back().op != Op::Truth && static_cast<int>(m_p.m_steps.size()) > code.begin) {
            m_p.m_steps.back().out = s.target;
            code.end = static_cast<int>(m_p.m_steps.size());
            m_p.m_code.push_back(code);
            return;
        }
    } else if (s.kind == Kind::Test) {
        emitBranchFalse(s.expression, s.jump, jumps);
        code.end = static_cast<int>(m_p.m_steps.size());
        m_p.m_code.push_back(code);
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
        jumps->push_back(m_p.m_steps.size());
    }
    m_p.m_steps.push_back(own);
    code.end = static_cast<int>(m_p.m_steps.size());
    m_p.m_code.push_back(code);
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
void LoopCodeLayout::emitBranchFalse(int node, int to, std::vector<size_t>* jumps)
{
    const Node n = m_p.m_nodes[static_cast<size_t>(node)];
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
    jumps->push_back(m_p.m_steps.size());
    m_p.m_steps.push_back(branch);
}
