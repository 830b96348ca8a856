#include "core/TextCodes.h"

#include "core/ParallelElements.h"

NVRMatrixDouble TextCodes::of(const QString& text)
{
    const qsizetype n = text.size();
    NVRMatrixDouble m(n == 0 ? 0 : 1, int(n));
    double* out = m.eigen().data();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    // As quick as writing the memory: run whole, the line stops after it.
    ParallelElements::runWhole(n, 1 << 20, 1 << 18, [out, in](long long begin, long long end) {
        for (long long k = begin; k < end; ++k)
            out[k] = in[k];
    });
    return m;
}
