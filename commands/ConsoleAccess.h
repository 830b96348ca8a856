#pragma once
#include <QColor>
#include <QString>

class NVRConsoleWidget;
class NVRExpressionEvaluator;
class NVRMatrixDouble;
class WorkspaceStore;

// The commands' only road to the command window. Every operation accepts a
// null console (a silent run) and then does nothing or answers null.
class ConsoleAccess
{
public:
    static void appendOutput(NVRConsoleWidget* console, const QString& text);
    static void appendError(NVRConsoleWidget* console, const QString& text);
    static void appendColoredText(NVRConsoleWidget* console, const QString& text,
                                  const QColor& color, int weight);
    static void printValue(NVRConsoleWidget* console, const NVRMatrixDouble& matrix);
    static void clearOutput(NVRConsoleWidget* console);

    // The console's variable store and text evaluator; null without them.
    static WorkspaceStore* workspace(NVRConsoleWidget* console);
    static NVRExpressionEvaluator* evaluator(NVRConsoleWidget* console);

    // True while a statement that ended in ";" runs.
    static bool outputSuppressed(NVRConsoleWidget* console);
};
