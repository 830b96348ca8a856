#pragma once
#include "core/EvaluationResult.h"

#include <QString>
#include <QStringList>

class NVRExpressionEvaluator;

// The Python side of the text evaluator's fallback: a function the built-ins
// report as unsupported is answered by the function bridge.
class PythonFallback
{
public:
    // Evaluates the argument texts with the evaluator, sends them to Python as
    // data and converts the reply. A name off the fallback list gives status 2.
    static EvaluationResult call(NVRExpressionEvaluator* evaluator, const QString& name,
                                 const QStringList& args);
};
