/*
 * Writes a workspace matrix to a file in one of four formats. run() resolves the variable name,
 * path and format, fetches the matrix, announces the save and then dispatches to the writer for
 * that format. The writers share one calling pattern, a bool result with the reason in `error`, so
 * a single check after the dispatch reports failure for all of them.
 */
#include "commands/files/SparseSaveCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/files/CooFormat.h"
#include "commands/files/FileCommandSupport.h"
#include "commands/files/MatrixMarketFormat.h"
#include "commands/files/NpyFormat.h"
#include "commands/files/NqmFormat.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

SparseSaveCommand::SparseSaveCommand()
    : AbstractCommand(QStringLiteral("spsave"), QCoreApplication::translate("SparseSaveCommand", "Save sparse matrix to file"))
{
}

bool SparseSaveCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2 || args.size() == 3;
}

QString SparseSaveCommand::getUsage() const
{
    return QCoreApplication::translate("SparseSaveCommand", "spsave(varname, 'filename') or spsave(varname, 'filename', 'format')\n"
                                       "Supported formats: 'mtx' (Matrix Market, default), 'coo' (Coordinate), "
                                       "'nqm' (Binary), 'npy' (NumPy)");
}

bool SparseSaveCommand::run(const QString& line, ConsoleOutput* console)
{
    if (!console)
        return false;
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseSaveCommand", "Usage: %1").arg(getUsage()));
        return false;
    }
    // The variable name is only trimmed, while path and format also go through withoutQuotes,
    // matching the usage text where those two are quoted.
    const QString name = args[0].trimmed();
    const QString path = FileCommandSupport::withoutQuotes(args[1]);
    // The format comes from the third argument alone, never from the path: spsave(A, 'a.npy')
    // writes Matrix Market text into a.npy. Lower-casing lets 'NPY' match.
    const QString format = args.size() == 3 ? FileCommandSupport::withoutQuotes(args[2]).trimmed().toLower()
                                            : QStringLiteral("mtx");
    NVRMatrixDouble m;
    QString error;
    // Fetched before anything is written, so an unknown variable leaves the target file untouched.
    if (!FileCommandSupport::workspaceMatrix(console, name, m, error)) {
        ConsoleAccess::appendError(console, error);
        return false;
    }
    // All three values are inserted in one pass; chained arg() calls could replace a "%3" that
    // happens to occur in the path.
    ConsoleAccess::appendOutput(console, QCoreApplication::translate("SparseSaveCommand", "Saving matrix %1 to: %2 (format: %3)")
                                             .arg(name, path, format));
    // Each branch reports through `ok` and `error`. The nqm branch passes true to permit the
    // sparse layout, which the writer uses only when more than half the elements are 0.
    bool ok = false;
    if (format == QLatin1String("mtx"))
        ok = MatrixMarketFormat::save(error, path, m);
    else if (format == QLatin1String("coo"))
        ok = CooFormat::save(error, path, m);
    else if (format == QLatin1String("nqm"))
        ok = NqmFormat::save(error, path, m, true);
    else if (format == QLatin1String("npy"))
        ok = NpyFormat::save(error, path, m);
    else {
        // Reached after the "Saving matrix" line has been printed, but before any writer has run,
        // so no file is created or replaced.
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseSaveCommand", "Unsupported format: %1").arg(format));
        return false;
    }
    if (!ok) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseSaveCommand", "Failed to save matrix: %1").arg(error));
        return false;
    }
    ConsoleAccess::appendOutput(console, QCoreApplication::translate("SparseSaveCommand", "Matrix saved successfully to: %1").arg(path));
    return true;
}
