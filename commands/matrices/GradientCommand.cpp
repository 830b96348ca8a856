/*
 * Computes a numerical gradient from sampled values and, if given, their coordinates. The
 * arguments are read as matrices, passed to the built-in in order and the answer is printed as a
 * matrix.
 */
#include "commands/matrices/GradientCommand.h"

#include "base/NVR_TranslationManager.h"
#include "commands/ConsoleAccess.h"
#include "commands/matrices/BuiltinCall.h"
#include <QCoreApplication>

GradientCommand::GradientCommand()
    : MatrixFamilyCommand(QStringLiteral("gradient"), QCoreApplication::translate("GradientCommand", "数值梯度计算"))
{
}

bool GradientCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString GradientCommand::getUsage() const
{
    return QCoreApplication::translate("GradientCommand", "gradient y [x] - 数值梯度计算\n参数:\n  y: 函数值数组\n"
                          "  x: 自变量数组（可选，默认使用单位间距）\n示例:\n"
                          "  gradient [1,4,6,7,8]        # 使用单位间距\n"
                          "  gradient [1,4,6,7,8] [0,1,2,3,4]  # 指定x坐标\n"
                          "输出: 各点处的数值梯度值");
}

bool GradientCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (args.isEmpty()) {
        // With no argument there is nothing to read, so the failure line comes first, then the
        // usage, and the method stops before the built-in.
        ConsoleAccess::appendOutput(console, trOperationFailed(QCoreApplication::translate("GradientCommand", "gradient 需要至少一个参数")));
        ConsoleAccess::appendOutput(console, trUsage(QStringLiteral("gradient"), getUsage()));
        return false;
    }
    // Order matters: y is the first operand and x the second. With y alone the list has one entry,
    // the unit-spacing case of the usage text.
    QVariantList operands;
    for (int k = 0; k < args.size() && k < 2; ++k)
        operands << QVariant::fromValue(readMatrix(args[k], console));
    outputMatrix(BuiltinCall::matrix(QStringLiteral("gradient"), operands), console);
    return true;
}
