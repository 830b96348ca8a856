#include "core/TextCodes.h"

#include "core/ParallelElements.h"

NVRMatrixDouble TextCodes::of(const QString& text)
{
    const qsizetype n = text.size();
    const int rows = n == 0 ? 0 : 1;
    NVRMatrixDouble::ensureAllocatable(rows, n);
    // Every element is written below: no zeros first, a pass unpolled.
    Eigen::MatrixXd m(rows, Eigen::Index(n));
    double* out = m.data();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    // Over the cores, polled between blocks: a long text is a pass over
    // ~1 GB of fresh memory (throws InterruptPoll::Stopped).
    ParallelElements::run(n, 1 << 20, 1 << 18, [out, in](long long begin, long long end) {
        for (long long k = begin; k < end; ++k)
            out[k] = in[k];
    });
    return NVRMatrixDouble(std::move(m));
}
