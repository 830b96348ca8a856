#include "commands/matrices/SizeCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

SizeCommand::SizeCommand()
    : MatrixOperationCommand(QStringLiteral("size"), QCoreApplication::translate("SizeCommand", "Get matrix dimensions"))
{
}

bool SizeCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString SizeCommand::getUsage() const
{
    return QCoreApplication::translate("SizeCommand", "Usage: size [matrix] - Get matrix dimensions [rows cols]");
}

bool SizeCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("SizeCommand", "Size computation failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           const NVRMatrixDouble dims({{double(m.rows()), double(m.cols())}});
                           storeAns(console, QVariant::fromValue(dims), MatrixType);
                           emitLine(QStringLiteral("ans = [%1 %2]").arg(m.rows()).arg(m.cols()), console);
                           return true;
                       });
}
