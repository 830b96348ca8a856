/*
 * Runs a command line the way the console would and keeps what it printed and stored for the test
 * to inspect. run() takes the command name from the line, creates the command through the registry
 * and hands it the whole line with the console. The command writes back through the ConsoleOutput
 * interface, and its results land in the workspace that store() exposes. A test then reads the
 * recorded lines, the errors or value(), so run() has to come first.
 */
#pragma once
// A console that records lines and owns a workspace, and a runner for
// registered commands; the commands talk to the real interpreter.
#include "commands/CommandRegistry.h"
#include "commands/ConsoleOutput.h"
#include "commands/ICommand.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace plotstest {

class RecordingConsole : public ConsoleOutput
{
public:
    void appendOutput(const QString& text) override { lines << text; }
    void appendColoredText(const QString& text, const QColor&, int) override { lines << text; }
    void appendError(const QString& text) override { errors << text; }
    // Recorded text survives a clear, so a test can still check what was printed before it.
    void clearOutput() override {}
    WorkspaceStore* store() const override { return &workspace; }

    QString all() const { return lines.join(QLatin1Char('\n')); }
    QString allErrors() const { return errors.join(QLatin1Char('\n')); }

    // The stored "ans" (or another variable) as a matrix.
    NVRMatrixDouble value(const QString& name = QStringLiteral("ans")) const
    {
        // The forms are tried from matrix to number, a plain number becoming a 1-by-1 matrix. If
        // none fits, no failure is raised, so callers should check the size before reading
        // elements.
        NVRMatrixDouble m;
        const WorkspaceVariable v = workspace.getVariable(name);
        if (v.value.isMatrix())
            return v.value.toMatrix();
        if (VariantValues::toMatrix(v.data, &m))
            return m;
        if (const std::optional<double> d = VariantValues::toDouble(v.data))
            return NVRMatrixDouble(1, 1, *d);
        return m;
    }

    QStringList lines;
    QStringList errors;
    // Mutable because store() is const in the interface yet returns a pointer through which
    // commands write. That pointer is valid only as long as the console lives.
    mutable WorkspaceStore workspace;
};

inline bool run(const QString& line, ConsoleOutput* console)
{
    CommandRegistry::instance().initialize();
    // The name ends at the first blank or opening parenthesis, so "name(1, 2)" and "name 1 2" both
    // give "name". Without trimming, a leading blank would make the first section empty.
    const QString name = line.trimmed().section(QRegularExpression(QStringLiteral("[\\s(]")), 0, 0);
    auto command = CommandRegistry::instance().createCommand(name);
    EXPECT_TRUE(command) << "no command " << name.toStdString();
    // A missing command returns false but has already failed the test above, so a test that
    // expects a refusal cannot pass merely because the name is not registered.
    return command && command->execute(line, console);
}

} // namespace plotstest
