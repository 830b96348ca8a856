#pragma once
#include "commands/ConsoleOutput.h"

#include <QStringList>

#include <memory>

class NVRExpressionEvaluator;

// The console of a command called as a function inside an expression: the
// command computes against a private store (its arguments reach it as the
// running call's values), prints nothing, and its answer is read from the
// store's "ans".
// Error lines are kept for the caller's one message, and the last line
// printed, which is the message of a command that words its failure as a
// plain line.
class CapturingConsole : public ConsoleOutput
{
public:
    explicit CapturingConsole(WorkspaceStore* store);
    ~CapturingConsole() override;

    void appendOutput(const QString& text) override;
    void appendColoredText(const QString& text, const QColor& color, int fontWeight = 400) override;
    void appendError(const QString& text) override;
    void clearOutput() override;
    void printValue(const NVRMatrixDouble& matrix) override;
    WorkspaceStore* store() const override;
    NVRExpressionEvaluator* evaluator() const override;
    bool outputSuppressed() const override;
    void setOutputSuppressed(bool suppressed) override;

    const QStringList& errors() const { return m_errors; }
    const QString& lastOutput() const { return m_lastOutput; }

private:
    WorkspaceStore* m_store;
    std::unique_ptr<NVRExpressionEvaluator> m_evaluator;
    QStringList m_errors;
    QString m_lastOutput;
};
