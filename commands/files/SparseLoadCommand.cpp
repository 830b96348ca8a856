/*
 * Reads a matrix file and stores the result under a workspace name. run() first splits off an
 * assignment target, if there is one, and parses the remaining call. It then settles the path and
 * the variable name before any matrix data is loaded, so a bad name costs no reading. Loading is
 * left to MatrixFileLoader, after which a summary is printed and the matrix is stored.
 */
#include "commands/files/SparseLoadCommand.h"

#include "base/SafeFileReader.h"
#include "commands/ConsoleAccess.h"
#include "commands/files/FileCommandSupport.h"
#include "commands/files/MatrixFileLoader.h"
#include "commands/files/MatrixTriplets.h"
#include "core/NVRMatrixDouble.h"
#include "core/SyntaxReader.h"
#include "core/WorkspaceStore.h"

#include <QFileInfo>
#include <QCoreApplication>

SparseLoadCommand::SparseLoadCommand()
    : AbstractCommand(QStringLiteral("spload"), QCoreApplication::translate("SparseLoadCommand", "Load sparse matrix from file"))
{
}

bool SparseLoadCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString SparseLoadCommand::getUsage() const
{
    return QCoreApplication::translate("SparseLoadCommand", "spload('filename') or spload('filename', 'varname')\n"
                                       "Supported formats: .mtx (Matrix Market), .coo (Coordinate), "
                                       ".csr (Compressed Sparse Row)");
}

// Keeps the file name up to its first dot, so "data/m.v2.mtx" gives "m". A name that starts with a
// dot, such as ".mtx", leaves nothing and falls back to "ans".
QString SparseLoadCommand::nameFromPath(const QString& path)
{
    const QString base = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    return base.isEmpty() ? QStringLiteral("ans") : base;
}

bool SparseLoadCommand::run(const QString& line, ConsoleOutput* console)
{
    if (!console)
        return false;
    QString text = line.trimmed();
    QString target;
    // `M = spload(...)` stores under M.
    const SyntaxReading reading = SyntaxReader::readLine(text);
    const SyntaxTree& t = reading.tree;
    // Applies only to a line that parses cleanly into exactly one statement; otherwise the whole
    // text goes to parseArguments unchanged.
    if (reading.ok() && t.node(t.root()).count == 1) {
        const int statement = t.node(t.root()).first;
        const int assigned = t.node(statement).first;
        // The left side must be a plain name. For `M = spload('a.mtx')` the target becomes M and
        // the text shrinks to the node after it, `spload('a.mtx')`, so the assignment does not
        // disturb the argument parsing.
        if (t.node(statement).kind == SyntaxKind::Assignment && t.node(assigned).kind == SyntaxKind::Name) {
            target = t.text(assigned).toString();
            text = t.typed(t.node(assigned).next).toString();
        }
    }
    const QStringList args = parseArguments(text);
    // Comes before the count check, so that a malformed line gets its syntax message and not the
    // usage text.
    if (reportSyntaxError(args, console))
        return false;
    if (!validateArgs(args)) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseLoadCommand", "Usage: %1").arg(getUsage()));
        return false;
    }
    const QString path = FileCommandSupport::withoutQuotes(args.first());
    // Only a missing file is handled here; other problems surface through the loader's error
    // below.
    if (SafeFileReader::checkKind(path) == SafeFileReader::Failure::Missing) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseLoadCommand", "File not found: %1").arg(path));
        return false;
    }
    // The assignment target wins over the second argument, which wins over the file name: `M =
    // spload('a.mtx', 'B')` stores M.
    const QString name = !target.isEmpty() ? target
                         : args.size() == 2 ? FileCommandSupport::withoutQuotes(args[1]).trimmed()
                                            : nameFromPath(path);
    // Covers all three sources, so a file name that makes no valid variable name is refused and
    // needs an explicit one.
    if (!FileCommandSupport::isVariableName(name)) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseLoadCommand", "Invalid variable name: %1").arg(name));
        return false;
    }
    ConsoleAccess::appendOutput(console, QCoreApplication::translate("SparseLoadCommand", "Loading sparse matrix from: %1").arg(path));
    NVRMatrixDouble m;
    QString error;
    if (!MatrixFileLoader::load(error, path, m)) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseLoadCommand", "Failed to load matrix: %1").arg(error));
        return false;
    }
    // Widened to 64 bits before multiplying, as the product of two int dimensions may not fit in
    // int.
    const long long total = static_cast<long long>(m.rows()) * m.cols();
    const long long nnz = MatrixTriplets::countNonZeros(m);
    ConsoleAccess::appendOutput(
        console, QCoreApplication::translate("SparseLoadCommand", "Matrix loaded: %1 x %2, %3 non-zeros, sparsity: %4%")
                     .arg(m.rows()).arg(m.cols()).arg(nnz)
                     .arg(FileCommandSupport::twoDecimals(MatrixTriplets::sparsityPercent(nnz, total))));
    // Checked after the summary, so without a workspace the user sees the loaded size followed by
    // this error, and the command fails.
    WorkspaceStore* ws = ConsoleAccess::workspace(console);
    if (!ws) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseLoadCommand", "Workspace not available"));
        return false;
    }
    ws->addMatrixVariable(name, m);
    ConsoleAccess::appendOutput(console, QCoreApplication::translate("SparseLoadCommand", "Matrix stored in variable: %1").arg(name));
    return true;
}
