#include "core/TextTarget.h"

#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <QCoreApplication>

#include <atomic>
#include <cmath>

using Result = EvaluationResult;

namespace {

// The text of the character codes m, over the cores and polled (throws
// InterruptPoll::Stopped); false with *bad the first element that is no
// character code.
bool textOfCodes(const NVRMatrixDouble& m, QString* text, double* bad)
{
    const double* codes = m.eigen().data();
    const long long n = m.numel();
    QString s(qsizetype(n), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    std::atomic<long long> firstBad{n};
    ParallelElements::run(n, 1 << 20, 1 << 18, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k) {
            // Only whole numbers that are character codes become text.
            const double code = codes[k];
            if (!(code >= 0.0 && code <= 65535.0) || code != std::floor(code)) {
                long long seen = firstBad.load();
                while (k < seen && !firstBad.compare_exchange_weak(seen, k)) {
                }
                return;
            }
            out[k] = static_cast<char16_t>(code);
        }
    });
    if (firstBad.load() < n) {
        *bad = codes[firstBad.load()];
        return false;
    }
    *text = std::move(s);
    return true;
}

}  // namespace

Result TextTarget::fromCodes(const NVRMatrixDouble& m)
{
    // A text holds one row: rows stacked by a write or a pick would come
    // out interleaved, so they are refused before any character is made.
    // Rows with no characters are the empty text.
    if (m.rows() > 1 && m.cols() > 0)
        return makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "文本只能有一行，结果将有%1行")
                                             .arg(m.rows()));
    QString s;
    double bad = 0.0;
    if (!textOfCodes(m, &s, &bad))
        return makeResult(ArgumentError,
                          NVRExpressionEvaluator::tr("Cannot store %1 in text: character codes are "
                                                     "whole numbers from 0 to 65535")
                              .arg(bad, 0, 'g', 6));
    Result out;
    out.status = Success;
    out.setValue(s);
    out.valueType = StringType;
    return out;
}

Result TextTarget::textOrNumbers(NVRMatrixDouble m)
{
    if (m.rows() <= 1) {
        Result text = fromCodes(m);
        if (text.status == Success)
            return text;
    }
    return matrixResult(std::move(m));
}
