/*
 * Computes a condition number through the cond built-in. The optional second argument is first
 * turned by orderText into text that the built-in can read, and the 1x1 result is then output as a
 * scalar.
 */
#include "commands/linalg/CondCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

QString CondCommand::orderText(const QString& text, ConsoleOutput* console) const
{
    // The cleaned word serves only for the comparison: 'FRO' and "fro" both become 'fro'. These
    // words win over workspace variables of the same name.
    const QString word = text.trimmed().remove(QLatin1Char('\'')).remove(QLatin1Char('"')).toLower();
    if (word == QLatin1String("fro") || word == QLatin1String("inf"))
        return QStringLiteral("'%1'").arg(word);
    // Resolves the original text, since lowercasing would turn a variable P into p. Seventeen
    // significant digits carry a double through text without loss.
    return QString::number(resolveScalarVariable(text, console), 'g', 17);
}

CondCommand::CondCommand()
    : LinearAlgebraCommand(QStringLiteral("cond"), QCoreApplication::translate("CondCommand", "Compute condition number"))
{
}

bool CondCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString CondCommand::getUsage() const
{
    return QCoreApplication::translate("CondCommand", "Usage: cond [matrix] - Compute condition number of square matrix");
}

bool CondCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("CondCommand", "Condition number computation failed: %1"),
                       [&](const QStringList& args, const NVRMatrixDouble& a) {
        if (!requireSquare(a, QCoreApplication::translate("CondCommand", "Matrix must be square for condition number"), console))
            return false;
        // cond(A, p) as the function takes it: 1, 2, Inf or 'fro'.
        QStringList order;
        // With one argument the list stays empty and the built-in applies its default, the 2-norm:
        // a diagonal matrix of 4 and 2 gives 2.
        if (args.size() == 2)
            order << orderText(args.at(1), console);
        const NVRMatrixDouble c = MatrixBuiltinCall::value(MatrixBuiltinCall::run(QStringLiteral("cond"), {a}, order));
        outputScalar(c(0, 0), console);
        return true;
    });
}
