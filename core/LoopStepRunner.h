#pragma once

#include "core/ColonRange.h"
#include "core/LoopPassState.h"
#include "core/LoopProgram.h"

#include <cmath>
#include <functional>
#include <vector>

// Runs the flat code of a LoopProgram over the registers of one pass: the
// arithmetic in one loop, and the steps that leave it (element reads and
// writes, calls, questions, solvers, the stores of value calls).
class LoopStepRunner {
public:
    explicit LoopStepRunner(const LoopProgram& program) : m_p(program) {}

    // Runs the steps from the first; false when the pass must be undone.
    bool runSteps(double* r, LoopPassState& state) const;

    // Steps that never leave the compiled world by themselves: a branch
    // fails only after a step that did, a jump back polls the interrupt.
    static bool cannotFail(LoopProgram::Op op);

    // mod(x, divisor) for a positive whole divisor below 2^53 and its
    // reciprocal, exact for every whole |x| below 2^53; false for any other x.
    // The quotient taken through the reciprocal is off by at most two either
    // way; the remainder, exact in 64 bits, is brought back into [0, divisor).
    // Always inline: the step loop called it.
    [[gnu::always_inline]] static bool modByReciprocal(double x, double divisor, double reciprocal, double* out)
    {
        constexpr double kExact = 9007199254740992.0;
        if (!(std::fabs(x) < kExact))
            return false;
        const long long a = static_cast<long long>(x);
        if (static_cast<double>(a) != x)
            return false;
        const long long d = static_cast<long long>(divisor);
        long long m = a - static_cast<long long>(x * reciprocal) * d;
        while (m < 0)
            m += d;
        while (m >= d)
            m -= d;
        *out = static_cast<double>(m);
        return true;
    }

    // Whether no step can fail: a pass then needs no saves and no undo.
    bool passesCannotFail() const;
    // Whether a pass needs no saves: none of its steps can fail, or every
    // step that can fail runs before any step that changes the state (and
    // no named scalar is written once one may have failed), so a failed
    // pass leaves the state as it found it.
    bool passesNeedNoSave() const;

    // Where a run of passes stopped.
    enum class End {
        Done,       // every pass ran, or the condition turned false
        Polled,     // the poll stopped the loop before the pass
        Undone,     // the pass left the compiled world and was undone
        Stopped,    // a general statement of the pass failed (state.stopped)
        Broke,      // the pass ran a break of the loop or a return
        Unclear     // the condition was NaN after the pass
    };
    // The loop's value of each pass: column p of a row (row[p * stride]),
    // or start + (first + p) * step of a range, formed as the range's own
    // elements are; neither for a while loop.
    struct PassValues {
        const double* row = nullptr;
        long long stride = 1;
        bool range = false;
        double start = 0.0;
        double step = 1.0;
        double first = 0.0;
        // The colon operator's elements (ColonRange::at), the last its end
        // (exact when the steps reach it).
        double lastIndex = -1.0;
        double last = 0.0;
        double at(long long pass) const
        {
            if (!range)
                return row[pass * stride];
            return ColonRange::at(start, step, last, first + static_cast<double>(pass), lastIndex + 1.0);
        }
    };
    // The passes of a loop: before pass p its value (when `values` has
    // one) goes to *loopValue, after it the condition slot (when >= 0) is
    // tested. `poll` is asked every 64 passes. *passes is how many passes
    // ran and stay (the one that broke or stopped counted).
    End runPasses(LoopPassState& state, const PassValues& values, long long count, double* loopValue,
                  int conditionSlot, const std::function<bool(long long)>& poll, long long* passes) const;

private:
    using Op = LoopProgram::Op;
    using Step = LoopProgram::Step;
    using Code = LoopProgram::Code;
    using Statement = LoopProgram::Statement;
    using ValueCall = LoopProgram::ValueCall;
    using Question = LoopProgram::Question;
    using Solver = LoopProgram::Solver;

    // The steps from `steps` to `end`, taken once by the pass loops.
    [[gnu::always_inline]] inline bool walkSteps(double* r, LoopPassState& state, const Step* steps,
                                                 const Step* end) const;
    [[gnu::always_inline]] inline bool storeOwned(const Step& n, const double* r, LoopPassState& state) const;
    double element(const Step& step, double row, double column, LoopPassState& state) const;
    double callable(const Step& step, double x, double y, LoopPassState& state) const;
    double call(const Step& step, double x, double y, LoopPassState& state) const;
    double mod(const Step& step, double x, double y, LoopPassState& state) const;
    double callMany(const Step& step, const double* r, LoopPassState& state) const;
    double query(const Step& step, LoopPassState& state) const;
    double solve(const Step& step, const double* r, LoopPassState& state) const;
    bool runValue(const Statement& s, const Code& code, LoopPassState& state, bool last) const;
    bool assign(const Statement& s, const Code& code, LoopPassState& state, bool last) const;
    bool storeElement(const Step& step, double* r, LoopPassState& state) const;
    bool startLoop(const Code& code, LoopPassState& state) const;
    bool stepCannotFail(const Step& step, const std::vector<char>& truthValued) const;
    std::vector<char> truthValuedRegisters() const;
    // One pass after the loop's value is set: false when it was undone or
    // stopped. `Keeps`: the pass may fail, so it saves `kept` and notes
    // what it must undo.
    template <bool Keeps>
    [[gnu::always_inline]] inline bool runOne(double* r, LoopPassState& state, const std::vector<int>& kept,
                                              const Step* steps, const Step* end) const;
    template <bool Keeps, class Value>
    End passLoop(LoopPassState& state, const Value& value, long long count, const double* condition,
                 const std::function<bool(long long)>& poll, long long* passes) const;

    const LoopProgram& m_p;
};
