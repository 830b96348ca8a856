#pragma once
// The console and runner the command tests share: a console that records
// its lines, owns a workspace and honours ";", and a runner for the
// registered command a typed line names.
#include "commands/CommandRegistry.h"
#include "commands/ConsoleOutput.h"
#include "commands/ICommand.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace commandtest {

class RecordingConsole : public ConsoleOutput
{
public:
    void appendOutput(const QString& text) override { lines << text; }
    void appendColoredText(const QString& text, const QColor&, int) override { lines << text; }
    void appendError(const QString& text) override { errors << text; }
    void clearOutput() override {}
    WorkspaceStore* store() const override { return &workspace; }
    bool outputSuppressed() const override { return suppressed; }
    void setOutputSuppressed(bool s) override { suppressed = s; }

    QString all() const { return lines.join(QLatin1Char('\n')); }
    QString allErrors() const { return errors.join(QLatin1Char('\n')); }
    bool printed(const QString& text) const { return lines.contains(text); }

    // A stored matrix (a stored number as 1 x 1); empty when absent or not numeric.
    NVRMatrixDouble matrix(const QString& name = QStringLiteral("ans")) const
    {
        NVRMatrixDouble m;
        if (!workspace.hasVariable(name))
            return m;
        const WorkspaceVariable v = workspace.getVariable(name);
        if (v.value.isMatrix())
            return v.value.toMatrix();
        if (VariantValues::toMatrix(v.data, &m))
            return m;
        if (const std::optional<double> d = VariantValues::toDouble(v.data))
            return NVRMatrixDouble(1, 1, *d);
        return m;
    }
    QString displayText(const QString& name) const { return workspace.getVariable(name).displayText; }

    void setMatrix(const QString& name, const NVRMatrixDouble& m)
    {
        workspace.setVariable(name, MatrixType, QVariant::fromValue(m), QString());
    }

    QStringList lines;
    QStringList errors;
    bool suppressed = false;
    mutable WorkspaceStore workspace;
};

// Runs the registered command named by the line's first word.
inline bool run(const QString& line, ConsoleOutput* console)
{
    CommandRegistry::instance().initialize();
    QString name = line.trimmed().section(QRegularExpression(QStringLiteral("[\\s(]")), 0, 0);
    if (name.startsWith(QLatin1Char('\'')))
        name = QStringLiteral("'"); // "'A" names the transpose command
    auto command = CommandRegistry::instance().createCommand(name);
    EXPECT_TRUE(command) << "no command " << name.toStdString();
    return command && command->execute(line, console);
}

} // namespace commandtest
