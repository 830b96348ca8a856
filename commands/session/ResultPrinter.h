#pragma once
#include "core/ResultCodes.h"

#include <QString>
#include <QVariant>

class ConsoleOutput;
class NVRMatrixDouble;
class NvrValue;
class WorkspaceStore;
struct EvaluationResult;

// Stores what an evaluation computed in the console's workspace and prints
// it: under its own name, as "ans" for a bare expression, or every output of
// a multiple assignment (an assignment the evaluator stored already only
// gets its label). Results print in blue bold unless the statement ended in
// ";"; storing happens either way.
class ResultPrinter
{
public:
    explicit ResultPrinter(ConsoleOutput* console);

    // Whether a named result is in the console's store already: the
    // evaluator stores what it assigns in its workspace.
    enum class Stored { No, ByEvaluator };

    void handleExpressionResult(const EvaluationResult& result, Stored stored = Stored::No);
    void showVariable(const QString& name);
    // A warning line, shown even when the statement's output is suppressed.
    void showWarning(const QString& text);
    // Prints a value under a name as a result of that type prints, without
    // storing it; nothing while output is suppressed.
    void showValue(const QString& name, int type, const NvrValue& typed, const QVariant& value);

    // Every number shown goes through the process-wide display format.
    static QString formatNumber(double value);
    // One-row matrix on one line: "[1  2  3]", a single element bare; the
    // size label for a row that prints below its name instead.
    static QString formatMatrixInline(const NVRMatrixDouble& matrix);
    // True when the matrix prints on its name line: a short one-row matrix
    // without a common scale factor, or the size label of a row too long to
    // show.
    static bool printsInline(const NVRMatrixDouble& matrix);
    // Text of a non-matrix value of the given type code; never throws.
    static QString formatValue(const NvrValue& typed, const QVariant& value, int type);

private:
    void handleMultiOutput(const EvaluationResult& result);
    void printWarning(const EvaluationResult& result);
    void printLine(const QString& text);
    void printStruct(const QString& name, const QVariant& value);
    void printNamed(const QString& name, int type, const NvrValue& typed, const QVariant& value,
                    const NVRMatrixDouble* matrix);
    void store(const QString& name, ValueType type, const QVariant& value, const QString& display,
               const NVRMatrixDouble* matrix, bool sizeEmpty);
    void fitDimensions(WorkspaceStore* ws, const QString& name, ValueType type, const NVRMatrixDouble* matrix,
                       bool sizeEmpty);

    ConsoleOutput* m_console;
};
