/*
 * Computes a norm by turning the user's type word into the argument the evaluator's norm built-in
 * expects. The word is stripped of quotes, mapped by orderFor and refused if it has no mapping;
 * the result comes back as a 1 x 1 matrix and is output as a scalar.
 */
#include "commands/linalg/NormCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"

#include <stdexcept>
#include <QCoreApplication>

namespace {

// The built-in's order argument for a type word; empty for an unknown word.
QString orderFor(const QString& type)
{
    if (type == QLatin1String("1") || type == QLatin1String("2"))
        return type;
    if (type == QLatin1String("inf"))
        return QStringLiteral("Inf");
    // The quotes are part of the argument, because option words reach the evaluator as text and
    // this one has to read as a string.
    if (type == QLatin1String("fro"))
        return QStringLiteral("'fro'");
    return QString();
}

// Removes one pair of matching quotes, so 'fro' and "fro" both give fro. A lone quote or an
// unequal pair stays, since the size must be at least 2 and the last character must equal the
// first.
QString unquoted(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() >= 2 && (t.startsWith(u'\'') || t.startsWith(u'"')) && t.endsWith(t.front()))
        return t.mid(1, t.size() - 2);
    return t;
}

} // namespace

NormCommand::NormCommand()
    : LinearAlgebraCommand(QStringLiteral("norm"), QCoreApplication::translate("NormCommand", "Compute matrix or vector norm"))
{
}

bool NormCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString NormCommand::getUsage() const
{
    return QCoreApplication::translate("NormCommand", "Usage: norm [matrix] [type] - Compute norm (type: 1, 2, inf, fro)");
}

bool NormCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("NormCommand", "Norm computation failed: %1"),
                       [&](const QStringList& args, const NVRMatrixDouble& a) {
        const QString type = args.size() == 2 ? unquoted(args.at(1)) : QStringLiteral("2");
        const QString order = orderFor(type);
        // Thrown inside the body, so runOnMatrix's failure text applies. The matrix is resolved by
        // then, so a bad matrix is reported before a bad type.
        if (order.isEmpty())
            throw std::invalid_argument(QCoreApplication::translate("NormCommand", "Unknown norm type: %1").arg(type).toStdString());
        const NVRMatrixDouble n =
            MatrixBuiltinCall::value(MatrixBuiltinCall::run(QStringLiteral("norm"), {a}, {order}));
        outputScalar(n(0, 0), console);
        return true;
    });
}
