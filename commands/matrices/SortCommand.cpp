/*
 * Sorts a vector through the sort builtin. The callable given to runVector settles the direction
 * first, then parses the vector, and answers an empty one without calling the builtin.
 */
#include "commands/matrices/SortCommand.h"

#include <QCoreApplication>

SortCommand::SortCommand()
    : VectorCommand(QStringLiteral("sort"), QCoreApplication::translate("SortCommand", "Sort vector elements"))
{
}

bool SortCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString SortCommand::getUsage() const
{
    return QCoreApplication::translate("SortCommand", "Usage: sort [vector] [direction] - Sort vector (direction: ascend/descend)");
}

bool SortCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVector(line, console, QCoreApplication::translate("SortCommand", "sort failed: %1"), [&](const QStringList& args) {
        QString direction = QStringLiteral("ascend");
        if (args.size() == 2) {
            // Case and outer blanks do not matter, and the short forms asc and desc are accepted:
            // DESC becomes descend. The builtin therefore gets only the two full words.
            const QString d = args[1].trimmed().toLower();
            if (d == QLatin1String("descend") || d == QLatin1String("desc")) {
                direction = QStringLiteral("descend");
            } else if (d != QLatin1String("ascend") && d != QLatin1String("asc")) {
                reportError(QCoreApplication::translate("SortCommand", "Direction must be 'ascend' or 'descend'"), console);
                return false;
            }
        }
        const NVRMatrixDouble v = parseVector(args[0], console);
        // An empty input of whatever shape is printed as a 1 by 0 matrix and counts as success; a
        // wrong direction has been refused by then.
        if (v.rows() * v.cols() == 0) {
            printResult(NVRMatrixDouble(1, 0), console);
            return true;
        }
        printResult(builtin(QStringLiteral("sort"), {QVariant::fromValue(v), direction}), console);
        return true;
    });
}
