#pragma once
// Shared pieces of the linear-algebra command tests: a console that records
// lines and owns a workspace, a runner for typed command lines, and readers
// of the stored results.
#include "commands/CommandRegistry.h"
#include "commands/ConsoleOutput.h"
#include "commands/ICommand.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace linalgtest {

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
    bool printed(const QString& text) const { return lines.contains(text); }

    // A stored matrix (a stored number as 1 x 1); empty when absent.
    NVRMatrixDouble matrix(const QString& name) const
    {
        if (!workspace.hasVariable(name))
            return NVRMatrixDouble();
        const WorkspaceVariable v = workspace.getVariable(name);
        if (v.value.isMatrix())
            return v.value.toMatrix();
        if (v.data.userType() == nvrMatrixDoubleTypeId())
            return v.data.value<NVRMatrixDouble>();
        return NVRMatrixDouble(1, 1, v.data.toDouble());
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

inline NVRMatrixDouble rows(std::initializer_list<std::initializer_list<double>> r)
{
    return NVRMatrixDouble(r);
}

inline ::testing::AssertionResult near(const NVRMatrixDouble& actual, const NVRMatrixDouble& expected,
                                       double tol)
{
    if (actual.rows() != expected.rows() || actual.cols() != expected.cols())
        return ::testing::AssertionFailure() << "size " << actual.rows() << "x" << actual.cols()
                                             << ", expected " << expected.rows() << "x" << expected.cols()
                                             << "\n" << actual.toString();
    for (int i = 0; i < actual.rows(); ++i)
        for (int j = 0; j < actual.cols(); ++j) {
            const double a = actual(i, j), e = expected(i, j);
            if (std::isinf(e) ? a != e : !(std::abs(a - e) <= tol))
                return ::testing::AssertionFailure() << "(" << i << "," << j << ") = " << a << ", expected " << e
                                                     << "\n" << actual.toString();
        }
    return ::testing::AssertionSuccess();
}

// Columns orthonormal to `tol`.
inline bool orthonormalColumns(const NVRMatrixDouble& q, double tol)
{
    const Eigen::MatrixXd g = q.eigen().transpose() * q.eigen();
    return (g - Eigen::MatrixXd::Identity(g.rows(), g.cols())).cwiseAbs().maxCoeff() <= tol;
}

} // namespace linalgtest
