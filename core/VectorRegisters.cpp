#include "core/VectorRegisters.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#define NVR_X86_VECTOR_STATE 1
#endif

namespace {

#ifdef NVR_X86_VECTOR_STATE
bool hasWideVectors()
{
    static const bool wide = __builtin_cpu_supports("avx");
    return wide;
}

// XGETBV with ECX = 1 tells which parts of the register state are in use.
bool reportsStateInUse()
{
    static const bool reports = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX))
            return false;
        return __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & (1u << 2)) != 0;
    }();
    return reports;
}
#endif

}  // namespace

void VectorRegisters::clearUpperHalves()
{
#ifdef NVR_X86_VECTOR_STATE
    // The lower halves (scalar values held in registers) are kept.
    if (hasWideVectors())
        __asm__ volatile("vzeroupper");
#endif
}

bool VectorRegisters::upperHalvesInUse()
{
#ifdef NVR_X86_VECTOR_STATE
    if (!reportsStateInUse())
        return false;
    unsigned lo = 0;
    unsigned hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & 4u) != 0;
#else
    return false;
#endif
}
