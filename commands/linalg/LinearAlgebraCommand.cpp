/*
 * Carries a matrix command from its text line to its body: split, count check, resolution of the
 * first argument, then the body, whose answer becomes the command's.
 */
#include "commands/linalg/LinearAlgebraCommand.h"

#include "core/NVRMatrixDouble.h"

#include <exception>
#include <QCoreApplication>

LinearAlgebraCommand::LinearAlgebraCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

bool LinearAlgebraCommand::runOnMatrix(const QString& line, ConsoleOutput* console,
                                       const QString& failureFormat, const Body& body) const
{
    const QStringList args = parseArguments(line);
    // validateArgs must refuse an empty list, because args.first() below needs an element.
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("LinearAlgebraCommand", "%1: Invalid arguments").arg(commandName()), console);
        return false;
    }
    // Set up before the matrix is resolved, so failures of both resolution and body get this
    // wording.
    const FailureScope wording(this, failureFormat);
    const NVRMatrixDouble a = resolveMatrixVariable(args.first(), console);
    return body(args, a);
}

bool LinearAlgebraCommand::requireSquare(const NVRMatrixDouble& a, const QString& message,
                                         ConsoleOutput* console) const
{
    if (a.isSquare())
        return true;
    reportError(message, console);
    return false;
}
