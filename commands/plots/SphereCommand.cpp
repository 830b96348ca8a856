/*
 * Reads an optional face count from the typed line, checks it and passes it as "n" to the shared
 * figure code through apply.
 */
#include "commands/plots/SphereCommand.h"

#include <cmath>
#include <stdexcept>
#include <QCoreApplication>

SphereCommand::SphereCommand()
    : FigureCommandBase(QStringLiteral("sphere"), QCoreApplication::translate("SphereCommand", "Create 3D sphere using matplotlib"))
{
    m_usage = QCoreApplication::translate(
        "SphereCommand", "Usage: sphere or sphere(resolution) - Create 3D sphere graphics, resolution range 1-200, default 30");
}

bool SphereCommand::run(const QString& line, ConsoleOutput* console)
{
    // Stays in force when there is no argument or the first one is blank; arguments after the
    // first are not looked at.
    int resolution = 30;
    const QStringList args = parseArguments(line);
    if (!args.isEmpty()) {
        const QString inner = args.first().trimmed();
        if (!inner.isEmpty()) {
            double v = 0;
            bool ok = true;
            try {
                v = resolveScalarVariable(inner, console);
            } catch (const std::exception&) {
                ok = false;
            }
            // 2.5 fails against its floor of 2, and NaN fails because it equals nothing. The range
            // test must come before the cast to int.
            if (!ok || v != std::floor(v) || v < 1 || v > 200) {
                reportError(QCoreApplication::translate("SphereCommand", "sphere: Parameter must be an integer between 1-200"), console);
                return false;
            }
            resolution = static_cast<int>(v);
        }
    }
    return apply(QStringLiteral("sphere"), {{QStringLiteral("n"), resolution}}, console);
}
