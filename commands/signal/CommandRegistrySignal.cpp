// Register methods of the statistics, signal-processing, convolution and
// symbolic command groups. Names answered by a built-in of the same name are
// served by BuiltinCommand (one implementation); names computed with
// numpy/scipy by SnippetCommand; the rest by their own classes.
#include "commands/CommandRegistry.h"
#include "commands/signal/ConvolutionCommand.h"
#include "commands/signal/FamilyCommands.h"
#include "commands/signal/MovingWindowCommand.h"
#include "commands/signal/P1StatisticalCommand.h"
#include "commands/signal/RangeCommand.h"
#include "commands/signal/SignalProcessingCommand.h"
#include "commands/signal/StatisticalAnalysisCommand.h"
#include "commands/signal/StatisticsCommand.h"
#include "commands/signal/XcorrCommand.h"
#include "commands/signal/symbolic/DiffCommand.h"
#include "commands/signal/symbolic/SymbolicEngineCommand.h"
#include "commands/signal/symbolic/SymbolicPlaceholderCommand.h"

namespace {

// Splits a space-separated list into names; doubled or trailing spaces add no empty name.
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

void CommandRegistry::registerStatistics()
{
    ClassTable classes;
    // The command rebuilds a call from the argument texts, so "median x" is evaluated as
    // median(x).
    addNamed<BuiltinCommand<StatisticsCommand>>(classes, words("median corrcoef cov"));
    registerGroup(QStringLiteral("registerStatistics"), classes);
}

void CommandRegistry::registerP1StatisticalCommands()
{
    // The name range has a class of its own and is paired with it by hand; the lists below share
    // one class each.
    ClassTable classes = {{QStringLiteral("range"), make<RangeCommand>()}};
    addNamed<BuiltinCommand<P1StatisticalCommand>>(classes, words("cumsum cumprod cummax cummin mode"));
    addNamed<MovingWindowCommand>(classes, words("movmean movsum"));
    registerGroup(QStringLiteral("registerP1StatisticalCommands"), classes);
}

void CommandRegistry::registerP2ConvolutionCommands()
{
    ClassTable classes;
    // Each name here also selects the snippet to run in signal_commands, so a new entry needs a
    // snippet spelled the same.
    addNamed<SnippetCommand<ConvolutionCommand>>(classes, words("conv2 xcorr2 convn"));
    registerGroup(QStringLiteral("registerP2ConvolutionCommands"), classes);
}

void CommandRegistry::registerSymbolicCommands()
{
    ClassTable classes = {{QStringLiteral("diff"), make<DiffCommand>()}};
    addNamed<SymbolicEngineCommand>(
        classes, words("int solve simplify expand factor limit series subs latex topython"));
    addNamed<SymbolicPlaceholderCommand>(classes, words("symdiff symint define syms"));
    registerGroup(QStringLiteral("registerSymbolicCommands"), classes);
}

void CommandRegistry::registerStatisticalAnalysisCommands()
{
    ClassTable classes;
    // One family base serves both this list and the snippet list below: it supplies the argument
    // check and usage text, while the wrapper decides whether the evaluator or Python computes.
    addNamed<BuiltinCommand<StatisticalAnalysisCommand>>(classes,
                                                         words("polyfit polyval quantile prctile"));
    addNamed<XcorrCommand>(classes, words("xcorr xcov"));
    // Adjacent literals join with nothing between them, so the space after regress is needed;
    // without it the list would hold the single name regressiqr.
    addNamed<SnippetCommand<StatisticalAnalysisCommand>>(
        classes, words("normpdf normcdf norminv random ttest ttest2 kstest chi2test fitlm regress "
                       "iqr kurtosis skewness autocorr signrank ranksum"));
    registerGroup(QStringLiteral("registerStatisticalAnalysisCommands"), classes);
}

void CommandRegistry::registerSignalProcessingCommands()
{
    ClassTable classes;
    // A name belongs here only if the evaluator answers a call to it; otherwise the user gets the
    // evaluator's error line instead of a value.
    addNamed<BuiltinCommand<SignalProcessingCommand>>(
        classes, words("fft ifft fft2 ifft2 fftshift ifftshift hamming blackman pwelch filter conv medfilt1"));
    // Similar names can take different routes: hamming is a built-in above, hanning a snippet
    // here. For these the arguments are evaluated first, then the library check must pass before
    // Python runs.
    addNamed<SnippetCommand<SignalProcessingCommand>>(
        classes, words("butter cheby1 cheby2 ellip freqz besself hanning rectwin bartlett kaiser "
                       "periodogram spectrogram filter2 filtfilt medfilt2 ordfilt2 "
                       "sgolayfilt wiener2 detrend chirp resample decimate envelope fir1 fir2 "
                       "hilbert"));
    registerGroup(QStringLiteral("registerSignalProcessingCommands"), classes);
}
