/*
 * Resolves one matrix, has MatrixNorms compute the basis of its column space, and passes that to
 * finish. There is no shape test, so rectangular input goes straight to the kernel; runFlow
 * supplies the arguments and gets the failure wording.
 */
#include "commands/linalg/OrthCommand.h"

#include "builtins/linalg/MatrixNorms.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

OrthCommand::OrthCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("orth"), QCoreApplication::translate("OrthCommand", "列空间正交基")) {}

bool OrthCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString OrthCommand::getUsage() const
{
    return QCoreApplication::translate("OrthCommand", "用法: orth(A)\n  返回列空间的正交基");
}

bool OrthCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("OrthCommand", "orth 失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        finish(NVRMatrixDouble(MatrixNorms::orthonormalBasis(a.eigen())), {}, QString(), console);
        return true;
    });
}
