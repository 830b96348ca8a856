#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class NVRExpressionEvaluator;

// Reply of one bridge call.
struct PythonCallResult {
    bool success = false;     // the script ran to its end with exit code 0
    QString output;           // standard output
    QString error;            // failure text, or standard error of a success
    QVariant result;          // "result" of the reported JSON document
    QString scriptPath;
    int executionTime = 0;    // milliseconds
};

// Answers one function call in Python through a generated one-shot script.
// Arguments are evaluated natively first and reach the script as data
// literals; the reply comes back as JSON between RESULT_JSON_START and
// RESULT_JSON_END, complex results split into "real" and "imag".
class PythonFunctionBridge
{
public:
    PythonFunctionBridge();
    ~PythonFunctionBridge();
    PythonFunctionBridge(const PythonFunctionBridge&) = delete;
    PythonFunctionBridge& operator=(const PythonFunctionBridge&) = delete;

    // Argument texts are evaluated with the evaluator set by setEvaluator (a
    // private one without workspace otherwise). The context is not used.
    PythonCallResult callFunction(const QString& name, const QStringList& arguments,
                                  const QString& context = QString());
    // Values already evaluated: doubles, matrices, complex numbers, strings.
    PythonCallResult callWithValues(const QString& name, const QVariantList& values);

    void setEvaluator(NVRExpressionEvaluator* evaluator) { m_evaluator = evaluator; }

    // Evaluates each text natively; false with an error naming the argument.
    static bool evaluateArguments(NVRExpressionEvaluator* evaluator, const QStringList& texts,
                                  QVariantList* values, QString* error);
    // Whether the name has a script, and how many arguments it needs.
    static bool hasScript(const QString& name);
    static int minimumArguments(const QString& name);
    // The script for a call with these values; empty when there is none.
    static QString generateScript(const QString& name, const QVariantList& values);
    static QVariant parseResult(const QString& output);

    bool debugOutput = false;

private:
    static QString generateLinalgBody(const QString& name, int argc);
    static QString generateStatsBody(const QString& name, int argc);
    static QString generatePlotBody(const QString& name, int argc);
    static QString generateSignalBody(const QString& name, int argc);
    static QString generateTransformBody(const QString& name, int argc);
    static QString generateRateBody(const QString& name, int argc);
    static QString generatePulseBody(const QString& name, int argc);
    static QString generatePulstranBody(int argc);
    PythonCallResult runScript(const QString& scriptPath);

    std::unique_ptr<NVRExpressionEvaluator> m_ownEvaluator;
    NVRExpressionEvaluator* m_evaluator = nullptr;
};
