/*
 * Reports the dimensions of a matrix as a row of two numbers. The callable builds that row from
 * the matrix runOnMatrix supplies, keeps it as ans and then prints it on one line.
 */
#include "commands/matrices/SizeCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include "core/ValueFormatter.h"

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
                           // The outer braces hold the rows and the inner ones the values, so a 3
                           // by 4 matrix gives the single row 3 4.
                           const NVRMatrixDouble dims({{double(m.rows()), double(m.cols())}});
                           // What is stored is the numeric matrix; the text made below serves the
                           // console only.
                           storeAns(console, QVariant::fromValue(dims), MatrixType);
                           QString text;
                           ValueFormatter::inlineRow(dims, &text);
                           emitLine(QStringLiteral("ans = ") + text, console);
                           return true;
                       });
}
