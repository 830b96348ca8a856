#pragma once
#include "commands/signal/StatisticalAnalysisCommand.h"

#include <functional>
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

    // The sequence (in x's orientation) and the row of lags from the
    // argument texts, each turned into a matrix by resolve (which may
    // throw). False with the reason for arguments of the wrong shape.
    using Resolver = std::function<NVRMatrixDouble(const QString& text)>;
    static bool compute(const QString& name, QStringList args, const Resolver& resolve,
                        NVRMatrixDouble* sequence, NVRMatrixDouble* lags, QString* error);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
