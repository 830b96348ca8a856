/*
 * Transposes a matrix and stores the result in the workspace under a name given by the user. The
 * source is evaluated first, then the target name and the workspace are checked, and only then is
 * the variable written. The echo comes last and depends on the console's suppression state.
 */
#include "commands/linalg/TransposeAssignCommand.h"

#include "commands/ConsoleAccess.h"
#include "core/SyntaxNames.h"
#include "core/NVRMatrixDouble.h"
#include "core/ValueFormatter.h"
#include "core/WorkspaceStore.h"

#include <exception>
#include <QCoreApplication>

TransposeAssignCommand::TransposeAssignCommand()
    : OperatorCommand(QStringLiteral("transpose_assign"), QCoreApplication::translate("TransposeAssignCommand", "矩阵转置函数（支持变量分配）"))
{
}

bool TransposeAssignCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString TransposeAssignCommand::getUsage() const
{
    return QCoreApplication::translate("TransposeAssignCommand", "用法: transpose_assign [sourceMatrix] [targetVariable] - 矩阵转置并保存\n"
                          "示例: transpose_assign A B  等价于 MATLAB 的 B = A'");
}

bool TransposeAssignCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        reportError(getUsage(), console);
        return false;
    }
    const ErrorScope wording(this, QCoreApplication::translate("TransposeAssignCommand", "转置失败: %1"));
    const QString source = args.at(0).trimmed();
    const QString target = args.at(1).trimmed();
    // The source is evaluated before the target name is checked, so when both are bad the failure
    // of the source is the one reported.
    const NVRMatrixDouble t = parseMatrixArgument(source, console).transpose();
    // A keyword (end, if, for ...) is never a variable name.
    if (!SyntaxNames::isName(target) || SyntaxNames::isReserved(target)) {
        reportError(QCoreApplication::translate("TransposeAssignCommand", "无效的变量名: %1").arg(target), console);
        return false;
    }
    // The result has nowhere to go without a console, so this counts as a failure.
    if (!console)
        return false;
    WorkspaceStore* ws = ConsoleAccess::workspace(console);
    if (!ws) {
        reportError(QCoreApplication::translate("TransposeAssignCommand", "Workspace not available"), console);
        return false;
    }
    // The sizes come from the transposed matrix: a 2×3 source is described as 3x2.
    updateWorkspaceVariable(ws, target, MatrixType, QVariant::fromValue(t),
                            QCoreApplication::translate("TransposeAssignCommand", "%1x%2 matrix (transpose of %3)").arg(t.rows()).arg(t.cols()).arg(source));
    // This test stands after the store, so suppressing output drops only the echo and the variable
    // is still assigned.
    if (ConsoleAccess::outputSuppressed(console))
        return true;
    QString row;
    if (ValueFormatter::inlineRow(t, &row)) {
        // Both texts go into one arg call, so a percent sign followed by a digit in the first is
        // not taken for a placeholder when the second is filled in.
        outputText(QStringLiteral("%1 = %2").arg(target, row), console);
    } else {
        outputText(QStringLiteral("%1 =").arg(target), console);
        outputText(QString(), console);
        ConsoleAccess::printValue(console, t);
    }
    return true;
}
