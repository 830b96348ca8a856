/*
 * Stateless helpers for the file commands: they clean up arguments, test names, fetch a workspace
 * matrix and format numbers.
 */
#include "commands/files/FileCommandSupport.h"

#include "commands/ConsoleAccess.h"
#include "core/SyntaxNames.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include <QCoreApplication>

QString FileCommandSupport::withoutQuotes(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char('"'));
    out.remove(QLatin1Char('\''));
    return out;
}

bool FileCommandSupport::isVariableName(const QString& name)
{
    return SyntaxNames::isVariableName(name);
}

bool FileCommandSupport::workspaceMatrix(ConsoleOutput* console, const QString& name,
                                         NVRMatrixDouble& matrix, QString& error)
{
    const WorkspaceStore* ws = ConsoleAccess::workspace(console);
    // A console without a workspace is reported like an unknown variable.
    if (!ws || !ws->hasVariable(name)) {
        error = QCoreApplication::translate("FileCommandSupport", "Variable not found: %1").arg(name);
        return false;
    }
    const WorkspaceVariable v = ws->getVariable(name);
    if (v.type != MatrixType) {
        error = QCoreApplication::translate("FileCommandSupport", "Variable %1 is not a matrix").arg(name);
        return false;
    }
    // The numbers are taken from value when it holds a matrix; otherwise data is converted, and
    // that can fail even for a variable marked MatrixType, so the type test above is not enough
    // alone.
    if (v.value.isMatrix()) {
        matrix = v.value.toMatrix();
        return true;
    }
    if (!VariantValues::toMatrix(v.data, &matrix)) {
        error = QCoreApplication::translate("FileCommandSupport", "Variable %1 is not a matrix").arg(name);
        return false;
    }
    return true;
}

QString FileCommandSupport::twoDecimals(double value)
{
    // For example, 3.14159 gives "3.14" and 2 gives "2.00".
    return QString::number(value, 'f', 2);
}
