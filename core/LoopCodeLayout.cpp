#include "core/LoopCodeLayout.h"

#include "base/LogCategories.h"
#include "core/LoopStepRunner.h"

#include <algorithm>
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
    double fromEnd = 0.0;
    if (n.op == Op::Element && n.b < 0 && countedFromEnd(n.a, n.slot, &fromEnd)) {
        step.op = Op::ElementFromEnd;
        step.a = newRegister(fromEnd);
        step.out = newRegister(0.0);
        m_p.m_steps.push_back(step);
        return step.out;
    }
    if (n.op == Op::Element && n.b < 0 && shiftedByLiteral(n.a, &step.a, &step.b)) {
        step.op = Op::ElementPlus;
        step.out = newRegister(0.0);
        m_p.m_steps.push_back(step);
        return step.out;
    }
    // mod's own steps never leave the pass: the built-in answers every pair.
    if (n.op == Op::Call && n.b >= 0 && m_p.m_called.value(n.slot) == QLatin1String("mod")
        && !m_p.m_functions[static_cast<size_t>(n.slot)].twoRefused)
        step.op = Op::Mod;
    if (n.op == Op::Call && n.b < 0 && !m_p.m_functions[static_cast<size_t>(n.slot)].oneRefused)
        step.op = Op::CallOne;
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

// `end`, `end + c` or `end - c` of matrix `slot`'s linear subscript, c a
// literal: the subscript is the element count plus *offset, added as the
// steps it replaces would add it.
bool LoopCodeLayout::countedFromEnd(int node, int slot, double* offset) const
{
    const auto nodeAt = [this](int k) { return m_p.m_nodes[static_cast<size_t>(k)]; };
    const auto isEnd = [&](int k) {
        const Node e = nodeAt(k);
        return e.op == Op::EndIndex && e.slot == slot && e.dimension < 0;
    };
    // The steps count in whole elements: any other literal is the general
    // subscript's to refuse.
    const auto whole = [offset](double c) {
        *offset = c;
        return c == std::trunc(c) && std::fabs(c) <= 1e9;
    };
    const Node n = nodeAt(node);
    if (isEnd(node))
        return whole(0.0);
    if (n.op != Op::Add && n.op != Op::Subtract)
        return false;
    if (isEnd(n.a) && nodeAt(n.b).op == Op::Constant)
        return whole(n.op == Op::Add ? nodeAt(n.b).value : -nodeAt(n.b).value);
    if (n.op == Op::Add && isEnd(n.b) && nodeAt(n.a).op == Op::Constant)
        return whole(nodeAt(n.a).value);
    return false;
}

// `e + c`, `c + e` or `e - c`, c a literal: the registers of e and of c
// (negated for `-`), whose sum is the difference the step replaced.
bool LoopCodeLayout::shiftedByLiteral(int node, int* value, int* literal)
{
    const Node n = m_p.m_nodes[static_cast<size_t>(node)];
    if (n.op != Op::Add && n.op != Op::Subtract)
        return false;
    const Node a = m_p.m_nodes[static_cast<size_t>(n.a)];
    const Node b = m_p.m_nodes[static_cast<size_t>(n.b)];
    if (b.op == Op::Constant) {
        *value = flatten(n.a);
        *literal = newRegister(n.op == Op::Add ? b.value : -b.value);
        return true;
    }
    if (n.op == Op::Add && a.op == Op::Constant) {
        *literal = newRegister(a.value);
        *value = flatten(n.b);
        return true;
    }
    return false;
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
    dropEmptyJumps();
    noteWrittenNames();
    markUndoneWrites();
    if (lcCore().isDebugEnabled())
        dump();
}

namespace {

const char* opName(LoopProgram::Op op)
{
    static const char* const names[] = {
        "Constant", "Scalar", "Element", "EndIndex", "Negate", "Not", "Add", "Subtract", "Multiply", "Divide",
        "LeftDivide", "Power", "Less", "LessEqual", "Greater", "GreaterEqual", "Equal", "NotEqual", "And", "Or",
        "Call", "CallMany", "Query", "Solve", "AndThen", "OrElse", "Truth", "Move", "Store", "BranchFalse",
        "Goto", "LoopStart", "LoopNext", "Halt", "RunGeneral", "BranchLess", "BranchLessEqual", "BranchGreater",
        "BranchGreaterEqual", "BranchEqual", "BranchNotEqual", "Mod", "ModConstant", "ElementFromEnd",
        "ElementPlus", "StoreElement", "StoreFromEnd", "CallOne", "BranchTrue", "BranchIfLess", "BranchIfLessEqual",
        "BranchIfGreater", "BranchIfGreaterEqual", "BranchIfEqual", "BranchIfNotEqual", "Append"};
    const size_t at = static_cast<size_t>(op);
    return at < sizeof(names) / sizeof(names[0]) ? names[at] : "?";
}

}  // namespace

// The flat code, one line a step, for reading what a body became.
void LoopCodeLayout::dump() const
{
    const std::vector<Step>& steps = m_p.m_steps;
    qCDebug(lcCore) << "Loop code:" << steps.size() << "steps," << m_p.m_scalars.size() << "named scalars";
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        qCDebug(lcCore).nospace() << "  " << k << " " << opName(s.op) << " out=" << s.out << " a=" << s.a
                                  << " b=" << s.b << " slot=" << s.slot << " dim=" << s.dimension;
    }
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

// A jump to the step after it (the end of an if with no else) is no step:
// the pass stops at the next decision after a failure all the same.
void LoopCodeLayout::dropEmptyJumps()
{
    std::vector<Step>& steps = m_p.m_steps;
    std::vector<int> moved(steps.size() + 1, 0);
    int kept = 0;
    for (size_t k = 0; k < steps.size(); ++k) {
        moved[k] = kept;
        if (!(steps[k].op == Op::Goto && steps[k].dimension == static_cast<int>(k) + 1))
            steps[static_cast<size_t>(kept++)] = steps[k];
    }
    moved[steps.size()] = kept;
    if (kept == static_cast<int>(steps.size()))
        return;
    steps.resize(static_cast<size_t>(kept));
    for (Step& step : steps) {
        if (LoopProgram::jumps(step.op) && step.dimension >= 0 && step.dimension < static_cast<int>(moved.size()))
            step.dimension = moved[static_cast<size_t>(step.dimension)];
    }
    for (Code& code : m_p.m_code) {
        code.begin = moved[static_cast<size_t>(code.begin)];
        code.end = moved[static_cast<size_t>(code.end)];
    }
}

// A write after which no step can fail (nor run a held statement that
// may, nor jump back to one that can) is never undone: it keeps no old value.
void LoopCodeLayout::markUndoneWrites()
{
    std::vector<Step>& steps = m_p.m_steps;
    const bool held = std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.op == Op::RunGeneral; });
    bool mayFailAfter = held;
    for (size_t k = steps.size(); k-- > 0;) {
        Step& s = steps[k];
        if (LoopProgram::stores(s.op))
            s.dimension = mayFailAfter ? 1 : 0;
        const bool forward = s.op == Op::Goto && s.dimension > static_cast<int>(k);
        if (!forward && !LoopStepRunner::cannotFail(s.op))
            mayFailAfter = true;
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
        code.from = newRegister(0.0);
        code.by = newRegister(0.0);
        code.last = newRegister(0.0);
        own.op = Op::LoopStart;
    } else if (s.kind == Kind::Assign && s.row >= 0 && s.column < 0) {
        // One subscript: the step writes the element itself.
        double fromEnd = 0.0;
        code.value = flatten(s.expression);
        const bool counted = countedFromEnd(s.row, s.target, &fromEnd);
        code.row = counted ? newRegister(fromEnd) : flatten(s.row);
        own.op = counted ? (fromEnd == 1.0 ? Op::Append : Op::StoreFromEnd) : Op::StoreElement;
        own.slot = s.target;
        own.a = code.value;
        own.b = code.row;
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
        emitBranch(s.expression, false, s.jump, nullptr, jumps);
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

// The step that goes on when the comparison is true (and jumps otherwise),
// or that jumps when it is true.
LoopProgram::Op branchOf(LoopProgram::Op comparison, bool jumpWhen)
{
    using Op = LoopProgram::Op;
    switch (comparison) {
    case Op::Less: return jumpWhen ? Op::BranchIfLess : Op::BranchLess;
    case Op::LessEqual: return jumpWhen ? Op::BranchIfLessEqual : Op::BranchLessEqual;
    case Op::Greater: return jumpWhen ? Op::BranchIfGreater : Op::BranchGreater;
    case Op::GreaterEqual: return jumpWhen ? Op::BranchIfGreaterEqual : Op::BranchGreaterEqual;
    case Op::Equal: return jumpWhen ? Op::BranchIfEqual : Op::BranchEqual;
    case Op::NotEqual: return jumpWhen ? Op::BranchIfNotEqual : Op::BranchNotEqual;
    default: return jumpWhen ? Op::BranchTrue : Op::BranchFalse;
    }
}

} // namespace

// Steps that go to statement `to` (or, with `local`, to the steps noted
// there) when the truth of `node` is `when`. `a && b` and `a || b` become
// tests of their sides, the right one skipped where the left decides; a
// comparison tests and branches in one step, and gives no NaN.
void LoopCodeLayout::emitBranch(int node, bool when, int to, std::vector<size_t>* local,
                                std::vector<size_t>* jumps)
{
    const Node n = m_p.m_nodes[static_cast<size_t>(node)];
    // ~a is true where a is false; a NaN leaves the pass either way.
    if (n.op == Op::Not) {
        emitBranch(n.a, !when, to, local, jumps);
        return;
    }
    if (n.op == Op::AndThen || n.op == Op::OrElse) {
        // (a && b) is false, (a || b) true, when either side is.
        if ((n.op == Op::AndThen) != when) {
            emitBranch(n.a, when, to, local, jumps);
            emitBranch(n.b, when, to, local, jumps);
            return;
        }
        std::vector<size_t> decided;
        emitBranch(n.a, !when, -1, &decided, jumps);
        emitBranch(n.b, when, to, local, jumps);
        for (size_t j : decided)
            m_p.m_steps[j].dimension = static_cast<int>(m_p.m_steps.size());
        return;
    }
    Step branch;
    branch.op = branchOf(n.op, when);
    if (branch.op == Op::BranchFalse || branch.op == Op::BranchTrue) {
        branch.a = flatten(node);
    } else {
        branch.a = flatten(n.a);
        branch.b = flatten(n.b);
    }
    branch.dimension = to;
    (local ? local : jumps)->push_back(m_p.m_steps.size());
    m_p.m_steps.push_back(branch);
}
