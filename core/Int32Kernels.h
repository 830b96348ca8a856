#pragma once

// The element loops of int32 arithmetic: each element worked in double and
// brought to int32 in the same pass (rounded half away from zero, held to
// [intmin, intmax], NaN as 0, no negative zero), the operands read where
// they lie. Four lanes in AVX2 where the processor has them, two in SSE2
// otherwise, the rest one at a time: every form gives the same bits. The
// calls work one block on the calling thread; callers spread the blocks
// over the cores (ParallelElements), which gives the one core's result.
class Int32Kernels {
public:
    enum class Op { Add, Sub, Mul, Div };

    // An operand: a matrix's elements, or one number standing for each.
    struct Operand {
        const double* data = nullptr;
        double scalar = 0.0;
        bool isScalar() const { return data == nullptr; }
    };

    // out[k] = int32 value of (a[k] op b[k]) for k in [begin, end);
    // `stream` for a result too large to stay in cache: it is written past
    // the caches, which keeps the operands there and spares reading in
    // the lines it overwrites.
    static void apply(Op op, const Operand& a, const Operand& b, double* out, long long begin, long long end,
                      bool stream = false);
    // out[k] = int32 value of in[k] for k in [0, n); `in` may be `out`.
    static void convert(const double* in, double* out, long long n);
};
