#pragma once
#include <QColor>
#include <QString>

class ConsoleOutput;
class NVRExpressionEvaluator;
class NVRMatrixDouble;
class WorkspaceStore;

// Null-safe calls on a command's console. Every operation accepts a
// null console (a silent run) and then does nothing or answers null.
class ConsoleAccess
{
public:
    static void appendOutput(ConsoleOutput* console, const QString& text);
    static void appendError(ConsoleOutput* console, const QString& text);
    static void appendColoredText(ConsoleOutput* console, const QString& text,
                                  const QColor& color, int weight);
    static void printValue(ConsoleOutput* console, const NVRMatrixDouble& matrix);
    static void clearOutput(ConsoleOutput* console);

    // The console's variable store and text evaluator; null without them.
    static WorkspaceStore* workspace(ConsoleOutput* console);
    static NVRExpressionEvaluator* evaluator(ConsoleOutput* console);

    // True while a statement that ended in ";" runs.
    static bool outputSuppressed(ConsoleOutput* console);
};
