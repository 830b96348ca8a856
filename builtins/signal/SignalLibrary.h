#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QStringList>

class CallArguments;
class NVRExpressionEvaluator;

// The signal-processing library behind the dispatcher's signal names: 58
// names answered natively (transforms, windows, convolution, filtering,
// vector calculus, spectra), in Python (transforms without a native form,
// resampling, pulses and waveforms; the call's values travel as data), or
// by a status-2 stub.
class SignalLibrary {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static const QStringList& names();
    static bool isSignalProcessingFunction(const QString& name);
    // name as the caller wrote it; args the call's values.
    static Result evaluateSignalFunction(NVRExpressionEvaluator& ev, const QString& name, const Args& args);

    static void registerAll();

private:
    static void registerFailures();
    static Result evaluateViaPython(NVRExpressionEvaluator& ev, const QString& lowerName, const Args& args);
};
