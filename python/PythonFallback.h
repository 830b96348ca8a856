#pragma once
#include "core/EvaluationResult.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class CallArguments;
class NVRExpressionEvaluator;
class NVRMatrixDouble;

// The Python side of the text evaluator's fallback: a function the built-ins
// report as unsupported is answered by the function bridge.
class PythonFallback
{
public:
    // Evaluates the argument texts with the evaluator, sends the values to
    // Python as data and converts the reply. A name off the fallback list
    // gives status 2; a missing or unevaluable argument status 4; a Python
    // failure status 5. requestedOutputs tells [L,U] = lu(A) from
    // [L,U,P] = lu(A); -1 fills every output the function has.
    static EvaluationResult call(NVRExpressionEvaluator* evaluator, const QString& name,
                                 const QStringList& args, int requestedOutputs = -1);
    // The same on values already computed: the one road of every caller
    // but tests and benches, which type their arguments (call, above).
    static EvaluationResult callWithValues(const QString& name, const CallArguments& args,
                                           int requestedOutputs = -1);

    // The 45 names retried in Python (case-sensitive).
    static bool isPythonFunction(const QString& name);

    // Complex values replaced by their real parts, with the drawing's warning.
    static void drawRealParts(QVariantList* values);
    // Reply conversion; flat lists become a column when columnVectors is set,
    // else a row (they follow the orientation of the first argument).
    static EvaluationResult convertPythonResult(bool success, const QString& error,
                                                const QVariant& result, const QString& name,
                                                bool columnVectors = false,
                                                int requestedOutputs = -1);
    static NVRMatrixDouble variantToMatrix(const QVariantList& list, bool columnVectors = false);

private:
    static EvaluationResult convertDecompositionResult(const QVariant& result, const QString& name,
                                                       int requestedOutputs);
    static EvaluationResult convertComplexResult(const QVariant& result, bool columnVectors);
    static EvaluationResult convertGenericResult(const QVariant& result, bool columnVectors);
};
