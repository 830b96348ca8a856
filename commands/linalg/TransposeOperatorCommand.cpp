/*
 * Prints the transpose of the operand that follows a leading quote sign. run cuts the operand out
 * of the raw line itself, so an expression with blanks stays in one piece.
 */
#include "commands/linalg/TransposeOperatorCommand.h"

#include "core/NVRMatrixDouble.h"

#include <exception>
#include <QCoreApplication>

TransposeOperatorCommand::TransposeOperatorCommand()
    : OperatorCommand(QStringLiteral("'"), QCoreApplication::translate("TransposeOperatorCommand", "矩阵转置操作符"))
{
}

bool TransposeOperatorCommand::validateArgs(const QStringList&) const
{
    // Every list passes, because run works on the raw text and shows the usage itself when no
    // operand is left.
    return true;
}

QString TransposeOperatorCommand::getUsage() const
{
    return QCoreApplication::translate("TransposeOperatorCommand", "用法: ' [matrix] - 矩阵转置\n示例: ' A  等价于 MATLAB 的 A'");
}

bool TransposeOperatorCommand::run(const QString& line, ConsoleOutput* console)
{
    // "' A" and "'A" both name A; the argument may hold blanks.
    QString text = line.trimmed();
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    // Only the first blank splits the line, so "' [1 2; 3 4]" yields "[1 2; 3 4]" whole. "'A" has
    // no blank and falls through to dropping its first character.
    const int blank = text.indexOf(QLatin1Char(' '));
    QString argument = blank >= 0 ? text.mid(blank + 1).trimmed() : QString();
    if (argument.isEmpty())
        argument = text.mid(1).trimmed();
    if (argument.isEmpty()) {
        reportError(getUsage(), console);
        return false;
    }
    const ErrorScope wording(this, QCoreApplication::translate("TransposeOperatorCommand", "转置失败: %1"));
    outputMatrix(parseMatrixArgument(argument, console).transpose(), console);
    return true;
}
