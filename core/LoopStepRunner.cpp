#include "core/LoopStepRunner.h"

#include "core/ColonRange.h"
#include "core/CompiledHandleBody.h"
#include "core/InterruptPoll.h"
#include "core/LoopLiteral.h"
#include "core/LoopMatrixStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The truth of a number; a NaN has none (the general way's error), so the
// pass leaves the compiled world.
bool truth(double x, bool& failed)
{
    if (std::isnan(x))
        failed = true;
    return x != 0.0;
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

// Whether `held` is already `fixed`, a plain number with nothing beside
// it: a value asked once and stored on every pass is then left as it is
// (no copy, nothing to undo).
bool holdsNumber(const EvaluationResult& held, const EvaluationResult& fixed)
{
    // Asked on every pass: the numbers first, the texts by length before
    // their characters, the QVariant's double read in place.
    const double* a = held.nvrValue.ifDouble();
    const double* b = fixed.nvrValue.ifDouble();
    if (!a || !b || std::memcmp(a, b, sizeof *a) != 0 || held.status != fixed.status
        || held.valueType != fixed.valueType || held.isMultiOutput || fixed.isMultiOutput
        || held.value.typeId() != QMetaType::Double || fixed.value.typeId() != QMetaType::Double
        || !held.outputNames.isEmpty() || !fixed.outputNames.isEmpty() || !held.values.isEmpty()
        || !fixed.values.isEmpty())
        return false;
    const auto sameText = [](const QString& x, const QString& y) { return x.size() == y.size() && x == y; };
    if (!sameText(held.errorMessage, fixed.errorMessage) || !sameText(held.variableName, fixed.variableName))
        return false;
    return std::memcmp(held.value.constData(), fixed.value.constData(), sizeof(double)) == 0;
}

}  // namespace

bool LoopStepRunner::assign(const Statement& s, const Code& code, LoopPassState& state, bool last) const
{
    double* const r = state.scalars.data();
    const double v = r[code.value];
    if (state.failed)
        return false;
    if (s.row < 0) {
        r[s.target] = v;
        return true;
    }
    const double row = r[code.row];
    const double column = code.column >= 0 ? r[code.column] : 0.0;
    double* target = LoopMatrixStore::writeAddress(state, s.target, row, column, s.column < 0, !last);
    if (!target)
        return false;
    // Nothing after the last statement can fail, so its write needs no undo.
    if (!last)
        state.undo.emplace_back(target, *target);
    *target = v;
    return true;
}

// y(k) = v and y(end + c) = v: the address is the element's when the
// matrix holds it already, else the store's (growth, the first write).
bool LoopStepRunner::storeElement(const Step& step, double* r, LoopPassState& state) const
{
    const size_t t = static_cast<size_t>(step.slot);
    double index = r[step.b];
    if (step.op == Op::StoreFromEnd || step.op == Op::Append) {
        if (!state.callables.empty() && state.callables[t])
            return false;
        index += static_cast<double>(state.rows[t] * state.cols[t]);
    }
    const bool undoable = step.dimension != 0;
    double* target = LoopMatrixStore::writeAddress(state, step.slot, index, 0.0, true, undoable);
    if (!target)
        return false;
    if (undoable)
        state.undo.emplace_back(target, *target);
    *target = r[step.a];
    return true;
}

// The passes of a loop inside the body: the colon operator's elements as
// the general way walks a plain range. Bounds the general way would refuse or a range too
// long to index leave the pass.
bool LoopStepRunner::startLoop(const Code& code, LoopPassState& state) const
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
    r[code.from] = start;
    r[code.by] = step;
    r[code.last] = n > 0 ? ColonRange::last(start, step, stop, static_cast<long long>(n)) : 0.0;
    return true;
}

// The value is computed on every pass, by the built-in's own function; a
// failure leaves the pass to the general way, which reports it.
bool LoopStepRunner::runValue(const Statement& s, const Code& code, LoopPassState& state, bool last) const
{
    const ValueCall& c = m_p.m_valueCalls[static_cast<size_t>(s.call)];
    if (state.failed)
        return false;
    EvaluationResult& target = state.values[static_cast<size_t>(s.target)];
    if (c.fixed >= 0 && holdsNumber(target, state.fixedValues[static_cast<size_t>(c.fixed)]))
        return true;
    EvaluationResult r;
    if (c.fixed >= 0) {
        r = state.fixedValues[static_cast<size_t>(c.fixed)];
    } else if (c.literal >= 0) {
        // A write no later step undoes goes into the slot's own value.
        const LoopProgram::Literal& literal = m_p.m_literals[static_cast<size_t>(c.literal)];
        const int* registers = m_p.m_stepArguments.data() + code.arguments;
        if (last)
            return LoopLiteral::join(literal.columns, literal.classes, state.scalars.data(), registers, state, &target);
        if (!LoopLiteral::join(literal.columns, literal.classes, state.scalars.data(), registers, state, &r))
            return false;
    } else {
        double args[LoopFunctions::kMostArguments];
        for (int k = 0; k < c.count; ++k)
            args[k] = state.scalars[static_cast<size_t>(m_p.m_stepArguments[static_cast<size_t>(code.arguments + k)])];
        r = m_p.m_functions[static_cast<size_t>(c.function)].value(args, c.count);
        if (r.status != Success)
            return false;
    }
    if (!last)
        state.valueUndo.emplace_back(s.target, std::move(target));
    target = std::move(r);
    return true;
}


double LoopStepRunner::element(const Step& step, double row, double column, LoopPassState& state) const
{
    if (!state.callables.empty() && state.callables[static_cast<size_t>(step.slot)])
        return callable(step, row, column, state);
    long long k = 0;
    if (state.failed || !LoopMatrixStore::offset(state, step.slot, row, column, step.b < 0, &k)) {
        state.failed = true;
        return 0.0;
    }
    return state.elements[static_cast<size_t>(step.slot)][k];
}

// f(x) or f(x, y) of an anonymous function held in a variable: its body
// runs inline on the values it was bound with.
double LoopStepRunner::callable(const Step& step, double x, double y, LoopPassState& state) const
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
double LoopStepRunner::call(const Step& step, double x, double y, LoopPassState& state) const
{
    const LoopFunctions::Function& f = m_p.m_functions[static_cast<size_t>(step.slot)];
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
double LoopStepRunner::mod(const Step& step, double x, double y, LoopPassState& state) const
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

double LoopStepRunner::callMany(const Step& step, const double* r, LoopPassState& state) const
{
    double args[LoopFunctions::kMostArguments];
    for (int k = 0; k < step.b; ++k)
        args[k] = r[m_p.m_stepArguments[static_cast<size_t>(step.a + k)]];
    double out = 0.0;
    if (state.failed || !m_p.m_functions[static_cast<size_t>(step.slot)].many(args, step.b, &out)) {
        state.failed = true;
        return 0.0;
    }
    return out;
}

// Asked again on every pass: the answer is the store's at that moment.
double LoopStepRunner::query(const Step& step, LoopPassState& state) const
{
    const Question& q = m_p.m_queries[static_cast<size_t>(step.slot)];
    double out = 0.0;
    if (!state.store || !m_p.m_functions[static_cast<size_t>(q.function)].query(state.store, q.texts, &out)) {
        state.failed = true;
        return 0.0;
    }
    return out;
}

// The solver calls the handle's compiled body; a body that declines, or a
// solver that would not answer with the number alone, leaves the pass to the
// general way.
double LoopStepRunner::solve(const Step& step, const double* r, LoopPassState& state) const
{
    const Solver& s = m_p.m_solves[static_cast<size_t>(step.slot)];
    double args[LoopFunctions::kMostArguments];
    for (int k = 0; k < step.b; ++k)
        args[k] = r[m_p.m_stepArguments[static_cast<size_t>(step.a + k)]];
    if (state.failed)
        return 0.0;
    struct Bound {
        const CompiledHandleBody* body;
        LoopPassState* state;
    } bound{m_p.m_handles[static_cast<size_t>(s.handle)].get(), &state.handles[static_cast<size_t>(s.handle)]};
    LoopFunctions::ScalarHandle f;
    f.context = &bound;
    f.call = [](const void* context, double x, double* out) {
        const Bound* b = static_cast<const Bound*>(context);
        return b->body->runBound(*b->state, &x, 1, out);
    };
    double out = 0.0;
    if (!m_p.m_functions[static_cast<size_t>(s.function)].solve(f, args, s.count, &out)) {
        state.failed = true;
        return 0.0;
    }
    return out;
}

namespace {

// An element the loop owns takes a value; its old one is kept while a
// later step may still undo the pass.
[[gnu::always_inline]] inline void writeOwned(LoopPassState& state, size_t t, long long at, double value,
                                              bool undoable)
{
    double* const target = const_cast<double*>(state.elements[t]) + at;
    if (undoable)
        state.undo.emplace_back(target, *target);
    *target = value;
}

}  // namespace

// One loop over the steps; only calls, element reads, questions and the
// statements' stores leave it. A failure is noted and the pass goes on to
// the next decision (a branch, a jump, a store), where it stops.
bool LoopStepRunner::runSteps(double* r, LoopPassState& state) const
{
    return walkSteps(r, state, m_p.m_steps.data(), m_p.m_steps.data() + m_p.m_steps.size());
}

// An element store the loop can make in place: inside the matrix, or an
// append into its room by a pass that cannot be undone. False leaves it
// to storeElement.
[[gnu::always_inline]] inline bool LoopStepRunner::storeOwned(const Step& n, const double* r,
                                                             LoopPassState& state) const
{
    const size_t t = static_cast<size_t>(n.slot);
    const bool undoable = n.dimension != 0;
    if (n.op == Op::Append) {
        // No index in doubles: the vector has room for one more or not.
        double* const end = undoable ? nullptr : LoopMatrixStore::appendInRoom(state, t);
        if (!end)
            return false;
        *end = r[n.a];
        return true;
    }
    if (n.op == Op::StoreFromEnd) {
        // x(end - c) = a, in whole numbers.
        const long long count = state.rows[t] * state.cols[t];
        const long long from = count + static_cast<long long>(r[n.b]) - 1;
        if (from < 0 || from >= count || state.stride[t] != state.rows[t])
            return false;
        writeOwned(state, t, from, r[n.a], undoable);
        return true;
    }
    long long at = 0;
    if (LoopMatrixStore::offset(state, n.slot, r[n.b], 0.0, true, &at)) {
        writeOwned(state, t, at, r[n.a], undoable);
        return true;
    }
    double* const end = undoable ? nullptr : LoopMatrixStore::appendAddress(state, t, r[n.b]);
    if (!end)
        return false;
    *end = r[n.a];
    return true;
}

// The steps themselves, inlined into the pass loops: a call per pass cost
// as much as a short body's steps.
[[gnu::always_inline]] inline bool LoopStepRunner::walkSteps(double* r, LoopPassState& state, const Step* steps,
                                                            const Step* end) const
{
    const int count = static_cast<int>(end - steps);
    for (int k = 0; k < count; ++k) {
        const Step& n = steps[k];
        double v = 0.0;
        switch (n.op) {
        case Op::Element: {
            // Inside the matrix: no call. Outside it, or a function held in
            // the variable, the helper decides.
            const size_t t = static_cast<size_t>(n.slot);
            long long at = 0;
            if ((state.callables.empty() || !state.callables[t])
                && LoopMatrixStore::offset(state, n.slot, r[n.a], n.b >= 0 ? r[n.b] : 0.0, n.b < 0, &at)) {
                r[n.out] = state.elements[t][at];
                continue;
            }
            v = element(n, r[n.a], n.b >= 0 ? r[n.b] : 0.0, state);
            break;
        }
        case Op::ElementFromEnd: {
            const size_t t = static_cast<size_t>(n.slot);
            const long long count = state.rows[t] * state.cols[t];
            const long long from = count + static_cast<long long>(r[n.a]) - 1;
            // A whole offset from the end, in whole numbers. `end` inside the
            // call of a function held in a variable is the general way's.
            if (from >= 0 && from < count && state.stride[t] == state.rows[t]
                && (state.callables.empty() || !state.callables[t])) {
                r[n.out] = state.elements[t][from];
                continue;
            }
            const double index = static_cast<double>(count) + r[n.a];
            long long at = 0;
            if ((state.callables.empty() || !state.callables[t])
                && LoopMatrixStore::offset(state, n.slot, index, 0.0, true, &at)) {
                r[n.out] = state.elements[t][at];
                continue;
            }
            state.failed = true;
            break;
        }
        case Op::ElementPlus: {
            const size_t t = static_cast<size_t>(n.slot);
            long long at = 0;
            if ((state.callables.empty() || !state.callables[t])
                && LoopMatrixStore::offset(state, n.slot, r[n.a] + r[n.b], 0.0, true, &at)) {
                r[n.out] = state.elements[t][at];
                continue;
            }
            Step plain = n;
            plain.b = -1;
            v = element(plain, r[n.a] + r[n.b], 0.0, state);
            break;
        }
        case Op::StoreFromEnd:
        case Op::StoreElement:
        case Op::Append:
            // An element of what the loop owns is written here, no call.
            if (!state.failed && state.matrixChanged[static_cast<size_t>(n.slot)] && storeOwned(n, r, state))
                continue;
            if (state.failed || !storeElement(n, r, state))
                return false;
            continue;
        case Op::CallOne:
            r[n.out] = m_p.m_functions[static_cast<size_t>(n.slot)].one(r[n.a]);
            continue;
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
            const Statement& s = m_p.m_statements[at];
            const bool last = n.dimension == 0;
            if (state.failed || !(s.call >= 0 ? runValue(s, m_p.m_code[at], state, last) : assign(s, m_p.m_code[at], state, last)))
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
        case Op::BranchTrue:
            if (state.failed || std::isnan(r[n.a]))
                return false;
            if (r[n.a] != 0.0)
                k = n.dimension - 1;
            continue;
        case Op::BranchIfLess:
            if (state.failed)
                return false;
            if (r[n.a] < r[n.b])
                k = n.dimension - 1;
            continue;
        case Op::BranchIfLessEqual:
            if (state.failed)
                return false;
            if (r[n.a] <= r[n.b])
                k = n.dimension - 1;
            continue;
        case Op::BranchIfGreater:
            if (state.failed)
                return false;
            if (r[n.a] > r[n.b])
                k = n.dimension - 1;
            continue;
        case Op::BranchIfGreaterEqual:
            if (state.failed)
                return false;
            if (r[n.a] >= r[n.b])
                k = n.dimension - 1;
            continue;
        case Op::BranchIfEqual:
            if (state.failed)
                return false;
            if (r[n.a] == r[n.b])
                k = n.dimension - 1;
            continue;
        case Op::BranchIfNotEqual:
            if (state.failed)
                return false;
            if (r[n.a] != r[n.b])
                k = n.dimension - 1;
            continue;
        case Op::Mod:
            r[n.out] = mod(n, r[n.a], r[n.b], state);
            continue;
        case Op::ModConstant:
            if (!modByReciprocal(r[n.a], r[n.b], r[n.dimension], &r[n.out]))
                r[n.out] = call(n, r[n.a], r[n.b], state);
            continue;
        case Op::Goto:
            if (state.failed)
                return false;
            if (n.dimension <= k && state.replayUntil < 0 && (++state.backJumps & 4095) == 0
                && InterruptPoll::requested()) {
                // A jump back closes a pass of a loop inside the body: the
                // interrupt is polled there, so a long inner loop still stops.
                // A pass replayed up to its failed held statement is not
                // polled: it redoes work that ran whole, and stopping it
                // part way would keep half a pass.
                state.interrupted = true;
                return false;
            }
            k = n.dimension - 1;
            continue;
        case Op::LoopStart:
            if (!startLoop(m_p.m_code[static_cast<size_t>(n.slot)], state))
                return false;
            continue;
        case Op::LoopNext: {
            const Code& loop = m_p.m_code[static_cast<size_t>(n.b)];
            const double pass = r[loop.index];
            if (pass >= r[loop.count]) {
                k = n.dimension - 1;
                continue;
            }
            r[loop.index] = pass + 1.0;
            v = ColonRange::at(r[loop.from], r[loop.by], r[loop.last], pass, r[loop.count]);
            break;
        }
        case Op::RunGeneral:
            if (state.failed || !state.runGeneral)
                return false;
            if (m_p.deferGeneral(n.b, r, state))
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

namespace {

using Op = LoopProgram::Op;

bool isComparison(const Op op)
{
    switch (op) {
    case Op::Less:
    case Op::LessEqual:
    case Op::Greater:
    case Op::GreaterEqual:
    case Op::Equal:
    case Op::NotEqual:
        return true;
    default:
        return false;
    }
}

// Steps whose result is 0 or 1 whenever they do not fail.
bool givesTruth(const Op op)
{
    switch (op) {
    case Op::Not:
    case Op::Truth:
    case Op::And:
    case Op::Or:
    case Op::AndThen:
    case Op::OrElse:
        return true;
    default:
        return isComparison(op);
    }
}

// Steps that never leave the compiled world by themselves, whatever they
// read: a branch on a comparison fails only after a step that did.
bool neverFails(const Op op)
{
    return LoopStepRunner::cannotFail(op);
}

}  // namespace

// Steps that never leave the compiled world by themselves, whatever they
// read: a branch on a comparison fails only after a step that did, and mod
// is laid out only where it refuses nothing.
bool LoopStepRunner::cannotFail(const LoopProgram::Op op)
{
    switch (op) {
    case Op::Add:
    case Op::Subtract:
    case Op::Multiply:
    case Op::Divide:
    case Op::LeftDivide:
    case Op::Negate:
    case Op::Move:
    case Op::LoopNext:
    case Op::BranchLess:
    case Op::BranchLessEqual:
    case Op::BranchGreater:
    case Op::BranchGreaterEqual:
    case Op::BranchEqual:
    case Op::BranchNotEqual:
    case Op::Halt:
    case Op::CallOne:
    case Op::Mod:
    case Op::ModConstant:
    case Op::BranchIfLess:
    case Op::BranchIfLessEqual:
    case Op::BranchIfGreater:
    case Op::BranchIfGreaterEqual:
    case Op::BranchIfEqual:
    case Op::BranchIfNotEqual:
        return true;
    default:
        return isComparison(op);
    }
}

// Registers that only ever hold 0 or 1: their first value is one, and
// every step writing them gives truth values. Their truth can never be a
// NaN. Named scalars come from the workspace and are never among them.
std::vector<char> LoopStepRunner::truthValuedRegisters() const
{
    const size_t named = m_p.m_scalars.size();
    std::vector<char> truth(m_p.m_registers.size(), 0);
    for (size_t k = named; k < truth.size(); ++k)
        truth[k] = m_p.m_registers[k] == 0.0 || m_p.m_registers[k] == 1.0;
    const auto spoil = [&truth](int r) {
        if (r >= 0 && static_cast<size_t>(r) < truth.size())
            truth[static_cast<size_t>(r)] = 0;
    };
    for (const Step& step : m_p.m_steps) {
        if (!givesTruth(step.op))
            spoil(step.out);
        if (step.op == Op::LoopStart) {
            const Code& loop = m_p.m_code[static_cast<size_t>(step.slot)];
            for (int held : {loop.count, loop.index, loop.from, loop.by, loop.last})
                spoil(held);
        }
    }
    return truth;
}

// A call of a built-in that refuses no real argument, a power whose
// exponent is a whole constant and the truth of a comparison cannot fail.
bool LoopStepRunner::stepCannotFail(const Step& step, const std::vector<char>& truthValued) const
{
    const auto isTruth = [&truthValued](int r) {
        return r >= 0 && static_cast<size_t>(r) < truthValued.size() && truthValued[static_cast<size_t>(r)];
    };
    switch (step.op) {
    case Op::Call:
    case Op::Mod:
    case Op::ModConstant: {
        const LoopFunctions::Function& f = m_p.m_functions[static_cast<size_t>(step.slot)];
        return step.b < 0 ? f.one && !f.oneRefused : f.two && !f.twoRefused;
    }
    case Op::Power: {
        const size_t y = static_cast<size_t>(step.b);
        if (step.b < static_cast<int>(m_p.m_scalars.size()) || y >= m_p.m_registers.size())
            return false;
        for (const Step& other : m_p.m_steps) {
            if (other.out == step.b)
                return false;
        }
        const double e = m_p.m_registers[y];
        return !std::isfinite(e) || e == std::round(e);
    }
    case Op::Not:
    case Op::Truth:
    case Op::BranchFalse:
    case Op::BranchTrue:
    case Op::AndThen:
    case Op::OrElse:
        return isTruth(step.a);
    case Op::And:
    case Op::Or:
        return isTruth(step.a) && isTruth(step.b);
    default:
        return neverFails(step.op);
    }
}

// A failed step lets the steps after it run up to the next decision, so a
// pass that can fail keeps every named scalar it writes. A jump back polls
// the interrupt, so it can end a pass too.
bool LoopStepRunner::passesCannotFail() const
{
    const std::vector<Step>& steps = m_p.m_steps;
    const std::vector<char> truthValued = truthValuedRegisters();
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        if (!stepCannotFail(step, truthValued) && !(step.op == Op::Goto && step.dimension > static_cast<int>(k)))
            return false;
    }
    return true;
}

bool LoopStepRunner::passesNeedNoSave() const
{
    if (passesCannotFail())
        return true;
    const std::vector<Step>& steps = m_p.m_steps;
    const std::vector<char> truthValued = truthValuedRegisters();
    const int named = static_cast<int>(m_p.m_scalars.size());
    bool changed = false;
    bool mayHaveFailed = false;
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        // Held statements and steps run again (a jump back) leave the order unknown.
        if (step.op == Op::RunGeneral || step.op == Op::LoopStart
            || (LoopProgram::jumps(step.op) && step.dimension <= static_cast<int>(k)))
            return false;
        const bool forward = step.op == Op::Goto && step.dimension > static_cast<int>(k);
        const bool fails = !forward && !stepCannotFail(step, truthValued);
        // A failure is noted and the steps go on to the next decision: a
        // named scalar written then (or by the failing step) would keep
        // what the failed pass gave it. An element store stops the pass
        // before it writes.
        const bool writesNamed = step.out >= 0 && step.out < named;
        if ((fails && changed) || (writesNamed && (fails || mayHaveFailed)) || (fails && step.op == Op::Store))
            return false;
        mayHaveFailed = mayHaveFailed || fails;
        changed = changed || LoopProgram::stores(step.op) || writesNamed;
    }
    return true;
}

// As LoopProgram::runPass. A pass that cannot fail saves and notes
// nothing: the state stays as the loop began it.
template <bool Keeps>
[[gnu::always_inline]] inline bool LoopStepRunner::runOne(double* r, LoopPassState& state,
                                                          const std::vector<int>& kept, const Step* steps,
                                                          const Step* end) const
{
    if (Keeps) {
        state.beginPass();
        double* const saved = state.saved.data();
        for (size_t k = 0; k < kept.size(); ++k)
            saved[k] = r[kept[k]];
    }
    if (!walkSteps(r, state, steps, end) || state.failed) {
        // A pass that keeps nothing failed before it changed anything: the
        // matrices noted changed were changed by passes that stay.
        if (!Keeps)
            state.changedUndo.clear();
        state.rollback(kept);
        return false;
    }
    return !Keeps || state.deferred.empty() || m_p.runDeferred(state);
}

namespace {

struct RowValue {
    const double* row;
    long long stride;
    double* out;
    void operator()(long long pass) const { *out = row[pass * stride]; }
};

struct RangeValue {
    LoopStepRunner::PassValues range;
    double* out;
    void operator()(long long pass) const { *out = range.at(pass); }
};

struct NoValue {
    void operator()(long long) const {}
};

}  // namespace

// Passes in runs of 64 between polls; within a run a pass is its value,
// its steps and the tests of how it ended.
template <bool Keeps, class Value>
LoopStepRunner::End LoopStepRunner::passLoop(LoopPassState& state, const Value& value, long long count,
                                             const double* condition, const std::function<bool(long long)>& poll,
                                             long long* passes) const
{
    const std::vector<int> kept = Keeps ? m_p.m_written : std::vector<int>();
    double* const r = state.scalars.data();
    const Step* const steps = m_p.m_steps.data();
    const Step* const stepsEnd = steps + m_p.m_steps.size();
    long long p = 0;
    End end = End::Done;
    while (p < count) {
        if (poll(p)) {
            *passes = p;
            return End::Polled;
        }
        const long long run = std::min(count, p + 64);
        for (; p < run; ++p) {
            value(p);
            if (!runOne<Keeps>(r, state, kept, steps, stepsEnd)) {
                end = state.stopped ? End::Stopped : End::Undone;
                *passes = p + (state.stopped ? 1 : 0);
                return end;
            }
            if (state.broke) {
                *passes = p + 1;
                return End::Broke;
            }
            if (condition && (*condition == 0.0 || std::isnan(*condition))) {
                const bool unclear = std::isnan(*condition);
                *passes = p + (unclear ? 0 : 1);
                return unclear ? End::Unclear : End::Done;
            }
        }
    }
    *passes = p;
    return end;
}

// The pass loop lives beside the steps so that a pass costs its steps and
// a few tests; it is chosen once per loop for where the loop's value comes
// from and whether a pass can fail.
LoopStepRunner::End LoopStepRunner::runPasses(LoopPassState& state, const PassValues& values, long long count,
                                              double* loopValue, int conditionSlot,
                                              const std::function<bool(long long)>& poll, long long* passes) const
{
    m_p.prepare(state);
    const bool keeps = !passesNeedNoSave();
    // Held statements undo the pass by the program's own list.
    state.saved.resize(m_p.m_written.size());
    state.beginPass();
    const double* const condition = conditionSlot >= 0 ? state.scalars.data() + conditionSlot : nullptr;
    if (values.range && loopValue) {
        const RangeValue v{values, loopValue};
        return keeps ? passLoop<true>(state, v, count, condition, poll, passes)
                     : passLoop<false>(state, v, count, condition, poll, passes);
    }
    if (values.row && loopValue) {
        const RowValue v{values.row, values.stride, loopValue};
        return keeps ? passLoop<true>(state, v, count, condition, poll, passes)
                     : passLoop<false>(state, v, count, condition, poll, passes);
    }
    return keeps ? passLoop<true>(state, NoValue(), count, condition, poll, passes)
                 : passLoop<false>(state, NoValue(), count, condition, poll, passes);
}
