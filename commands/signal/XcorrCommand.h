#pragma once
#include "commands/signal/StatisticalAnalysisCommand.h"

#include <vector>

// xcorr and xcov of one or two vectors: xcorr(x [, y] [, maxlag] [, scale]).
// Both vectors are zero-padded to the longer length N; the lags run from
// -maxlag to maxlag (N - 1 by default). xcov removes each vector's mean first.
// The sequence is "ans" (in x's orientation), the lags the row "lags".
class XcorrCommand : public StatisticalAnalysisCommand
{
public:
    explicit XcorrCommand(const QString& name);

    bool validateArgs(const QStringList& args) const override;

    enum class Scale { None, Biased, Unbiased, Coeff };
    // The correlation at lags -maxLag .. maxLag of x and y (both of length n).
    static std::vector<double> correlate(const std::vector<double>& x, const std::vector<double>& y,
                                         int maxLag, Scale scale);
    // maxlag from a number: finite, whole and not negative; throws otherwise.
    static int parseMaxLag(double value);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
