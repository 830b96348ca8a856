#include "app/NVRHooks.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QString>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

#if defined(__x86_64__)
// Whether the processor reports which parts of its register state are in
// use (XGETBV with ECX = 1).
bool reportsStateInUse()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX))
        return false;
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d))
        return false;
    return (a & (1u << 2)) != 0;
}

// Whether the upper halves of the vector registers hold values.
bool upperHalvesInUse()
{
    unsigned lo = 0, hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & 4u) != 0;
}
#endif

TEST(Hooks, LeaveNameLookupsUnseeded)
{
    NVRHooks::installAll();
    EXPECT_EQ(QHashSeed::globalSeed(), size_t(0));
}

// A lookup of a short name, as every typed line makes before its kernel,
// leaves the vector registers as it found them: scalar loops after it keep
// their speed.
TEST(Hooks, NameLookupLeavesVectorRegistersClean)
{
#if defined(__x86_64__)
    if (!reportsStateInUse())
        GTEST_SKIP() << "the processor does not report its register state";
    NVRHooks::installAll();
    QHash<QString, int> names;
    names.insert(QStringLiteral("x"), 1);
    names.insert(QStringLiteral("find"), 2);
    __asm__ volatile("vzeroupper");
    const int found = names.value(QStringLiteral("x")) + names.value(QStringLiteral("sum"));
    const bool dirty = upperHalvesInUse();
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(dirty);
#else
    GTEST_SKIP() << "x86-64 only";
#endif
}

} // namespace
