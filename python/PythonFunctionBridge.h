#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class CallArguments;
class NVRExpressionEvaluator;

// Reply of one bridge call.
struct PythonCallResult {
    bool success = false;     // the script ran to its end with exit code 0
    QString output;           // standard output
    QString error;            // failure text, or standard error of a success
    QVariant result;          // "result" of the reported JSON document
    QString scriptPath;       // always empty: no script file is written
    int executionTime = 0;    // milliseconds
};

// Answers one function call in Python: the "bridge" exchange of the shared
// interpreter (resources/python/bridge.py). Arguments are evaluated natively
// first and reach Python as JSON data; the reply is the exchange's JSON
// result, complex results split into "real" and "imag".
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

    // The call's values as data; false with an error naming an argument
    // that holds none.
    static bool valuesOf(const CallArguments& args, QVariantList* values, QString* error);
    // Whether the name has a script, and how many arguments it needs.
    static bool hasScript(const QString& name);
    // Whether the name draws its values (plot, scatter, bar).
    static bool drawsValues(const QString& name);
    static int minimumArguments(const QString& name);
    // The exchange's data for a call with these values (JSON text); false
    // when the name has no Python form for this many arguments. Large
    // matrices go into block as raw doubles when one is given, else base64.
    static bool requestData(const QString& name, const QVariantList& values, QString* json,
                            QByteArray* block = nullptr);

    bool debugOutput = false;

private:

    std::unique_ptr<NVRExpressionEvaluator> m_ownEvaluator;
    NVRExpressionEvaluator* m_evaluator = nullptr;
};
