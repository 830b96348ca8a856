#pragma once
#include <QColor>
#include <QString>

class NVRComplexMatrix;
class NVRExpressionEvaluator;
class NVRMatrixDouble;
class WorkspaceStore;

// Where a command prints and what it computes against: the command window,
// the headless console session or a test sink. Commands receive a pointer to
// it; a null pointer means a silent run (nothing printed, no workspace, no
// evaluator), and ConsoleAccess turns every call on null into a no-op.
//
// The four text operations are all a pure display has to provide; the rest
// have defaults for a sink that has no workspace of its own.
class ConsoleOutput
{
public:
    virtual ~ConsoleOutput();

    // A plain line; it counts towards the output line limit.
    virtual void appendOutput(const QString& text) = 0;
    // A line in one colour and weight (400 normal, 700 bold); not counted.
    virtual void appendColoredText(const QString& text, const QColor& color, int fontWeight = 400) = 0;
    // A red bold line; the statement being run is marked as failed.
    virtual void appendError(const QString& text) = 0;
    virtual void clearOutput() = 0;

    // A matrix below its "name =" line, in the standard value layout,
    // through appendOutput. None of the printing looks at outputSuppressed():
    // callers do.
    virtual void printValue(const NVRMatrixDouble& matrix);
    // A complex matrix the same way.
    void printValue(const NVRComplexMatrix& matrix);
    // Characters that fit on one output line; wide matrices wrap into
    // column blocks of this width. 80 where the sink has no width of its own.
    virtual int displayWidth() const;

    // The variable store and the text evaluator; null without them.
    virtual WorkspaceStore* store() const;
    virtual NVRExpressionEvaluator* evaluator() const;

    // True while a statement that ended in ";" runs: results are stored but
    // not printed.
    virtual bool outputSuppressed() const;
    virtual void setOutputSuppressed(bool suppressed);
};
